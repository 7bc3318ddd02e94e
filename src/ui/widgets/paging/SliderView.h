#pragma once

#include "core/Async.h"
#include "engine/tween/Tween.h"
#include "net/MyObject.h"
#include "ui/widgets/paging/PageView.h"

namespace kestrova {

/// Shows one card at a time, follows swipes, and otherwise moves on by itself, back and forth.
class SliderView : public MyObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(PageView, pageView)
    /// The card shown. The slider sets it.
    STATE(int, currentIndex, CurrentIndex, 0)

public:
    /// Takes these cards in place of its earlier ones and starts over at `startIndex`.
    void Init(const QList<QQuickItem*>& cards, int startIndex = 0);
    /// Shows the card that Init started at again, at once, as a slider shown anew does.
    void StartOver();
    /// Whether taps reach the cards. They do not until the store's tutorial is over.
    void SetClickability(bool clickable) { pageView->Content()->setEnabled(clickable); }
    void TutorialFinished() { SetClickability(true); }

protected:
    void Registration() override;

private:
    void SlideTo(int index);
    Task<> AdvanceAutomatically();
    void OnFingerDown(QPointF point);
    void OnDragged();
    void OnFingerUp(QPointF point);

    Tween _slide;
    CancellationSource _autoSwipe;
    double _fingerStartX = 0;
    int _indexAtFingerDown = 0;
    int _startIndex = 0;
};

} // namespace kestrova
