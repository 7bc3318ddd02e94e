#pragma once

#include "engine/controls/Button.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// What a header's two buttons do.
struct HeaderViewData
{
    /// Without one, the back button closes the screen.
    std::function<void()> backAction{};
    /// Without one there is no information button.
    std::function<void()> infoAction{};
    bool disableBackButton = false;
};

/// The bar across the top of a screen, with a back button and an information button.
class HeaderView : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnBack)
    FIELD(Button, btnInfo)

public:
    /// Runs the back action; closes the screen if there is none, or if the action has removed itself.
    void OnBtnBackClicked();
    void SetBackAction(std::function<void()> action) { _backAction = std::move(action); }
    /// The back button, for a tutorial to point at.
    QQuickItem* GetButtonObject() const { return btnBack; }

protected:
    void Registration() override;
    void InitButtons(const HeaderViewData& buttons);

private:
    std::function<void()> _backAction;
    std::function<void()> _infoAction;
};

/// What the header interfaces share: the bar that was made for the screen. It exists from the end of the open, so
/// AfterInitialize() can use it and Initialize() cannot. A screen's bars all stand in one place: it shows one at a
/// time.
template <class Header>
class IHeaderHolder : public virtual IHeaderHolderBase
{
protected:
    Header* HeaderViewInstance() const { return _headerViewInstance; }

private:
    friend class PanelHeaderService;

    QPointer<Header> _headerViewInstance;
};

} // namespace kestrova
