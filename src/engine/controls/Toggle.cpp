/*
 * Switches toggles so that turning one on turns off the rest of its group. A group stores no
 * selection: it gathers its toggles afresh for each call and reads the state off them. A tap and
 * Select() both end in Toggle::SetIsOn(), which settles the group and then raises the events.
 */
#include "engine/controls/Toggle.h"

#include "engine/scene/Items.h"

namespace kestrova {

QList<Toggle*> ToggleGroup::Toggles()
{
    QList<Toggle*> toggles = FindBelow<Toggle>(this, true);
    _joined.removeAll(nullptr);
    for (Toggle* toggle : _joined)
        if (!toggles.contains(toggle))
            toggles.append(toggle);
    // SetGroup() never takes a toggle out of its former group's `_joined`, so one that has moved
    // on is dropped here.
    toggles.removeIf([this](const Toggle* toggle) { return toggle->Group() != this || IsDoomed(toggle); });
    return toggles;
}

int ToggleGroup::SelectedIndex()
{
    const QList<Toggle*> toggles = Toggles();
    const auto on = std::ranges::find_if(toggles, &Toggle::IsOn);
    return on == toggles.end() ? -1 : int(on - toggles.begin());
}

void ToggleGroup::Select(int index, bool notify)
{
    const QList<Toggle*> toggles = Toggles();
    if (Toggle* chosen = toggles.value(index))
        return chosen->SetIsOn(true, notify);
    for (Toggle* toggle : toggles)
        toggle->SetIsOn(false, notify);
}

void Toggle::SetIsOn(bool on, bool notify)
{
    if (on == IsOn())
        return;
    // Set before the others go off, so their handlers already find this one on.
    SetSelected(on);
    // Switching off looks up no group, so the calls below go no deeper.
    ToggleGroup* group = on ? Group() : nullptr;
    const QList<Toggle*> members = group ? group->Toggles() : QList<Toggle*>();
    for (Toggle* other : members)
        if (other != this)
            other->SetIsOn(false, notify);
    if (!notify)
        return;
    ValueChanged.Raise(on);
    if (group)
        group->SelectionChanged.Raise(int(members.indexOf(this)));
}

ToggleGroup* Toggle::Group() const
{
    return _group ? _group.data() : FindAbove<ToggleGroup>(this);
}

void Toggle::SetGroup(ToggleGroup* group)
{
    _group = group;
    if (group)
        group->_joined.append(this);
}

void Toggle::OnClick()
{
    // Without AllowSwitchOff(), tapping the toggle that is on does nothing.
    if (const ToggleGroup* group = Group(); !IsOn() || !group || group->AllowSwitchOff())
        SetIsOn(!IsOn());
}

} // namespace kestrova
