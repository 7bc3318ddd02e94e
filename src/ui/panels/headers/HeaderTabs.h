#pragma once

#include "core/Task.h"
#include "engine/scene/SceneObject.h"

namespace kestrova {

/// A strip of tabs under a header bar, with a marker that slides to the selected one. A template embeds it as
/// `HeaderTabsTemplate { titleKeys: ["TXT_A", "TXT_B"] }`; a tab's type is its index.
class HeaderTabs : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    STATE(QStringList, titleKeys, TitleKeys, QStringList())
    SETTING(int, selectDefaultTab, 0)
    Q_PROPERTY(int selectedTab READ SelectedTab NOTIFY selectedTabChanged)

public:
    int SelectedTab() const { return _selectedTab.value_or(selectDefaultTab); }
    /// Selects the tab and reports it, even if it is the selected one.
    void SelectTabs(int type);
    /// What a tap does: selects the tab unless it is the selected one.
    Q_INVOKABLE void tapTab(int type);

    /// Also raised for the first tab, a frame after the strip starts.
    Event<int> onTabClickedAction;

Q_SIGNALS:
    void selectedTabChanged();

protected:
    void componentComplete() override;
    void OnStart() override;

private:
    Task<> SelectFirstTab();

    std::optional<int> _selectedTab;
};

} // namespace kestrova
