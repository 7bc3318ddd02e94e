#include "screens/footballer_list/paging/FootballerListRequests.h"

#include "net/ServerManager.h"

namespace kestrova {

FootballerListRequests::FootballerListRequests()
{
    ServerManager& server = *ServerManager::Instance();
    server.RegisterHandler<Opcodes::GetPlayerList>(
        this, [this](const auto& records, auto error) { Deliver(_forFootballers, records, error.has_value()); });
    server.RegisterHandler<Opcodes::GetCoachList>(
        this, [this](const auto& records, auto error) { Deliver(_forCoaches, records, error.has_value()); });
    server.RequestsAbandoned.Subscribe(this, &FootballerListRequests::CancelAll);
}

auto FootballerListRequests::Ask(const SendDataGetPlayerListParams& request, bool coaches) -> Task<Page>
{
    ServerManager& server = *ServerManager::Instance();
    const CompletionSource<Page> answer;
    if (!server.ConnectionState()) {
        answer.SetCancelled();
        return answer.GetTask();
    }
    (coaches ? _forCoaches : _forFootballers).push_back(answer);
    // A request that the send gate dropped would put every later answer out of step.
    if (coaches)
        server.Send<Opcodes::GetCoachList>(request, {.force = true});
    else
        server.Send<Opcodes::GetPlayerList>(request, {.force = true});
    return answer.GetTask();
}

void FootballerListRequests::Deliver(Waiting& waiting, const OptionalList<ReceiveDataPlayer>& records, bool failed)
{
    if (waiting.empty())
        return;
    const CompletionSource<Page> oldest = waiting.front();
    waiting.pop_front();
    oldest.SetResult(failed ? Page() : Page(Items(records)));
}

void FootballerListRequests::CancelAll()
{
    for (Waiting* waiting : {&_forFootballers, &_forCoaches})
        for (const CompletionSource<Page>& answer : std::exchange(*waiting, {}))
            answer.SetCancelled();
}

} // namespace kestrova
