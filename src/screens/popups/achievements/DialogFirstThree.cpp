/*
 * Turns a weekly place into one of five pairs of texts and shows it. SetData looks up the tier,
 * derives the ranked state from it, fills the labels and reports the place to analytics.
 */
#include "screens/popups/achievements/DialogFirstThree.h"

#include "analytics/EventPublisher.h"
#include "analytics/EventsConstants.h"
#include "foundation/language/Language.h"

namespace kestrova {

namespace {

struct RankingTier
{
    int lastPlace;
    const char* title;
    const char* description;
};

// Must stay in ascending order, because TierOf takes the first row that fits: place 10 fails the
// first row and takes the second, while 11 takes the third.
constexpr RankingTier RankingTiers[] = {
    {1, "TXT_PANEL_FIRST_TITLE", "TXT_PANEL_FIRST_DESCRIPTION"},
    {10, "TXT_PANEL_FIRST_TEN_TITLE", "TXT_PANEL_FIRST_TEN_DESCRIPTION"},
    {100, "TXT_PANEL_FIRST_HUNDRED_TITLE", "TXT_PANEL_FIRST_HUNDRED_DESCRIPTION"},
    {1000, "TXT_PANEL_FIRST_THOUSAND_TITLE", "TXT_PANEL_FIRST_THOUSAND_DESCRIPTION"}};
constexpr RankingTier Unranked{0, "TXT_PANEL_FIRST_THOUSAND_PLUS_TITLE", "TXT_PANEL_FIRST_THOUSAND_PLUS_DESCRIPTION"};

// Place 0, a negative place and one above 1000 all end at Unranked.
const RankingTier& TierOf(int place)
{
    for (const RankingTier& tier : RankingTiers)
        if (place >= 1 && place <= tier.lastPlace)
            return tier;
    return Unranked;
}

} // namespace

void DialogFirstThree::SetData(const ReceiveFirstThreeData& result)
{
    const RankingTier& tier = TierOf(result.WeeklyRanking);
    // Compares addresses, so TierOf has to return a reference to Unranked itself; a copy would
    // count as ranked.
    SetRanked(&tier != &Unranked);
    txtTitle->SetTextKey(tier.title);
    txtDescription->SetTextKey(tier.description);
    // A place is written as a plain number, as Home writes it.
    txtSubtitle->SetText(Language::GetCounted("TXT_PANEL_FIRST_NORMAL_TITLE", result.WeeklyPoint, int(result.Week),
                                              result.WeeklyPoint, result.WeeklyRanking));
    EventPublisher::NotifyObservers(EventsConstants::WEEKLY_PRIZE, {{"ranking", result.WeeklyRanking}});
}

void DialogFirstThree::Registration()
{
    Dialog::Registration();
    btnOk->Clicked.Subscribe(this, [this] {
        BtnOkClicked.Raise(this);
        DeActivate();
    });
}

} // namespace kestrova
