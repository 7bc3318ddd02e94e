#include "screens/predictions/list/InnerPanelSeerList.h"

#include "foundation/views/Factory.h"
#include "screens/banners/ViewBannerSource.h"
#include "screens/predictions/Matches.h"
#include "screens/predictions/list/ViewEventsFootballSeerGeneral.h"

namespace kestrova {

void InnerPanelSeerList::Init(const std::vector<DataOracleMatchEstimationDetails>& matches, bool isWeekActive,
                              bool isMan)
{
    for (const DataOracleMatchEstimationDetails& match : matches) {
        auto& card = Require(Factory::GetObject<ViewEventsFootballSeerGeneral>(scrollContent), "A match card");
        card.SetData(match);
        // A week that is not open keeps its cards readable; they only take no tap. Nor does a match whose pick
        // could not be sent.
        card.BtnSelf()->setEnabled(isWeekActive && CanBeSent(match));
        card.SetHomeTeamLogo(Text(match.HomeTeamImageUrl));
        card.SetAwayTeamLogo(Text(match.AwayTeamImageUrl));
        _cards.emplace_back(&card);
    }
    banner->SetBannerTypes(isMan ? BannerTypes::SuperLeagueOracleList : BannerTypes::WomenLeagueOracleList);
    banner->Init();
}

void InnerPanelSeerList::Clear()
{
    for (const QPointer<ViewEventsFootballSeerGeneral>& card : _cards)
        if (card)
            card->Destroy();
    _cards.clear();
}

} // namespace kestrova
