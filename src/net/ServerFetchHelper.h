#pragma once

#include "net/ServerManager.h"

namespace kestrova {

/// A request and its answer as one awaitable call:
///
///     const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GetCityList>(countryId);
///
/// The protocol has no request identifiers, so the answer is the next message of that type, whoever asked for it.
/// Without a connection, or when it drops, the task is cancelled. An answer that the loading state waits for is given
/// as long as the health check's time-out, after which the connection counts as lost (ConnectionController).
class ServerFetchHelper : public Service<ServerFetchHelper>
{
public:
    template <Opcodes Opcode>
    using Payload = Answer<Opcode>;

    template <Opcodes Opcode>
    requires(!BareRequest<Opcode>) static Task<Payload<Opcode>> Fetch(const RequestOf<Opcode>& request,
                                                                      const SendOptions& options = {})
    {
        return Decoded<Opcode>(Instance()->Exchange({Opcode, Encode(request)}, options));
    }

    template <Opcodes Opcode>
    requires BareRequest<Opcode>
    static Task<Payload<Opcode>> Fetch(const SendOptions& options = {})
    {
        return Decoded<Opcode>(Instance()->Exchange({Opcode, Encode(NoData())}, options));
    }

private:
    template <Opcodes Opcode>
    static Task<Payload<Opcode>> Decoded(Task<AnswerFrame> exchange)
    {
        const AnswerFrame frame = co_await exchange;
        co_return Payload<Opcode>{Payload<Opcode>::DataOf(frame), Payload<Opcode>::ErrorIn(frame)};
    }

    Task<AnswerFrame> Exchange(RequestFrame request, SendOptions options);
};

namespace ServerHelpers {

/// Fetches for a caller that wants the data only: an error answer fails the task.
template <Opcodes Opcode>
Task<AnswerOf<Opcode>> SendServerMessage(SendOptions options = {})
{
    auto answer = co_await ServerFetchHelper::Fetch<Opcode>(options);
    if (answer.HasError())
        throw Error("[KinesisEventsObject] Session event failed. Error getting {0} : {1}", Opcode, answer.error);
    co_return std::move(answer.data);
}

} // namespace ServerHelpers

} // namespace kestrova
