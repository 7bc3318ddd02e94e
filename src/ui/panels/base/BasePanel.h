#pragma once

#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// A screen or a part of one. Closing it destroys it.
class BasePanel : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    /// Where header bars go, if not across the top of the panel.
    OPTIONAL_FIELD(QQuickItem, headerParent)
    // What ScreenBody leaves room for.
    STATE(bool, hasHeader, HasHeader, false)
    STATE(bool, hasNavbar, HasNavbar, false)

public:
    static inline Event<BasePanel*> PanelInitialized;
    static inline Event<BasePanel*> PanelActivated;
    static inline Event<BasePanel*> PanelDeActivated;
    static inline Event<BasePanel*> PanelDestoryed;
    /// Raised when a full screen has become the current one.
    Event<> PanelActivatedAndReadyToUse;

    /// Every living panel, shown or not, oldest first.
    static QList<QPointer<BasePanel>> ActivePanels() { return _activePanels; }

    void DeActivate() override { Destroy(); }
    QQuickItem* HeaderParent() { return headerParent ? headerParent : this; }

    /// True for the sign-in screen: showing it destroys every panel of another kind.
    virtual bool ClosesOtherPanels() const { return false; }
    /// True for the home screen: creating it closes the open dialogs.
    virtual bool ClosesDialogs() const { return false; }

protected:
    void componentComplete() override;
    void Initialize() override;
    void OnShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void DestroyOtherPanels();
    void Report(const QString& event) const;

    static inline QList<QPointer<BasePanel>> _activePanels;
};

/// The common base of the header interfaces of ui/panels/headers.
class IHeaderHolderBase
{
public:
    virtual ~IHeaderHolderBase() = default;
};

} // namespace kestrova
