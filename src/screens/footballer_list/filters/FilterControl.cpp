/*
 * Ties a control to the list above it: Change edits the one shared filter and reloads the list,
 * and the list's FilterChanged event leads back to Draw.
 */
#include "screens/footballer_list/filters/FilterControl.h"

#include "game/squad/FootballerFilter.h"
#include "screens/footballer_list/PanelPlayerSelection.h"

namespace kestrova {

void FilterControl::Registration()
{
    BaseView::Registration();
    // Without a list above, the control is not subscribed; Change, however, requires one.
    if (PanelPlayerSelection* list = List())
        list->FilterChanged.Subscribe(this, &FilterControl::Draw);
}

const ListFilter& FilterControl::Filter()
{
    return FootballerFilter::SendingData();
}

void FilterControl::Change(const std::function<void(ListFilter&)>& change)
{
    change(FootballerFilter::SendingData());
    Require(List(), "The footballer list").Reload();
}

PanelPlayerSelection* FilterControl::List() const
{
    return FindAbove<PanelPlayerSelection>(this);
}

} // namespace kestrova
