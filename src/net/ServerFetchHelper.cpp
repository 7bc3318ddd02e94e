/*
 * Sends a request and waits until a frame of its opcode arrives or the requests are abandoned.
 */
#include "net/ServerFetchHelper.h"

#include <QScopeGuard>

namespace kestrova {

Task<AnswerFrame> ServerFetchHelper::Exchange(RequestFrame request, SendOptions options)
{
    ServerManager& server = *ServerManager::Instance();
    if (!server.ConnectionState())
        throw OperationCanceled();
    // SendFrame() only logs a message that is too long, which would leave the caller waiting.
    if (request.payload.size() > RequestFrame::MaxPayloadSize)
        throw Error("Opcode {0} is too long to send: {1} bytes.", request.opcode, request.payload.size());

    const CompletionSource<AnswerFrame> answer;
    const Subscription handler = server.RegisterFrameHandler(
        request.opcode, this, HandlerForm::AnyFrame, [answer](const AnswerFrame& frame) { answer.SetResult(frame); });
    const Subscription drop = server.RequestsAbandoned.Subscribe(this, [answer] { answer.SetCancelled(); });
    // Runs on every way out, so neither subscription outlasts the call.
    const QScopeGuard unregister([&] {
        handler.Cancel();
        drop.Cancel();
    });

    server.SendFrame(request, options);
    co_return co_await answer;
}

} // namespace kestrova
