#pragma once

#include "engine/scene/Fields.h"

namespace kestrova {

/// One status icon of a footballer's card.
class IconHierarchy : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum IconType
    {
        RedCard,
        YellowCard,
        SubIn,
        SubOut,
        Suspicious,
        Injured,
        UnAvailable,
        Protected
    };
    Q_ENUM(IconType)

private:
    SETTING(IconType, type, RedCard)
    /// Of icons that take turns, the one with the higher number shows first.
    SETTING(int, priority, 0)
    /// Degrees about the vertical axis; at 90 the icon is edge-on.
    STATE(double, turn, Turn, 0)

public:
    using QQuickItem::QQuickItem;

    IconType GetIconType() const { return type; }
    int GetPriority() const { return priority; }
    bool GetStatus() const { return _status; }

    void SetStatus(bool value)
    {
        _status = value;
        setVisible(value);
    }

private:
    bool _status = false;
};

} // namespace kestrova
