/*
 * Matches answers to requests by their order, with one queue for footballers and one for coaches.
 * Ask queues a promise and sends; each frame that arrives settles the oldest promise of its queue,
 * and abandoned requests settle them all with an absent page.
 */
#include "screens/footballer_list/paging/FootballerListRequests.h"

#include "net/ServerManager.h"

namespace kestrova {

FootballerListRequests::FootballerListRequests()
{
    Receive<Opcodes::GetPlayerList>(_forFootballers);
    Receive<Opcodes::GetCoachList>(_forCoaches);
    ServerManager::Instance()->RequestsAbandoned.Subscribe(this, &FootballerListRequests::FailAll);
}

auto FootballerListRequests::Ask(const SendDataGetPlayerListParams& request, bool coaches) -> Task<Page>
{
    ServerManager& server = *ServerManager::Instance();
    const CompletionSource<Page> answer;
    if (!server.ConnectionState()) {
        answer.SetResult(Page());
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

template <Opcodes Opcode>
void FootballerListRequests::Receive(Waiting& waiting)
{
    // Decoded here, since an answer that cannot be read must use up its request too.
    const auto deliver = [&waiting](const AnswerFrame& frame) {
        // A frame that nobody waits for is ignored.
        if (waiting.empty())
            return;
        Page page;
        // On an error, page stays absent but the request is still used up. With A and B waiting, a
        // refused A gets no page and B moves to the front for the next frame.
        if (!frame.hasError)
            Guarded([&] { page = Items(Answer<Opcode>::DataOf(frame)); });

        const CompletionSource<Page> oldest = waiting.front();
        // Taken off before it is settled, so a waiter that asks again at once finds the queue in
        // order.
        waiting.pop_front();
        oldest.SetResult(std::move(page));
    };
    ServerManager::Instance()->RegisterFrameHandler(Opcode, this, HandlerForm::AnyFrame, deliver);
}

void FootballerListRequests::FailAll()
{
    for (Waiting* waiting : {&_forFootballers, &_forCoaches})
        for (const CompletionSource<Page>& answer : std::exchange(*waiting, {}))
            answer.SetResult(Page());
}

} // namespace kestrova
