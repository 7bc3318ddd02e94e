#pragma once

#include "core/Event.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

class QQuickFlickable;

namespace kestrova {

/// What scroll views and lists share. Positions run along the main axis, from 0 at the top (or left) to MaxPosition().
class ScrollArea : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    STATE_THEN(bool, horizontal, Horizontal, false, Arrange())
    /// Whether a finger can scroll it.
    STATE_THEN(bool, scrollEnabled, ScrollEnabled, true, Arrange())
    /// Room before and after the content, along the main axis.
    STATE_THEN(double, startPadding, StartPadding, 0, Arrange())
    STATE_THEN(double, endPadding, EndPadding, 0, Arrange())
    Q_PROPERTY(double scrollPosition READ ScrollPosition NOTIFY scrolled)
    Q_PROPERTY(double normalizedPosition READ NormalizedPosition NOTIFY scrolled)

public:
    explicit ScrollArea(QQuickItem* parent = nullptr);
    ~ScrollArea() override;

    /// The item that moves.
    QQuickItem* Content() const;
    double ViewportSize() const { return _horizontal ? width() : height(); }
    double MaxPosition() const;
    double ScrollPosition() const;
    void SetScrollPosition(double position);
    /// From 0 at the start to 1 at the end; 0 when all fits.
    double NormalizedPosition() const;
    void SetNormalizedPosition(double fraction) { SetScrollPosition(fraction * MaxPosition()); }
    /// A finger or another scroll ends it early.
    Tween ScrollTo(double position, Seconds duration = 300ms);
    void StopMovement();
    bool IsDragging() const;
    void SetActive(bool active) { setVisible(active); }

    /// With the normalised position, whoever moved it.
    Event<double> Scrolled;
    /// Each time scrolling arrives at the end.
    Event<> EndReached;
    Event<> DragBegan;
    Event<> DragEnded;
    /// What a finger set moving has come to rest.
    Event<> Settled;

signals:
    void scrolled();

protected:
    /// Lays the content out anew; an override calls this first.
    virtual void Arrange();
    virtual void OnMoved() {}
    void SetContentLength(double length);
    /// Goes there without ending a running ScrollTo().
    void Place(double position);
    QQuickFlickable* Flickable() const { return _flickable; }

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowPosition();

    QQuickFlickable* _flickable;
    Tween _scroll;
    double _scrollTarget = 0;
    bool _atEnd = false;
    bool _placing = false;
};

} // namespace kestrova
