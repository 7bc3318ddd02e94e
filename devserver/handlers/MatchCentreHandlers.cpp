/*
 * Answers a request for live matches by computing them for the current moment on each call and
 * passing on just their client records.
 */
#include "devserver/Time.h"
#include "devserver/handlers/Router.h"
#include "devserver/views/LiveMatchViews.h"

namespace kestrova::devserver {

namespace {

void ListLiveMatches(const Call<Opcodes::LiveMatch>& call)
{
    std::vector<ReceiveDataWeeklyFixtures> records;
    for (const LiveMatch& match : LiveMatches(call.world, Now()))
        records.push_back(match.record);
    call.Answer(records);
}

} // namespace

void AddMatchCentreHandlers(Router& router)
{
    router.Add(ListLiveMatches);
}

} // namespace kestrova::devserver
