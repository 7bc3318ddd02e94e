#pragma once

#include "devserver/handlers/Call.h"

namespace kestrova::devserver {

// Hands each request to the handler of its opcode. Every request gets an answer under its own opcode, since
// the client keeps its loading indicator up until then.
class Router
{
public:
    explicit Router(World& world);

    // For signed-in players; anyone else is refused.
    template <Opcodes Opcode>
    void Add(void (*handler)(const Call<Opcode>&))
    {
        AddPublic(handler);
        _routes.at(Opcode).needsAccount = true;
    }

    template <Opcodes Opcode>
    void AddPublic(void (*handler)(const Call<Opcode>&))
    {
        NewRoute(Opcode).run = [handler](const Caller& caller, const QByteArray& payload) {
            handler({caller, Decode<RequestOf<Opcode>>(payload)});
        };
    }

    // For reports that need no more than an empty answer.
    void Acknowledge(Opcodes opcode);

    void Dispatch(Connection& connection, const RequestFrame& request);

private:
    struct Route
    {
        std::function<void(const Caller&, const QByteArray&)> run;
        bool needsAccount = false;
    };

    // Throws for an opcode that has a handler already: the second would silently replace the first.
    Route& NewRoute(Opcodes opcode);
    void Reject(Connection& connection, Opcodes opcode, const QString& reason);

    World& _world;
    std::map<Opcodes, Route> _routes;
};

// One for each file of this folder.
void AddAccountHandlers(Router& router);
void AddBudgetHandlers(Router& router);
void AddCustomisationHandlers(Router& router);
void AddDailyHandlers(Router& router);
void AddFanLeagueHandlers(Router& router);
void AddFootballerHandlers(Router& router);
void AddLeagueHandlers(Router& router);
void AddLinkHandlers(Router& router);
void AddLookupHandlers(Router& router);
void AddMatchCentreHandlers(Router& router);
void AddMissionHandlers(Router& router);
void AddPointHandlers(Router& router);
void AddPopupHandlers(Router& router);
void AddPredictionHandlers(Router& router);
void AddProfileHandlers(Router& router);
void AddRankingHandlers(Router& router);
void AddRecapHandlers(Router& router);
void AddPromotionHandlers(Router& router);
void AddReferenceHandlers(Router& router);
void AddSignInHandlers(Router& router);
void AddSquadHandlers(Router& router);
void AddStoreHandlers(Router& router);
void AddSystemHandlers(Router& router);
void AddPartnerCardHandlers(Router& router);
void AddTournamentHandlers(Router& router);
void AddQuizHandlers(Router& router);
void AddTutorialHandlers(Router& router);

} // namespace kestrova::devserver
