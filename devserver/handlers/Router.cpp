/*
 * Builds the table that leads from an opcode to its handler and runs the matching handler for each
 * incoming request. The constructor calls the feature functions listed here, and they register
 * their handlers through the router they are given. Dispatch then looks up the route, checks the
 * sign-in and runs it, while Reject turns a failure into an error frame under the same opcode.
 */
#include "devserver/handlers/Router.h"

#include "devserver/Time.h"

#include <stdexcept>

namespace kestrova::devserver {

namespace {
// One line each, so that features adding their handlers do not meet in one line.
// clang-format off
constexpr void (*AddFeatureHandlers[])(Router&) = {
    AddAccountHandlers,
    AddBudgetHandlers,
    AddCustomisationHandlers,
    AddDailyHandlers,
    AddFanLeagueHandlers,
    AddFootballerHandlers,
    AddLeagueHandlers,
    AddLinkHandlers,
    AddLookupHandlers,
    AddMatchCentreHandlers,
    AddMissionHandlers,
    AddPointHandlers,
    AddPopupHandlers,
    AddPredictionHandlers,
    AddProfileHandlers,
    AddPromotionHandlers,
    AddRankingHandlers,
    AddRecapHandlers,
    AddReferenceHandlers,
    AddSignInHandlers,
    AddSquadHandlers,
    AddStoreHandlers,
    AddSystemHandlers,
    AddPartnerCardHandlers,
    AddTournamentHandlers,
    AddQuizHandlers,
    AddTutorialHandlers,
};
// clang-format on
} // namespace

Router::Router(World& world) : _world(world)
{
    for (const auto add : AddFeatureHandlers)
        add(*this);
}

// The payload is never decoded, so its contents can't cause a refusal. The route also needs no
// account.
void Router::Acknowledge(Opcodes opcode)
{
    NewRoute(opcode).run = [opcode](const Caller& caller, const QByteArray&) {
        caller.connection.Send({opcode, false, Encode(NoData{})});
    };
}

Router::Route& Router::NewRoute(Opcodes opcode)
{
    // try_emplace leaves an existing route untouched, so a duplicate is caught before anything is
    // overwritten. References into a std::map survive later insertions, so callers can fill in the
    // returned route.
    const auto [route, added] = _routes.try_emplace(opcode);
    if (!added)
        throw std::logic_error("two handlers for " + EnumName(opcode).toStdString());
    return route->second;
}

void Router::Dispatch(Connection& connection, const RequestFrame& request)
{
    const auto route = _routes.find(request.opcode);
    if (route == _routes.end())
        return Reject(connection, request.opcode, "this server has no handler for it");
    if (route->second.needsAccount && !connection.account)
        return Reject(connection, request.opcode, "nobody is signed in");
    if (connection.account)
        connection.account->NoteActivity(Now().toSecsSinceEpoch());
    // Decoding happens inside run, so a malformed payload that throws ends here too, as a refusal
    // of this one request.
    try {
        route->second.run({_world, connection}, request.payload);
    } catch (const std::exception& error) {
        Reject(connection, request.opcode, error.what());
    }
}

void Router::Reject(Connection& connection, Opcodes opcode, const QString& reason)
{
    // The reason is only printed on the server; the client just gets the general CannotServe code.
    _world.Print(QString("Refused %1: %2").arg(EnumName(opcode), reason));
    connection.Send(ErrorFrame(opcode, CannotServe));
}

} // namespace kestrova::devserver
