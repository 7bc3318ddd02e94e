#include "devserver/Time.h"
#include "devserver/handlers/Pushes.h"
#include "devserver/handlers/Router.h"

namespace kestrova::devserver {

namespace {

void Greet(const Call<Opcodes::Empty>& call)
{
    PushSample(call, Opcodes::CheckVersion);
}

void TellTime(const Call<Opcodes::ServerTime>& call)
{
    call.Answer(Now().toSecsSinceEpoch());
}

void ChangeLanguage(const Call<Opcodes::ChangeLanguage>& call)
{
    call.connection.language = call.request;
    call.Answer({});
}

// Nil fetches the stored preferences, a text replaces them.
void ExchangePreferences(const Call<Opcodes::RemotePrefs>& call)
{
    if (call.request)
        call.User().preferences = *call.request;
    // A store is not echoed: a late echo would undo the changes that the client has made since.
    call.Answer(call.request ? std::nullopt : OptionalText(call.User().preferences));
}

} // namespace

void AddSystemHandlers(Router& router)
{
    router.AddPublic(Greet);
    router.AddPublic(TellTime);
    router.AddPublic(ChangeLanguage);
    router.Add(ExchangePreferences);
    for (const Opcodes opcode : {Opcodes::HealthCheck, Opcodes::SetUserSystemInfo, Opcodes::SetDailyLoginPopup})
        router.Acknowledge(opcode);
}

} // namespace kestrova::devserver
