#pragma once

#include "analytics/Json.h"
#include "analytics/stream/KinesisEventsSettings.h"
#include "core/Service.h"
#include "core/Task.h"
#include "protocol/Enumerations.h"
#include "protocol/Opcodes.h"
#include "protocol/Record.h"

#include <QSet>

#include <memory>

namespace kestrova {

class KinesisEvents;
struct ReceiveDataInitial;

/// The source of the data-stream events. Each Send returns at once and never fails; its event is built and queued
/// once the session is usable. An absent text is written as null.
class KinesisEventsObject : public Service<KinesisEventsObject>
{
public:
    struct ConsentTypes
    {
        static constexpr auto ATT_STATUS = "att_status";
        static constexpr auto NOTIFICATION = "notification";
        static constexpr auto GDPR = "gdpr";
    };

    struct ScreenTypes
    {
        static constexpr auto INITIAL = "initial";
        static constexpr auto SETTINGS = "settings";
        static constexpr auto PERMISSION_SCREEN = "permission_screen";
    };

    struct AdTypes
    {
        static constexpr auto INTERSTITIAL = "interstitial";
        static constexpr auto REWARDED = "rewarded";
        static constexpr auto BANNER = "banner";
    };

    struct DiffTypes
    {
        static constexpr auto ADD = "source";
        static constexpr auto REMOVE = "sink";
    };

    struct LogEventTypes
    {
        static constexpr auto ERROR = "error";
        static constexpr auto AD_ERROR = "ad_error";
        static constexpr auto AD_REQUESTED = "ad_requested";
        static constexpr auto AD_FILLED = "ad_filled";
    };

    /// A change of a budget or a counter. The defaults describe a gain of budget:
    /// `SendDiffEvent({.itemAmount = reward, .reason = "quiz", .lastValue = budget})`.
    struct Diff
    {
        QString diffType = DiffTypes::ADD;
        QString itemId = "budget";
        QString itemType = "currency";
        qint64 itemAmount = 0;
        QString reason{};
        QString reasonAction = reason;
        QString reasonId = "-";
        int reasonStep = 0;
        QString reasonEventUuid = "-";
        QString transactionId = Guid::NewGuid().ToString();
        qint64 lastValue = 0;
    };

    explicit KinesisEventsObject(KinesisEventsSettings settings);
    ~KinesisEventsObject() override;

    /// Completes once the user state is initialised and the first squad is there.
    Task<> WaitForInitialization();

    void SendSessionEvent(const ReceiveDataInitial& initialData);
    void SendSignUpEvent(RegistrationTypes registrationType);
    void SendConsentEvent(const QString& consentType, const OptionalText& screen);
    void SendClickEvent(const OptionalText& screenName, const OptionalText& buttonName);
    void SendTutorialEvent(int step, const OptionalText& stepName, const OptionalText& tutorialName,
                           const OptionalText& action);
    void SendAdImpressionEvent(const OptionalText& network, const OptionalText& adType, const OptionalText& adName,
                               const OptionalText& placementId, double cpm, const OptionalText& screenName);
    void SendDiffEvent(const Diff& diff);

    void SendErrorLogEvent(const OptionalText& errorType, const OptionalText& errorSubType, int errorCode,
                           const OptionalText& errorDetail, const OptionalText& screenName);
    void SendAdErrorLogEvent(const OptionalText& errorName, int code, const OptionalText& network,
                             const OptionalText& adType, const OptionalText& adName, const OptionalText& placementId);
    void SendAdRequestedLogEvent(const OptionalText& network, const OptionalText& adType, const OptionalText& adName,
                                 const OptionalText& placementId);
    void SendAdFilledLogEvent(const OptionalText& network, const OptionalText& adType, const OptionalText& adName,
                              float cpm, const OptionalText& placementId);
    void SendSquadSavedLogEvent(int week, qint64 totalBudget, qint64 squadBudget);
    void SendSplashStart();
    void SendSplashEnd();

    void SendJoinFanLeague();
    void SendClaimWomanSuperLeague(qint64 budget);
    void SendTeamSelectedWomanLeague();
    void SendTeamSelectedMenLeague();
    void SendQuizEvent(const OptionalText& quizName, int quizIndex, int watchAdCount);

private:
    void SendLogEvent(const char* logType, const Json& message);
    void SendFeatureEvent(const char* eventName, const Json& message);
    void Send(const QString& eventName, const Json& eventData);
    Task<> SendWhenReady(QString eventName, std::function<Task<Json>()> build);

    template <Opcodes Answer>
    void ReportSignUps(RegistrationTypes registrationType);
    void OnUnhandledError(const std::exception_ptr& error);
    Task<> RunTicks();

    KinesisEventsSettings _settings;
    /// Made for the first event, so that start-up does not wait for the schemas.
    std::unique_ptr<KinesisEvents> _kinesisEvents;
    /// The messages of the errors reported since the last tick.
    QSet<QString> _reportedErrors;
};

} // namespace kestrova
