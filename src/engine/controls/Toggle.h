#pragma once

#include "engine/controls/Button.h"

#include <QPointer>

namespace kestrova {

class Toggle;

/// Lets only one of its toggles be on: those below it, in their order, and those that name it as their `group`.
class ToggleGroup : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// Whether a tap may switch off the one that is on.
    STATE(bool, allowSwitchOff, AllowSwitchOff, false)

public:
    using QQuickItem::QQuickItem;

    QList<Toggle*> Toggles();
    /// The index of the toggle that is on, or -1.
    int SelectedIndex();
    /// An index that no toggle has switches all off.
    void Select(int index, bool notify = true);

    /// With the index of the toggle that was switched on.
    Event<int> SelectionChanged;

private:
    friend class Toggle;
    QList<QPointer<Toggle>> _joined;
};

/// A button that is on or off, and `selected` while it is on.
class Toggle : public Button
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOnWithoutNotify NOTIFY selectedChanged)
    Q_PROPERTY(kestrova::ToggleGroup* group READ Group WRITE SetGroup)

public:
    using Button::Button;

    bool IsOn() const { return Selected(); }
    void SetIsOn(bool on, bool notify = true);
    void SetIsOnWithoutNotify(bool on) { SetIsOn(on, false); }
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    /// Only when the value has changed. In a group, the one that goes off tells first.
    Event<bool> ValueChanged;

protected:
    void OnClick() override;

private:
    QPointer<ToggleGroup> _group;
};

} // namespace kestrova
