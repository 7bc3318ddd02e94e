/*
 * Fills Home's header from the user's shared state and turns its buttons into panel openings.
 * Initialize draws the legend look, the account and the week once; Registration then ties the same
 * drawing methods to the change events, and each of them reads the current state afresh instead of
 * relying on what an event carries. The crest takes its own path: LoadArma runs when Home is
 * activated or the crest data changes.
 */
#include "screens/home/topbar/NavbarTopHome.h"

#include "analytics/EventPublisher.h"
#include "analytics/EventsConstants.h"
#include "foundation/language/Language.h"
#include "foundation/queue/ActionQueueService.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "session/GameManager.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "ui/panels/data/SquadPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/widgets/paging/ScrollSwipe.h"
#include "user/details/ProfileColorList.h"
#include "user/state/LegendStatus.h"
#include "user/state/SessionWeek.h"
#include "user/state/TutorialFlags.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

// OwnTeamDetails() is called at the click, not when the buttons are registered, so the panel gets
// the details as they are then.
void OpenOwnProfile(PanelTypes type, ProfileState state, const char* event)
{
    EventPublisher::NotifyObservers(event);
    PanelService::OpenPanel(type, PanelProfileProvider::Data{PanelProfileProvider::OwnTeamDetails(), state});
}

// Both squad buttons come through here and publish the same event. One passes false, the other
// whether there is a squad from last week, so the flag does not simply tell which button was
// clicked.
void OpenSquadScreen(bool isFromHome)
{
    EventPublisher::NotifyObservers(EventsConstants::SCORED_SQUAD);
    PanelService::OpenPanel(PanelTypes::CreateTeam, PanelCreateTeamProvider::Data{isFromHome});
}

void OpenRanking(PanelTypes type, const char* event)
{
    PanelService::OpenPanel(type);
    EventPublisher::NotifyObservers(event);
}

} // namespace

void NavbarTopHome::Initialize()
{
    InnerPanel::Initialize();
    SetLegend(LegendStatus::Instance()->IsLegend());
    ShowAccount();
    ShowWeek();
}

void NavbarTopHome::Registration()
{
    InnerPanel::Registration();
    RegisterButtons();

    UserRankingDetails& ranks = UserProfile::Instance()->RankingDetails();
    UserProfile::Instance()->AccountDetails().UsernameChanged.Subscribe(this, &NavbarTopHome::ShowAccount);
    // One handler serves the name and the three ranks, so a change in any of them rewrites all
    // four labels.
    for (auto* changed : {&ranks.GeneralRankingChanged, &ranks.SeasonRankingChanged, &ranks.WeeklyRankingChanged})
        changed->Subscribe(this, &NavbarTopHome::ShowAccount);
    UserProfile::Instance()->ArmaDataDetailsChanged.Subscribe(this, &NavbarTopHome::LoadArma);
    LegendStatus::Instance()->IsLegendStateChanged.Subscribe(
        this, [this] { SetLegend(LegendStatus::Instance()->IsLegend()); });

    // The week's text depends on the week number and on the language, so a change of either has to
    // redraw it.
    EnvironmentVariable::Instance()->WeeksSet.Subscribe(this, &NavbarTopHome::ShowWeek);
    Language::LanguageChanged.Subscribe(this, &NavbarTopHome::ShowWeek);
    // This hears of every panel that is activated; CheckArma picks out the two types that matter
    // to the crest.
    PanelService::PanelActivated.Subscribe(this, [this](PanelTypes type, MyUI*, const PanelData&) { CheckArma(type); });
}

