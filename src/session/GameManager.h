#pragma once

#include "core/Cancellation.h"
#include "core/Property.h"
#include "core/Service.h"
#include "core/Task.h"
#include "protocol/records/InitialDataRecords.h"
#include "protocol/records/PointRecords.h"
#include "protocol/records/SystemRecords.h"
#include "session/GameState.h"

namespace kestrova {

class TimeManager;

/// What the user's squad of one week scored and cost.
struct WeekBudgetData
{
    int TotalPoint = 0;
    qint64 SquadBudget = 0;
    std::uint8_t SquadIndex = 0;
};

/// Coordinates the session: fans the initial data out, watches the squad deadline and restarts the game in place.
/// It exists from the start, so that features can subscribe as they register, and acts while the game scene runs.
class GameManager : public Service<GameManager>
{
public:
    GameManager();
    ~GameManager() override;

    /// The game scene calls these two, as it begins and ends.
    void Start();
    void Stop();

    /// Ends the session behind the curtain and connects again, which signs in anew. Nobody needs to await it.
    static Task<> RestartGame() { return Instance()->Restart(); }

    /// One summary for each week that the user has played.
    const std::vector<ReceiveDataUserTeamSummaryWeeklyPointDetails>& UserTeamSummaryWeeklyPointDetails() const
    {
        return _weeklySummaries;
    }
    /// Corrects that week's summary, if there is one.
    void UpdateWeekData(const Guid& weekId, const WeekBudgetData& data);
    bool HasLastWeekSquad() const;

    static bool IsInTutorial() { return Instance()->_gameState == GameState::Tutorial; }

    /// Whether a tutorial leads the player. `TutorialManager` alone sets it, as tutorials begin and end.
    GameState CurrentGameState() const { return _gameState; }
    void SetCurrentGameState(GameState state) { _gameState = state; }
    /// The referral code typed on the sign-up screen, which alone sets it.
    PROPERTY(QString, UserRefCodeRegister)
    /// A sign-up screen has made an account, so that the next initial data is reported as a registration.
    void MarkFirstRegistration() { _isFirstRegister = true; }
    /// Whether the server refused the authentication of the connection that is up: initial data that comes on it all
    /// the same starts no session. `AuthenticationManager` alone sets it, at each answer and each new connection.
    void SetAuthenticationRefused(bool refused) { _authenticationRefused = refused; }

    /// The game scene has its canvases and is about to connect.
    static inline Event<> SceneStarted;
    /// The user's state has taken the record by the time a feature's handler runs.
    static inline Event<ReceiveDataInitial> InitialDataReceivedAction;
    static inline Event<> WeeklySummariesReceived;
    static inline Event<std::vector<Maintenance>> MaintenanceAnnounced;

    // The steps of a restart that belong to later layers, in their order.

    /// Home has been opened, and is to forget that it has taken the initial data.
    static inline Event<> ResettingHome;
    /// The tutorial canvas has been emptied.
    static inline Event<> ResettingTutorials;
    /// For the services that hold session data, such as the squads and the advert limits.
    static inline Event<> ResettingGameServices;
    /// Nothing of the old session is left, and the connect follows in the next frame.
    static inline Event<> GameRestartAction;

private:
    GameState _gameState = GameState::Game;
    bool _isFirstRegister = false;
    bool _authenticationRefused = false;
    /// A player has been signed in since the start or the last restart. Until then the screens are the sign-in's.
    bool _hasSession = false;
    void OnInitialData(const std::optional<ReceiveDataInitial>& data);
    Task<> FanOut(ReceiveDataInitial data);
    void StartCountdown();
    void ShowWeekChangeDialog();
    void ShowSessionDataFailedDialog();
    void ListenForFinalPoints();
    void RequestWeeklySummaries();
    void OnMaintenance(const std::optional<DataServerByVersion>& notice);

    Task<> Restart();
    Task<> ResetSession();

    /// Owns what lasts as long as the game scene; `_sceneWork` ends the coroutines with it.
    std::unique_ptr<QObject> _scene;
    CancellationSource _sceneWork;
    std::unique_ptr<TimeManager> _timeManager;
    std::vector<ReceiveDataUserTeamSummaryWeeklyPointDetails> _weeklySummaries;
    Subscription _summariesHandler;
    Subscription _finalPointsHandler;
};

} // namespace kestrova
