#pragma once

#include "devserver/World.h"
#include "devserver/link/Connection.h"

#include "core/Culture.h"
#include "core/Format.h"

namespace kestrova::devserver {

// Whom the server is talking to.
struct Caller
{
    World& world;
    Connection& connection;

    // Only for the signed-in: see Router::Add.
    Account& User() const { return *connection.account; }
    int CurrentWeek() const { return world.season.CurrentWeek(); }
    QString Say(const char* turkish, const char* english) const
    {
        return QString::fromUtf8(IsEnglish() ? english : turkish);
    }
    // Money in a text, written as the client writes it in the player's language: "€1.00M".
    QString Money(qint64 amount) const
    {
        return Culture::Money(amount, true, false, QLocale(IsEnglish() ? "en-US" : "tr-TR"));
    }
    bool IsEnglish() const { return connection.language == AvailableLanguages::English; }
};

// One decoded request, which its handler must answer or refuse.
template <Opcodes Opcode>
struct Call : Caller
{
    RequestOf<Opcode> request;

    void Answer(const AnswerOf<Opcode>& answer) const { connection.Send<Opcode>(answer); }
    template <typename Code>
    void Refuse(Code code) const
    {
        connection.Send(ErrorFrame(Opcode, static_cast<int>(code)));
    }
};

// The error of a request whose message has no code for what went wrong.
inline constexpr int CannotServe = 255;

} // namespace kestrova::devserver
