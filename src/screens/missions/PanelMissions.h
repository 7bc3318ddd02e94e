#pragma once

#include "core/Event.h"
#include "engine/controls/Controls.h"
#include "protocol/records/MissionRecords.h"
#include "ui/panels/base/NavbarElement.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/headers/TitleHeaderView.h"

namespace kestrova {

/// Every mission that the server offers now, one card each, in the server's order. A card leads to its feature.
class PanelMissions : public StandalonePanel, public ITitleHeader, public INavbarElement
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(ScrollView, scroolbar)
    FIELD(QQuickItem, missionsContent)
    FIELD(QQuickItem, middleLayout)

public:
    /// When the list scrolls, and when the error dialog is confirmed; the missions tutorial ends on it.
    Event<> ScrollEventActionTutorial;

    QQuickItem* GetMidLayout() const { return middleLayout; }
    ScrollView* ScrollList() const { return scroolbar; }
    bool NavbarEnabled() const override { return true; }
    kestrova::NavbarButtonType NavbarButtonType() const override { return NavbarButtonType::Missions; }
    TitleHeaderView::Data TitleHeaderData() override;

    /// Builds the cards of a missions answer, in place of those built before.
    Task<> ShowMissions(std::vector<ReceiveDataMissions> missions);

protected:
    void Initialize() override;
    void Registration() override;
    void OnShown() override;
    void OnStart() override;

private:
    void OnGetMissionsResponse(const OptionalList<ReceiveDataMissions>& datas, ErrorByte error);

    CancellationSource _building;
};

} // namespace kestrova
