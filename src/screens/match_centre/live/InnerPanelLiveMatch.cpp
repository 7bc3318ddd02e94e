/*
 * Fetches the matches as the tab initializes, drops the ended ones, sorts the rest and builds a
 * row for each. The rows come from a coroutine that pauses after each one, and
 * _renderTaskCancellationSource lets a newer list or the hiding of the tab stop it. A tap on a row
 * comes back through the static event of ViewLiveMatch and loads that match's widget into the web
 * view.
 */
#include "screens/match_centre/live/InnerPanelLiveMatch.h"

#include "analytics/EventPublisher.h"
#include "core/Async.h"
#include "foundation/language/Language.h"
#include "foundation/storage/LocalPrefs.h"
#include "foundation/storage/PlayerPrefConstants.h"
#include "foundation/views/Factory.h"
#include "net/ServerFetchHelper.h"
#include "screens/match_centre/live/ViewLiveMatch.h"
#include "ui/widgets/web/WebViewSystem.h"

namespace kestrova {

namespace {

/// Not over, kick-off first; a match without a date comes first of all.
std::vector<ReceiveDataWeeklyFixtures> Remaining(std::vector<ReceiveDataWeeklyFixtures> list)
{
    std::erase_if(list, [](const ReceiveDataWeeklyFixtures& match) { return match.isEnded; });
    // False sorts before true, so undated matches lead, and the stable sort keeps the server's
    // order among equals: 20:00, no date, 18:00 becomes no date, 18:00, 20:00.
    std::ranges::stable_sort(list, [](const ReceiveDataWeeklyFixtures& a, const ReceiveDataWeeklyFixtures& b) {
        return a.matchDate.has_value() < b.matchDate.has_value() ||
               (a.matchDate && b.matchDate && *a.matchDate < *b.matchDate);
    });
    return list;
}

} // namespace

void InnerPanelLiveMatch::Initialize()
{
    InnerPanel::Initialize();
    FillParent();
    LoadMatches();
}

Task<> InnerPanelLiveMatch::LoadMatches()
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::LiveMatch>();
    OnGetWeeklyFixturesResponse(answer.data, answer.error);
}

void InnerPanelLiveMatch::Registration()
{
    InnerPanel::Registration();
    // The event is static, so this one subscription also covers rows that are created later.
    ViewLiveMatch::LiveMatchOpen.Subscribe(this, &InnerPanelLiveMatch::OnLiveMatchOpen);
}

void InnerPanelLiveMatch::OnHidden()
{
    InnerPanel::OnHidden();
    _renderTaskCancellationSource.Cancel();
}

void InnerPanelLiveMatch::OnGetWeeklyFixturesResponse(const OptionalList<ReceiveDataWeeklyFixtures>& list,
                                                      std::optional<std::uint8_t> error)
{
    // A failed fetch leaves the rows and the empty mark as they are.
    if (error)
        return;
    SetViews(Items(list));
    DataRecieved.Raise();
}

Task<> InnerPanelLiveMatch::SetViews(std::vector<ReceiveDataWeeklyFixtures> list)
{
    const CancellationToken token = _renderTaskCancellationSource.Renew();
    // Nothing suspends between the new token and this clearing, so no row of an older run can slip
    // in between.
    DestroyChildren(contentPanel);
    const std::vector<ReceiveDataWeeklyFixtures> matches = Remaining(std::move(list));
    // Judged after the filter, so a list of nothing but ended matches also counts as empty.
    emptyState->setVisible(matches.empty());
    for (std::size_t k = 0; k < matches.size(); ++k) {
        Require(Factory::GetObject<ViewLiveMatch>(contentPanel), "The match row").SetData(matches[k]);
        // Lines go between rows only: three matches get two lines.
        if (k + 1 < matches.size())
            Factory::GetObject<ViewLiveMatchLine>(contentPanel);
        // The pause spreads the work over time; ten rows take about 200 ms.
        co_await Delay(20ms, token);
    }
}

void InnerPanelLiveMatch::OnLiveMatchOpen(const ReceiveDataWeeklyFixtures& match)
{
    webContentPanel->setVisible(true);
    // LoadLiveMatch takes no address, so the address has to be set first.
    webViewSystem->SetUrl(WidgetAddress(match));
    webViewSystem->LoadLiveMatch();
    EventPublisher::NotifyObservers(EventsConstants::WIDGET_OPEN);
}

QString InnerPanelLiveMatch::WidgetAddress(const ReceiveDataWeeklyFixtures& match)
{
    // A match without an id leaves the last segment of the path empty.
    return WebViewSystem::GameWebApi() + Format("client/LiveMatchWidget/{0}/{1}/{2}", int(Language::CurrentLanguages()),
                                                LocalPrefs::GetString(PlayerPrefConstants::TOKEN),
                                                match.matchId ? match.matchId->ToString() : "");
}

void InnerPanelLiveMatch::OnIsTopPositionChanged(bool isChatTopPosition)
{
    webViewContentPanel->setVisible(!isChatTopPosition);
}

} // namespace kestrova
