#pragma once

#include "net/ServerManager.h"

#include <map>

namespace kestrova {

/// The handlers of each message type. It logs and records what the typed ones receive, with secrets masked.
class HandlerRegistry
{
public:
    Subscription Register(Opcodes opcode, const QObject* owner, HandlerForm form, ServerManager::FrameHandler handler);
    /// Runs the frame's handlers in the order of their registration, up to the first that fails. The handlers are
    /// those registered when the frame arrives: one removed meanwhile still sees it, unless its owner is gone.
    void Dispatch(const AnswerFrame& frame);

private:
    struct Delivery
    {
        const AnswerFrame& frame;
        std::optional<QString> dataJson{};
        bool failed = false;
    };
    /// The subscription's owner is cleared by its removal; `target` is cleared only by the owner's end.
    struct Handler : detail::Subscriber
    {
        QPointer<const QObject> target;
        std::function<void(Delivery*)> run;
    };
    using EventSource = std::vector<std::shared_ptr<Handler>>;

    static void Record(Delivery& delivery, const QObject& receiver, HandlerForm form);

    std::map<Opcodes, EventSource> _eventMap;
};

} // namespace kestrova
