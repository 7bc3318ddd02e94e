/*
 * Keeps the value as it was given and applies step and range on reading, so a later change of
 * either works on the given value. Press and drag go through SetValue(), which raises ValueChanged
 * only if the value read differs.
 */
#include "engine/controls/Slider.h"

#include <QAccessible>

namespace kestrova {

void Slider::componentComplete()
{
    Control::componentComplete();
    Describe(QAccessible::Slider, {});
}

double Slider::Value() const
{
    // Steps count from the start of the range: from 1 by 3, a 6 becomes 7.
    const double stepped = _step > 0 ? _from + std::round((_value - _from) / _step) * _step : _value;
    return std::clamp(stepped, _from, std::max(_from, _to));
}

void Slider::SetValue(double value)
{
    const double before = Value();
    SetValueWithoutNotify(value);
    if (Value() != before)
        ValueChanged.Raise(Value());
}

void Slider::SetValueWithoutNotify(double value)
{
    _value = std::isnan(value) ? _from : value;
    emit moved();
}

void Slider::OnPress(QPointF point)
{
    setKeepMouseGrab(true);
    OnMove(point);
}

void Slider::OnMove(QPointF point)
{
    SetValue(std::lerp(_from, _to, (ToLocal(point).x() - _inset) / std::max(1.0, width() - 2 * _inset)));
}

} // namespace kestrova
