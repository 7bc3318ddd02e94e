#pragma once

#include "core/Log.h"
#include "net/ServerManager.h"

#include <map>

namespace kestrova {

/// The handlers of each message type. It logs and records what the typed ones receive, with secrets masked.
class HandlerRegistry
{
public:
    Subscription Register(Opcodes opcode, const QObject* owner, HandlerForm form, ServerManager::FrameHandler handler);
    /// Runs the frame's handlers in the order of their registration, up to the first that fails. Registrations and
    /// removals made meanwhile count from the next frame. A frame that does not decode reaches only those that take
    /// any frame.
    void Dispatch(const AnswerFrame& frame);

private:
    struct Delivery
    {
        const AnswerFrame& frame;
        bool undecodable = false;
        std::optional<QString> dataJson{};
        bool failed = false;
    };
    using EventSource = Event<Delivery*>;

    static void Record(Delivery& delivery, const QObject& receiver, HandlerForm form);

    std::map<Opcodes, EventSource> _eventMap;
    Log::Throttle _undecodableLog;
};

} // namespace kestrova
