/*
 * Finds the banner for a place, waits until it is known whether the user's country is allowed,
 * then shows the picture or hides the item. Init performs the lookup and may run again, so it
 * first brings back whatever an earlier run hid. _hidden carries that list between Hide, the
 * advert failure handler and Init. Taps are reported first and then open a web page or a panel.
 */
#include "screens/banners/ViewBannerSource.h"

#include "analytics/EventPublisher.h"
#include "analytics/EventsConstants.h"
#include "analytics/stream/KinesisEventsObject.h"
#include "core/Async.h"
#include "foundation/pictures/RemotePicture.h"
#include "session/GameManager.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/ServerSwitches.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

bool HasParentLayout(BannerTypes place)
{
    using enum BannerTypes;
    constexpr std::array Bare{Arena,
                              SuperLeagueOracle,
                              WomenLeagueOracle,
                              SuperLeagueOracleList,
                              WomenLeagueOracleList,
                              UserLeague,
                              Quiz,
                              PlayerSelectionFirst,
                              UserLeagueSecond,
                              PlayerSelectionSecond,
                              GeneralRankingFirstBanner,
                              GeneralRankingSecondBanner,
                              WeeklyRankingFirstBanner,
                              WeeklyRankingSecondBanner,
                              LuckBox,
                              LuckBoxTwo,
                              VSPanelMatchesBanner,
                              VSPanelLeaderboardFirstBanner,
                              VSPanelLeaderboardSecondBanner,
                              MatchesFixtureBanner};
    // A place missing from the list counts as having a parent layout, so Hide also hides its
    // parent item. A new place without such a layout must be added above: Quiz is listed and hides
    // alone, LeaguesDetailFirstBanner isn't and takes its parent along.
    return std::ranges::count(Bare, place) == 0;
}

/// The places in a league's standings and in the footballer list.
bool HidesWhenAdvertFails(BannerTypes place)
{
    using enum BannerTypes;
    constexpr std::array Places{
        UserLeague,           UserLeagueSecond,     LeaguesDetailFirstBanner, LeaguesDetailSecondBanner,
        PlayerSelectionFirst, PlayerSelectionSecond};
    return std::ranges::count(Places, place) > 0;
}

} // namespace

void ViewBannerSource::Init()
{
    // Tells AfterInitialize that an explicit Init has already happened, so the banner isn't set up
    // twice.
    _bound = true;
    _data = FindDefinition();
    SetButtonEffect(!GameManager::IsInTutorial());
    objLocalBanner->setVisible(false);
    // The list is emptied as it is taken, and an entry may be null by now. Only items that this
    // banner hid are shown again.
    for (QQuickItem* item : std::exchange(_hidden, {}))
        if (item)
            item->setVisible(true);
    Show(_showing.Renew());
}

void ViewBannerSource::OnFailBanner(const AdError&)
{
    _advertFailed.Raise();
}

void ViewBannerSource::Registration()
{
    MyUI::Registration();
    btnBanner->Clicked.Subscribe(this, &ViewBannerSource::OnTapped);
    _advertFailed.Subscribe(this, [this] {
        if (isVisible() && HidesWhenAdvertFails(Place())) {
            // Remembered so that the next Init can show the banner again. The visibility test
            // keeps a banner that is already hidden out of the list.
            _hidden.append(this);
            SetActive(false);
        }
    });
}

void ViewBannerSource::AfterInitialize()
{
    MyUI::AfterInitialize();
    if (!_bound)
        Init();
}

std::optional<DataBannerSource> ViewBannerSource::FindDefinition() const
{
    // A private banner wins over the server's list. In that list the first entry for the place is
    // taken; an empty _dynamicBannerId accepts any entry of the place, otherwise the ids must
    // match too.
    if (_dataPrivateBanner)
        return _dataPrivateBanner;
    for (const DataBannerSource& banner : ServerSwitches::Instance()->DataBannerSource()) {
        if (banner.BannerType == Place() && (_dynamicBannerId.isEmpty() || banner.DynamicBannerId == _dynamicBannerId))
            return banner;
    }
    return std::nullopt;
}

Task<> ViewBannerSource::Show(CancellationToken token)
{
    // The answer is optional: nil means not known yet, and deciding then would hide the banner too
    // early.
    co_await WaitUntil(
        this, [] { return UserIdentity::Instance()->IsCountryAllowed().has_value(); }, token);
    if (UserIdentity::Instance()->IsCountryAllowed() != true || !_data)
        co_return Hide();

    EventPublisher::NotifyObservers(ReportedName("_") + "_banner_open");
    if (_data->UseOutsourceBanner)
        Hide();
    else
        ShowLocal();
}

void ViewBannerSource::ShowLocal()
{
    if (_data->ImageUrl)
        ShowRemotePicture(imgBanner, _data->ImageUrl, Days(30));
    else
        Hide();
    objLocalBanner->setVisible(true);
    EventPublisher::NotifyObservers(EventsConstants::LOCAL_BANNER, {{"BannerType", ReportedName()}});
}

void ViewBannerSource::Hide()
{
    // Assigned rather than appended, so repeated calls don't pile up entries.
    _hidden = {this};
    if (HasParentLayout(Place()) && parentItem())
        _hidden.append(parentItem());
    // Reading through as_const keeps Qt's implicitly shared list from detaching.
    for (QQuickItem* item : std::as_const(_hidden))
        item->setVisible(false);
}

Task<> ViewBannerSource::OnTapped()
{
    // This test also covers ReportTap, which dereferences _data without checking it.
    if (GameManager::IsInTutorial() || !_data)
        co_return;
    ReportTap();

    // A target address takes precedence over ClickAction. OnBannerClicked is raised only on the
    // panel route, once that panel's task has finished.
    if (const QString url = Text(_data->TargetUrl); !url.isEmpty()) {
        PanelService::OpenPanel(PanelTypes::WebPage, PanelWebPageProvider::Data{url});
        co_return;
    }
    co_await PanelService::OpenPanel(static_cast<PanelTypes>(_data->ClickAction));
    OnBannerClicked.Raise();
}

void ViewBannerSource::ReportTap() const
{
    const QString source = _data->UseOutsourceBanner ? "OutSource" : "Local";
    EventPublisher::NotifyObservers(ReportedName("_") + " BannerClicked", {{"BannerSource", source}});
    EventPublisher::NotifyObservers(EventsConstants::BANNER_CLICKED, {{"BannerType", ReportedName()}});
    KinesisEventsObject::Instance()->SendAdImpressionEvent(source, "banner", ReportedName(), "", 0,
                                                           "Panel_" + EnumName(Place()));
}

QString ViewBannerSource::ReportedName(const QString& separator) const
{
    // The separator stays even without an id: for Quiz with "_", id 7 leads to
    // "Quiz_7_banner_open" and an empty id to "Quiz__banner_open".
    return EnumName(Place()) + separator + _dynamicBannerId;
}

} // namespace kestrova
