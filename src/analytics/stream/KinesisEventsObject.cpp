/*
 * Listens to the server and to unhandled errors, and carries each event from the Send methods to
 * the KinesisEvents client. All events pass through SendWhenReady, which waits for the session,
 * builds the data, makes the client if there is none yet and hands the event over. RunTicks then
 * empties the client's queue at a fixed interval.
 */
#include "analytics/stream/KinesisEventsObject.h"

#include "analytics/AnalyticsContext.h"
#include "analytics/JsonObject.h"
#include "analytics/stream/KinesisEvents.h"
#include "analytics/stream/SessionEvents.h"
#include "core/Async.h"
#include "core/FrameLoop.h"
#include "core/UnhandledErrors.h"
#include "net/ServerManager.h"
#include "user/UserManager.h"

#include <cxxabi.h>

namespace kestrova {

namespace {

// std::runtime_error is demangled to its full name and shortened to "runtime_error". The demangled
// buffer comes from malloc, hence std::free; if demangling fails, the mangled name is used.
QString ErrorTypeName(const std::exception& error)
{
    const char* mangled = typeid(error).name();
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return QString::fromLatin1(name ? name.get() : mangled).section("::", -1);
}

} // namespace

KinesisEventsObject::KinesisEventsObject(KinesisEventsSettings settings) : _settings(std::move(settings))
{
    ServerManager::Instance()->RegisterHandler<Opcodes::GetInitialData>(
        this, [this](const std::optional<ReceiveDataInitial>& data) {
            if (data)
                SendSessionEvent(*data);
        });
    ReportSignUps<Opcodes::RegisterWithGoogle>(RegistrationTypes::Google);
    ReportSignUps<Opcodes::RegisterWithApple>(RegistrationTypes::Apple);
    ReportSignUps<Opcodes::RegisterWithSms>(RegistrationTypes::Phone);
    UnhandledErrors::Reported.Subscribe(this, &KinesisEventsObject::OnUnhandledError);
    RunTicks();
}

KinesisEventsObject::~KinesisEventsObject()
{
    UnhandledErrors::Reported.Unsubscribe(this);
}

// Both conditions are needed: the player data requires the first squad, and a record made before
// it would fail.
Task<> KinesisEventsObject::WaitForInitialization()
{
    return WaitUntil(this, [] {
        return UserManager::Instance()->IsInitialized() && AnalyticsContext::Instance()->FirstSquad().has_value();
    });
}

void KinesisEventsObject::SendSessionEvent(const ReceiveDataInitial& initialData)
{
    // The two fields are copied because the event is built after the wait, when initialData may no
    // longer exist.
    SendWhenReady("session", [this, username = initialData.username, card = initialData.viRivoIntegration] {
        return BuildSessionEvent(this, username, card);
    });
}

void KinesisEventsObject::SendSignUpEvent(RegistrationTypes registrationType)
{
    SendWhenReady("sign_up", [registrationType] { return BuildSignUpEvent(registrationType); });
}

void KinesisEventsObject::SendConsentEvent(const QString& consentType, const OptionalText& screen)
{
    SendWhenReady("consent", [consentType, screen] { return Completed(BuildConsentEvent(consentType, screen)); });
}

void KinesisEventsObject::Send(const QString& eventName, const Json& eventData)
{
    // The finished data is copied into the builder, so later changes in the caller do not reach
    // the event.
    SendWhenReady(eventName, [eventData] { return Completed(eventData); });
}

// The name and the builder are taken by value, as the coroutine uses them after its caller has
// returned.
Task<> KinesisEventsObject::SendWhenReady(QString eventName, std::function<Task<Json>()> build)
{
    co_await WaitForInitialization();
    try {
        const Json eventData = co_await build();
        // If a schema is faulty, the constructor throws and the pointer stays empty, so the next
        // event tries the loading again.
        if (!_kinesisEvents)
            _kinesisEvents = std::make_unique<KinesisEvents>(_settings);
        _kinesisEvents->SendEvent(eventName, eventData);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& error) {
        // Left unhandled, the failure would be reported as a further event, which might fail in the same way.
        Log::Error("[KinesisEventsObject] Event {0} lost: {1}", eventName, error);
    }
}

template <Opcodes Answer>
void KinesisEventsObject::ReportSignUps(RegistrationTypes registrationType)
{
    ServerManager::Instance()->RegisterHandler<Answer>(
        this, [this, registrationType](const AnswerOf<Answer>&, ErrorByte error) {
            // A zero error byte means that the registration succeeded; failed attempts send
            // nothing.
            if (!error)
                SendSignUpEvent(registrationType);
        });
}

void KinesisEventsObject::OnUnhandledError(const std::exception_ptr& error)
{
    try {
        // Rethrowing is the way to get from the exception_ptr to the type and message.
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        // An error that recurs in every frame would flood the stream.
        if (!_reportedErrors.contains(ToText(failure))) {
            // The message alone is the key, so two error types with the same text count as one
            // until the next tick.
            _reportedErrors.insert(ToText(failure));
            SendErrorLogEvent("UnhandledExceptionEventArgs", ErrorTypeName(failure), 0, ToText(failure),
                              AnalyticsContext::Instance()->ScreenName());
        }
    }
}

Task<> KinesisEventsObject::RunTicks()
{
    for (;;) {
        co_await Delay(_settings.eventInterval);
        // Forgetting the messages lets a lasting error be reported again: with an interval of 10
        // s, about once in 10 s instead of in every frame.
        _reportedErrors.clear();
        if (_kinesisEvents)
            _kinesisEvents->Tick();
    }
}

} // namespace kestrova
