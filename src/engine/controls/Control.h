#pragma once

#include "core/Event.h"
#include "engine/scene/Fields.h"

namespace kestrova {

/// What takes a finger. Its touch target is at least 120 units, however small it looks. The item's `enabled` only
/// switches input and never shows; a control that is not `interactable` looks disabled and swallows taps.
class Control : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    STATE_THEN(bool, interactable, Interactable, true, OnInteractableChanged())
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)

public:
    static constexpr double MinTouchSize = 120;
    /// How far a finger may stray before it drags.
    static constexpr double DragThreshold = 24;

    explicit Control(QQuickItem* parent = nullptr);

    bool IsPressed() const { return _pressed; }
    void SetActive(bool active) { setVisible(active); }
    bool contains(const QPointF& point) const override;

signals:
    void pressedChanged();

protected:
    // Points are in canvas units.
    virtual void OnPress(QPointF /*point*/) {}
    virtual void OnMove(QPointF /*point*/) {}
    /// The press is over. It was `completed` if the finger was lifted, rather than taken by something else.
    virtual void OnRelease(bool /*completed*/) {}
    virtual void OnInteractableChanged();

    void BeginPress(const QMouseEvent& event);
    void MovePress(const QMouseEvent& event);
    void EndPress(bool completed);
    QPointF PressPoint() const { return _pressPoint; }
    QPointF FingerPoint() const { return _fingerPoint; }
    QPointF ToLocal(QPointF point) const;
    /// Tells assistive tools what this is; `role` is a QAccessible::Role.
    void Describe(int role, const QString& name);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override { MovePress(*event); }
    void mouseReleaseEvent(QMouseEvent*) override { EndPress(true); }
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseUngrabEvent() override { EndPress(false); }

private:
    bool BelongsToNeighbour(QPointF point) const;

    bool _pressed = false;
    QPointF _pressPoint;
    QPointF _fingerPoint;
};

} // namespace kestrova
