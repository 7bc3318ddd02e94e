/*
 * Keeps the index of the selected tab and announces a selection twice: by signal for QML bindings,
 * then through onTabClickedAction.
 */
#include "ui/panels/headers/HeaderTabs.h"

#include "core/Async.h"

namespace kestrova {

void HeaderTabs::SelectTabs(int type)
{
    // With two titles, 0 and 1 pass and 2 throws, before any state has changed.
    if (type < 0 || type >= _titleKeys.size())
        throw Error("There is no tab {0}", type);
    _selectedTab = type;
    Q_EMIT selectedTabChanged();
    onTabClickedAction.Raise(type);
}

void HeaderTabs::tapTab(int type)
{
    if (type != SelectedTab())
        Guarded([&] { SelectTabs(type); });
}

void HeaderTabs::componentComplete()
{
    SceneObject::componentComplete();
    Q_EMIT selectedTabChanged();
}

void HeaderTabs::OnStart()
{
    SelectFirstTab();
}

Task<> HeaderTabs::SelectFirstTab()
{
    // Handlers added later in the starting frame still hear the first tab.
    co_await NextFrame();
    SelectTabs(SelectedTab());
}

} // namespace kestrova
