/*
 * Makes a button for one ordering: a click hands its option to ChooseOrdering through Change, and
 * Draw shows the result.
 */
#include "screens/footballer_list/filters/ViewFootballerSelectOrdering.h"

namespace kestrova {

void ViewFootballerSelectOrdering::SetOption(const OrderingOption& option)
{
    _option = option;
    SetHasDirection(option.hasDirection);
    Draw();
}

void ViewFootballerSelectOrdering::Registration()
{
    FilterControl::Registration();
    optionButton->Clicked.Subscribe(
        this, [this] { Change([this](ListFilter& filter) { FilterRules::ChooseOrdering(filter, _option); }); });
}

void ViewFootballerSelectOrdering::Draw()
{
    optionButton->SetSelected(Filter().sortBy == _option.key);
    optionButton->SetText(FilterRules::OrderingLabel(Filter(), _option));
    // This follows the filter's order even when another option is chosen, so it describes this
    // button only while it is selected.
    SetAscending(Filter().order == OrderAscending);
}

} // namespace kestrova
