#pragma once

#include "ui/panels/base/BasePanel.h"

namespace kestrova {

/// A full screen on the back stack. It fills the canvas and swallows the taps that its controls leave; its template
/// puts the content into a ScreenBody. Opening another one closes it, and going back makes a new one from its data.
class StandalonePanel : public BasePanel
{
    Q_OBJECT
    QML_ELEMENT

public:
    StandalonePanel();

    /// Whether the bottom navigation bar shows with this screen.
    virtual bool NavbarEnabled() const = 0;
    /// True for an overlay that stays out of the back stack and leaves the screen below alive.
    virtual bool IgnoreJoinStack() const { return false; }
    /// True for a screen that stays in the back stack when that is trimmed to one panel type.
    virtual bool IgnoreClearStack() const { return false; }

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void OnDestroy() override;
};

} // namespace kestrova
