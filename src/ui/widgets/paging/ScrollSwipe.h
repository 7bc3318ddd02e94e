#pragma once

#include "core/Async.h"
#include "engine/controls/Button.h"
#include "ui/panels/base/MyUI.h"
#include "ui/widgets/paging/PageView.h"

namespace kestrova {

enum class ScrollSwipeType
{
    Default,
    Stadyum,
    Uniform,
    Homepanel,
    Recap
};

/// A carousel with dots and arrows that eases onto the page it is aimed at. Its variant is a ScrollSwipeType.
class ScrollSwipe : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(PageView, pageView)
    OPTIONAL_FIELD(Button, btnNext)
    OPTIONAL_FIELD(Button, btnPrevious)
    /// The current page. The carousel sets it.
    STATE(int, index, Index, 0)

public:
    using VariantType = ScrollSwipeType;

    /// On every frame on which any carousel has a page.
    static inline Event<int> SwipeObjContentPosChange;
    /// Sends the Homepanel carousels back to their middle. A restart raises it, and the home screen's top bar when
    /// shown.
    static inline Event<> HomeReset;

    /// The parent for pages that C++ adds.
    QQuickItem* ObjContent() const { return pageView->Content(); }
    /// Shortly after, aims at this page, counted from 1; 0 changes nothing.
    Task<> StartValue(int startValue);
    /// Counted from 0. A page that does not exist changes nothing.
    void AimAt(int page);

    /// When the page changes, and once at the start.
    Event<int> IndexValueChanged;

protected:
    void Initialize() override;
    void Registration() override;
    void AfterInitialize() override;
    void OnUpdate(Seconds delta) override;

private:
    bool Is(ScrollSwipeType type) const { return Variant() == int(type); }
    std::optional<int> AimedPage() const;
    void EaseTo(int page);

    double _objScrollPos = 0;
};

} // namespace kestrova
