/*
 * Runs a session between Start and Stop. Start ties the server handlers and event subscriptions to
 * one scene object, and initial data then flows through OnInitialData into FanOut, which starts
 * the countdown, fills the user's state, tells the features and asks for the remaining data. The
 * weekly summaries arrive later by a handler of their own and are kept for lookups and
 * corrections. When the week ends or the session data fails, a dialog leads to RestartGame, after
 * which new initial data takes the same path again.
 */
#include "session/GameManager.h"

#include "analytics/engagement/CleverTapManager.h"
#include "core/FrameLoop.h"
#include "foundation/language/Language.h"
#include "foundation/lookup/PartnershipHelper.h"
#include "foundation/pictures/SpriteCache.h"
#include "foundation/reference/EnvironmentBuilder.h"
#include "foundation/views/UIManager.h"
#include "net/ServerManager.h"
#include "session/SessionReports.h"
#include "session/time/TimeManager.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/loading/PanelLoading.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/AccountInfoService.h"
#include "user/UserManager.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

void HideLoadingOverlay()
{
    if (PanelLoading* overlay = PanelLoading::Instance())
        overlay->DeActivate();
}

void RequestReferenceData()
{
    // A restart disposes of the EnvironmentVariable data, so FanOut asks for all five sets again
    // at each initial data.
    EnvironmentVariable::Builder& builder = *EnvironmentVariable::Construction();
    builder.SetWeeks();
    builder.SetFormations();
    builder.SetTeams();
    builder.SetArena();
    builder.SetTournament();
}

// Closing the dialog counts as agreeing to it: both buttons restart, so the player cannot go back
// to the session that the dialog has declared over.
void RestartOnEitherButton(DialogOkay& dialog)
{
    dialog.BtnOkClicked.Subscribe(&dialog, &GameManager::RestartGame);
    dialog.BtnClosedClicked.Subscribe(&dialog, &GameManager::RestartGame);
}

} // namespace

// The constructor and destructor are defined here because the header only declares TimeManager,
// and a unique_ptr needs the complete type to destroy it.
GameManager::GameManager() = default;

GameManager::~GameManager() = default;

void GameManager::Start()
{
    // Everything subscribed below names this object as its owner, so that resetting it in Stop
    // detaches the whole set at once.
    _scene = std::make_unique<QObject>();
    _sceneWork.Renew();
    QObject* scene = _scene.get();

    ServerManager& server = *ServerManager::Instance();
    // Both flags start afresh with the scene, as this service outlives it and may still hold the
    // values of an earlier run.
    _authenticationRefused = false;
    _hasSession = false;
    server.RegisterHandler<Opcodes::GetInitialData>(scene, [this](const auto& data) { OnInitialData(data); });
    server.RegisterHandler<Opcodes::MaintenanceV2>(
        scene, [this](const std::optional<DataServerByVersion>& notice) { OnMaintenance(notice); });
    Language::LanguageChanged.Subscribe(
        scene, [&server](AvailableLanguages language) { server.Send<Opcodes::ChangeLanguage>(language); });
    SpriteCache::Instance()->MemoryDropped.Subscribe(scene, &SessionReports::LowMemory);
    EnvironmentVariable::Construction()->SessionDataFailed.Subscribe(scene, [this] { ShowSessionDataFailedDialog(); });
    // The countdown exists only from the first initial data on, and a restart removes it again, so
    // the frames in between find none.
    FrameLoop::Instance()->Updating.Subscribe(scene, [this] {
        if (_timeManager)
            _timeManager->UpdateTime();
    });
    SceneStarted.Raise();
}

void GameManager::Stop()
{
    // The subscriptions go first, so no frame or server message reaches the manager while the rest
    // is taken down.
    _scene.reset();
    _sceneWork.Cancel();
    _timeManager.reset();
    SessionReports::AppClosed();
    ServerManager::Instance()->DisconnectAndStopAsync();
}

void GameManager::UpdateWeekData(const Guid& weekId, const WeekBudgetData& data)
{
    // The record's week id is optional, so the wanted id is wrapped to compare like with like. A
    // summary without an id therefore never matches.
    const auto summary = std::ranges::find(_weeklySummaries, std::optional(weekId),
                                           &ReceiveDataUserTeamSummaryWeeklyPointDetails::weekId);
    if (summary == _weeklySummaries.end())
        return;
    summary->weeklyTotalPoint = data.TotalPoint;
    summary->squadIndex = data.SquadIndex;
    // The summary holds an int while the incoming budget has 64 bits. Clamping keeps an outsized
    // value at the limit instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
    summary->squadBudget = int(std::clamp<qint64>(data.SquadBudget, INT_MIN, INT_MAX));
}

bool GameManager::HasLastWeekSquad() const
{
    const auto week = SessionWeek::Instance()->GetLastWeek();
    // Without this check an empty id would equal the empty id of a summary that has none.
    if (!week || !week->Id)
        return false;
    const auto summary =
        std::ranges::find(_weeklySummaries, week->Id, &ReceiveDataUserTeamSummaryWeeklyPointDetails::weekId);
    // A summary alone does not prove a squad. Budget 0 with 0 points gives false, while budget 0
    // with 12 points still gives true.
    return summary != _weeklySummaries.end() && (summary->squadBudget != 0 || summary->weeklyTotalPoint != 0);
}