void NavbarTopHome::RegisterButtons()
{
    using namespace EventsConstants;
    buttonProfile->Clicked.Subscribe(this,
                                     [] { OpenOwnProfile(PanelTypes::Profile, ProfileState::Profile, USER_PROFILE); });
    btnGetProfilePanel->Clicked.Subscribe(
        this, [] { OpenOwnProfile(PanelTypes::TeamDetails, ProfileState::TeamDetail, TEAM_DETAILS); });
    buttonCreateTeam->Clicked.Subscribe(this, [] { OpenSquadScreen(false); });
    // The squad is asked about inside the lambda, at each click, so an answer that changes after
    // registration still counts.
    btnGetTacticsEditorPanel->Clicked.Subscribe(this,
                                                [] { OpenSquadScreen(GameManager::Instance()->HasLastWeekSquad()); });
    btnGetGeneralRankingPanel->Clicked.Subscribe(this,
                                                 [] { OpenRanking(PanelTypes::OverallRanking, DISPLAY_OVERALL); });
    btnGetWeeklyRankingPanel->Clicked.Subscribe(this, [] { OpenRanking(PanelTypes::WeeklyRanking, DISPLAY_WEEKLY); });
    buttonLiveMatch->Clicked.Subscribe(this, [] { PanelService::OpenPanel(PanelTypes::LiveMatch); });
    settingsButton->Clicked.Subscribe(this, [] { PanelService::OpenPanel(PanelTypes::SideBar); });
    guideButton->Clicked.Subscribe(this, &NavbarTopHome::OnGuideButtonClicked);
}

void NavbarTopHome::OnShown()
{
    InnerPanel::OnShown();
    // Raised at every showing of the header, not only at the first.
    ScrollSwipe::HomeReset.Raise();
}

// The user's state has the first tutorial finished from the session's data, and also once this session has seen it
// end: a new player finds the guide after the tour, not only after a restart.
void NavbarTopHome::OnGuideButtonClicked()
{
    // Until the main tutorial is flagged, a click neither raises the request nor touches the
    // queue.
    if (!TutorialFlags::Instance()->IsMainTutorial())
        return;
    // The request must come before the queue is prompted: its listeners add the guide while it is
    // raised, and the next line then starts what is waiting. The other way round, the guide would
    // sit in the queue until something else prompted it.
    HomeGuideRequested.Raise();
    ActionQueueService::Instance()->TryInvokeNextAction();
}

void NavbarTopHome::ShowAccount()
{
    txtUsername->SetText(UserProfile::Instance()->AccountDetails().Username());
    txtUserGeneralRanking->SetText(ToText(UserProfile::Instance()->RankingDetails().GeneralRanking()));
    txtSeasonRanking->SetText(ToText(UserProfile::Instance()->RankingDetails().SeasonRanking()));
    txtUserWeeklyRanking->SetText(ToText(UserProfile::Instance()->RankingDetails().WeeklyRanking()));
}

/// The week that the ranks are for.
void NavbarTopHome::ShowWeek()
{
    const std::optional<int> number = SessionWeek::Instance()->RankedWeekNo();
    // With no ranked week the label keeps the text it had.
    if (!number)
        return;
    // The languages put the number on different sides of the word.
    txtWeek->SetText(Language::GetValue("TXT_PANEL_HOME_HEADER_LEFT_CORNER_WEEK_TITLE", *number));
}

// Activating Home draws the crest. Activating Onset drops the stored details, so a LoadArma that
// follows takes the branch with default colours until new details are set.
void NavbarTopHome::CheckArma(PanelTypes activated)
{
    if (activated == PanelTypes::Home)
        LoadArma();
    else if (activated == PanelTypes::Onset)
        UserProfile::Instance()->SetArmaDataDetails(std::nullopt);
}

void NavbarTopHome::LoadArma()
{
    const std::optional<ArmaData>& crest = UserProfile::Instance()->ArmaDataDetails();
    if (!crest) {
        // Without a crest the last two colours of the list stand in: of five colours, the
        // background takes index 3 and the foreground index 4. The list must therefore hold at
        // least two.
        imgArmaBackground->SetTint(ProfileColorList::colors.rbegin()[1]);
        imgArmaForeground->SetTint(ProfileColorList::colors.back());
    } else if (crest->IconSprite.isNull() || crest->MaskSprite.isNull()) {
        // The details are there but one of the two pictures is not, so nothing is touched, rather
        // than showing half a crest. A later call that finds both does the drawing.
        return;
    } else {
        imgBaseIcon->SetImage(crest->IconSprite);
        imgArmaForeground->SetImage(crest->MaskSprite);
        imgArmaForeground->SetTint(crest->ColorOne);
        imgArmaBackground->SetTint(crest->ColorTwo);
    }
    // Reached with default colours and with a complete crest, but not after the early return
    // above.
    imgArmaBackground->SetActive(true);
}

} // namespace kestrova
