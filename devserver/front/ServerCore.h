#pragma once

#include "devserver/World.h"
#include "devserver/handlers/Call.h"
#include "devserver/handlers/Router.h"
#include "devserver/link/Faults.h"
#include "devserver/link/Listener.h"

#include <QDateTime>
#include <QObject>

#include <memory>
#include <optional>

namespace kestrova::devserver {

class WebServer;

// What the controls of the DevServer share: the world, the faults, the connections, the web side and the log
// of requests. Only the controls' own files see it, and tests of the controls themselves.
struct ServerCore
{
    ServerCore(DevServer& server, Options options);
    ~ServerCore();

    // Logs, plays the week once its deadline has passed, and answers.
    void Receive(Connection& connection, const RequestFrame& request);
    // Plays the open week and pushes WeekEnded.
    void PlayOpenWeek();
    void PlayOpenWeekIfDue();
    // A week ends at its deadline, whether or not a request comes then.
    void PlayOpenWeekAtDeadline();
    // A client learns the deadline with the initial data, so that is how a moved one reaches it.
    void TellDeadline();

    // Throws for an unknown player.
    Account& AccountOf(const Guid& userId);
    Player PlayerOf(Account& account);
    // Everyone who is connected, or those signed in to the account.
    std::vector<Caller> Callers(const Account* account = nullptr);

    World world;
    Faults faults;
    Router router;
    std::vector<RequestFrame> requests;
    Guid demoId;
    Listener listener;
    std::unique_ptr<WebServer> web;
    QObject calendar; // the owner of the waits for a deadline

    // What PushControls::Flood sends over and over, and until when.
    struct Flood
    {
        AnswerFrame frame;
        QDateTime until;
    };
    std::optional<Flood> flood;
    QObject flooding; // the owner of the flood's next round
};

} // namespace kestrova::devserver
