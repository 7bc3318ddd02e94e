#pragma once

#include "engine/controls/Control.h"

namespace kestrova {

/// A value between `from` and `to`, chosen by sliding a finger along its width.
class Slider : public Control
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ Value WRITE SetValueWithoutNotify NOTIFY moved)
    /// The value as a fraction of the range.
    Q_PROPERTY(double fraction READ Fraction NOTIFY moved)
    STATE_THEN(double, from, From, 0, emit moved())
    STATE_THEN(double, to, To, 1, emit moved())
    /// Zero lets it take any value.
    STATE_THEN(double, step, Step, 0, emit moved())
    /// How far from each end the track begins.
    STATE(double, inset, Inset, 0)

public:
    using Control::Control;

    double Value() const;
    void SetValue(double value);
    void SetValueWithoutNotify(double value);
    double Fraction() const { return _to > _from ? (Value() - _from) / (_to - _from) : 0; }

    Event<double> ValueChanged;

signals:
    void moved();

protected:
    void componentComplete() override;
    void OnPress(QPointF point) override;
    void OnMove(QPointF point) override;

private:
    double _value = 0;
};

} // namespace kestrova
