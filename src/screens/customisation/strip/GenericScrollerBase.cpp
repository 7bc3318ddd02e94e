/*
 * Moves a looping choice strip between its cells and selects the cell it goes to. The buttons and
 * the initial jump go through Jump, which wraps the index, while JumpWithIndex accepts only
 * existing cells; both end in JumpTo.
 */
#include "screens/customisation/strip/GenericScrollerBase.h"

#include "core/Log.h"

namespace kestrova {

void GenericScrollerBase::Registration()
{
    MyObject::Registration();
    // The editors fill their strips before the strips start, so the data stays; and a drag selects for the strip's
    // whole life, not only until it is first hidden.
    scroller->SetSnap(true);
    scroller->SetLoop(true);
    scroller->Snapped.Subscribe(this, &GenericScrollerBase::ScrollerSnapped);
    nextButton->Clicked.Subscribe(this, &GenericScrollerBase::NextButtonClicked);
    previousButton->Clicked.Subscribe(this, &GenericScrollerBase::PreviousButtonClicked);
}

void GenericScrollerBase::Jump(int index)
{
    if (GetNumberOfCells() == 0)
        return Log::Warning("A choice strip without cells cannot jump.");
    // With five cells, index 5 wraps to 0 and -1 to 4. The empty strip is turned away above
    // because there is no remainder by zero.
    JumpTo(Mod(index, GetNumberOfCells()));
}

void GenericScrollerBase::JumpWithIndex(int index)
{
    if (index < 0 || index >= GetNumberOfCells())
        return Log::Warning("A choice strip has no cell {0}.", index);
    JumpTo(index);
}

void GenericScrollerBase::JumpTo(int index)
{
    currentCellIndex = index;
    if (_isInitialJump) {
        // The flag serves one jump: the first goes straight to its cell, and later ones scroll
        // there in 500 ms.
        _isInitialJump = false;
        scroller->JumpToIndex(index, 0.5);
    } else {
        scroller->ScrollToIndex(index, 0.5, 500ms).SetEase(jumpTweenType);
    }
    // The selection does not wait for the scrolling to end.
    Select(currentCellIndex);
    SetButtonsInteractable(true);
}

void GenericScrollerBase::StartInitialJump(int index)
{
    _isInitialJump = true;
    Jump(index);
}

void GenericScrollerBase::NextButtonClicked()
{
    SetButtonsInteractable(false);
    Jump(currentCellIndex + 1);
}

void GenericScrollerBase::PreviousButtonClicked()
{
    SetButtonsInteractable(false);
    Jump(currentCellIndex - 1);
}

void GenericScrollerBase::SetButtonsInteractable(bool interactable)
{
    nextButton->SetInteractable(interactable);
    previousButton->SetInteractable(interactable);
}

} // namespace kestrova