void GameManager::OnInitialData(const std::optional<ReceiveDataInitial>& data)
{
    // The player is on the sign-in screen by now, and signs in again from there.
    if (_authenticationRefused)
        return Log::Warning("The initial data came on a connection whose authentication failed; it is dropped.");
    _hasSession = true;
    FanOut(Require(data, "The initial data"));
}

// The record is taken by value, since the coroutine goes on after OnInitialData has returned.
Task<> GameManager::FanOut(ReceiveDataInitial data)
{
    const CancellationToken scene = _sceneWork.Token();
    UserManager& user = *UserManager::Instance();
    // Summaries survive a restart for the same user until the new answer replaces them. This
    // comparison has to come before SetInitialData, while the identity can still be that of the
    // previous user.
    if (UserIdentity::Instance()->UserId() != data.userId)
        _weeklySummaries.clear();

    StartCountdown();
    // Neither is awaited: the partner button asks again on its own, and the account form starts again with the next
    // session or when it opens.
    SucceedsElseWarns(PartnershipHelper::Fetch(), "The partner entries could not be fetched");
    user.SetInitialData(data);
    InitialDataReceivedAction.Raise(data);
    RequestReferenceData();
    HideLoadingOverlay();
    if (data.IsSeasonEnd)
        ListenForFinalPoints();

    // The upload has a time limit of its own, and the session does not depend on it.
    co_await Succeeds(CleverTapManager::Instance()->SetUserDataToCleverTap());
    // Stop may have run during the upload. The token was taken before the wait, so it belongs to
    // the scene that began this work, and nothing below runs for a scene that has ended.
    scene.ThrowIfCancelled();

    // The exchange uses the registration mark up: the first report after a sign-up is a
    // registration, and the next one a login.
    SessionReports::AppOpened(data, std::exchange(_isFirstRegister, false));
    SucceedsElseWarns(AccountInfoService::Instance()->Init(), "The account form's data could not be fetched");
    RequestWeeklySummaries();
    SessionReports::Identify(data);
}

void GameManager::StartCountdown()
{
    // A new object replaces the countdown of any earlier initial data, and its one-time
    // subscription lets each countdown show the dialog once at most.
    _timeManager = std::make_unique<TimeManager>();
    _timeManager->Initialize();
    _timeManager->OnTimeFinished.SubscribeOnce(this, &GameManager::ShowWeekChangeDialog);
}

void GameManager::ShowWeekChangeDialog()
{
    RestartOnEitherButton(Dialogs::Show(DialogOkayType::WeekChange, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                                        Language::GetValue("TXT_DIALOG_WEEK_CHANGE_DESCRIPTION")));
}

void GameManager::ShowSessionDataFailedDialog()
{
    // A successful authentication turns the input off until Home is ready. Home may never get
    // there without this data, and the dialog's buttons would then be dead.
    UIManager::CanvasRaycasterEnabledChanged(true);
    DialogOkay& dialog = Dialogs::ShowError(Language::GetValue("LeagueServerError"));
    RestartOnEitherButton(dialog);
    // Without them the curtain stays closed, so the dialog goes above it, where no restart would clear it.
    Reparent(&dialog, Stage::Instance()->LayerItem(Layer::Alerts));
    // ResetSession empties the dialog canvases but not the layer that now holds this dialog, so
    // the dialog closes itself on the event that ends the reset.
    GameRestartAction.Subscribe(&dialog, &DialogOkay::DeActivate);
}

void GameManager::ListenForFinalPoints()
{
    // Cancelling first leaves one handler, however often initial data arrives within a scene.
    _finalPointsHandler.Cancel();
    _finalPointsHandler = ServerManager::Instance()->RegisterHandler<Opcodes::GetWeeklyUserPointsDetails>(
        _scene.get(), [](const std::optional<ReceiveDataUserWeeklyPointsDetails>& points, ErrorByte error) {
            // The first good answer is kept: points already held for last week are not overwritten
            // by a later message.
            if (!error && !SessionWeek::Instance()->DataUserWeeklyPointsDetailsForLastWeek())
                SessionWeek::Instance()->SetDataUserWeeklyPointsDetailsForLastWeek(points);
        });
}

void GameManager::RequestWeeklySummaries()
{
    // Screens ask for other teams' summaries with the same message, so the handler takes one answer only.
    constexpr Opcodes Summaries = Opcodes::GetUserTeamSummaryWeeklyPointDetails;
    _summariesHandler.Cancel();
    _summariesHandler = ServerManager::Instance()->RegisterHandler<Summaries>(
        _scene.get(), [this](const AnswerOf<Summaries>& answer, ErrorByte error) {
            // Cancelled before the error check, so that a failed answer also uses up the handler
            // and a later answer for another team cannot be taken for the user's own.
            _summariesHandler.Cancel();
            if (error || !answer)
                return;
            _weeklySummaries = Items(answer->UserTeamSummaryWeeklyPointDetails);
            WeeklySummariesReceived.Raise();
        });
    ServerManager::Instance()->Send<Summaries>(UserIdentity::Instance()->UserId(), {.force = true});
}

void GameManager::OnMaintenance(const std::optional<DataServerByVersion>& notice)
{
    MaintenanceAnnounced.Raise(Items(Require(notice, "The maintenance notice").MaintenanceDetails));
    HideLoadingOverlay();
}

} // namespace kestrova
