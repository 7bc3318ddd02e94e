#pragma once

#include "core/Task.h"
#include "ui/panels/animation/AnimationStateManager.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// Slides to a target once its animation reports that it has opened, and again whenever it is shown after that.
class PanelOpenCloseAnimation : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, target)
    FIELD(AnimationStateManager, animationStateManager)
    /// Fades in after the slide, if `isMain`.
    OPTIONAL_FIELD(QQuickItem, imgIcon)
    SETTING(bool, isMain, false)

protected:
    void Initialize() override;
    void Registration() override;
    void OnShown() override;

private:
    Task<> OnAnimationStateChanged(int reached);

    QPointF _defaultPos;
    bool _isAnimationPlayed = false;
};

} // namespace kestrova
