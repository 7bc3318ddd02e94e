/*
 * Connects one week's cell to its WeekStrip. A tap or an arrow step raises Selected with the
 * cell's value, and the strip's OnSelectionEffect later tells the cells which index won. The
 * winner records that index in the strip and asks for the focus. Hidden cells stop listening, so
 * OnShown() subscribes again and catches up from the strip's index.
 */
#include "ui/widgets/dropdown/ViewDropdownCreateTeamOption.h"

namespace kestrova {

void ViewDropdownCreateTeamOption::SetData(const WeekStrip::Data& cell)
{
    _cellIndex = cell.index;
    _value = cell.value;
    _dropdown = &Require(cell.dropdown, "The cell's strip");
    SetText(cell.text);
    SetPointText(cell.pointText);
    if (cell.selected)
        Selected.Subscribe(cell.dropdown, cell.selected);
    // A cell shown before it had a strip left OnShown() early, so it has to subscribe here. A
    // hidden one does so when it is shown.
    if (isVisible())
        FollowStrip();
    if (cell.isSelected)
        OnSelectionEffect(_cellIndex);
}

void ViewDropdownCreateTeamOption::Registration()
{
    MyObject::Registration();
    btn->Clicked.Subscribe(this, [this] { Selected.Raise(_value); });
}

void ViewDropdownCreateTeamOption::OnShown()
{
    MyObject::OnShown();
    if (!_dropdown)
        return;
    FollowStrip();
    ShowSelected(_dropdown->SelectedIndex() == _cellIndex);
}

void ViewDropdownCreateTeamOption::OnHidden()
{
    if (_dropdown) {
        _dropdown->OnSelectionEffect.Unsubscribe(this);
        _dropdown->OnArrowAction.Unsubscribe(this);
    }
    MyObject::OnHidden();
}

void ViewDropdownCreateTeamOption::FollowStrip()
{
    _dropdown->OnSelectionEffect.Subscribe(this, &ViewDropdownCreateTeamOption::OnSelectionEffect);
    _dropdown->OnArrowAction.Subscribe(this, &ViewDropdownCreateTeamOption::OnArrowAction);
}

void ViewDropdownCreateTeamOption::OnSelectionEffect(int index)
{
    ShowSelected(index == _cellIndex);
    if (index != _cellIndex)
        return;
    _dropdown->SetSelectedIndex(index);
    // The flag is true for the last cell: with 5 cells, index 4 gives 4 + 1 == 5.
    _dropdown->FocusCell(this, index + 1 == _dropdown->CellCount());
}

void ViewDropdownCreateTeamOption::OnArrowAction(int index)
{
    if (index == _cellIndex)
        Selected.Raise(_value);
}

void ViewDropdownCreateTeamOption::ShowSelected(bool selected)
{
    btn->SetSelected(selected);
    // Stops a zoom still under way, so that two tweens do not pull at the scale together.
    _zoom.Kill();
    _zoom = Tween::Scale(this, selected ? 1.1 : 1, 250ms).SetEase(Ease::Linear);
}

} // namespace kestrova
