#include "net/connection/HandlerRegistry.h"

#include "core/Log.h"
#include "net/debug/MessageHistory.h"
#include "protocol/MessageJson.h"

#include <cxxabi.h>

namespace kestrova {

namespace {

/// Services have no meta-object of their own to ask.
QString ClassNameOf(const QObject& object)
{
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), &std::free);
    return QString::fromLatin1(name.get()).section("::", -1).remove('>');
}

} // namespace

Subscription HandlerRegistry::Register(Opcodes opcode, const QObject* owner, HandlerForm form,
                                       ServerManager::FrameHandler handler)
{
    if (!IsNamed(opcode)) {
        Log::Error("Opcode not exist!!{0}", opcode);
        return {};
    }
    return _eventMap[opcode].Subscribe(owner, [owner, form, handler = std::move(handler)](Delivery* delivery) {
        if (delivery->failed || (delivery->undecodable && form != HandlerForm::AnyFrame))
            return;
        if (DevelopmentBuild && form != HandlerForm::Plain)
            Record(*delivery, *owner, form);
        try {
            handler(delivery->frame);
        } catch (...) {
            delivery->failed = true;
            throw;
        }
    });
}

void HandlerRegistry::Dispatch(const AnswerFrame& frame)
{
    // Read once for all handlers, so that a frame that cannot be read acts on nothing, not even on those that take no
    // data.
    const std::optional<QString> undecodable = WhyUndecodable(frame.opcode, frame.hasError, frame.payload);
    // A peer can send such frames without end, so their lines are throttled as those of unknown opcodes.
    if (undecodable)
        if (const std::optional<int> held = _undecodableLog.Pass())
            Log::Warning("An answer of {0} did not decode: {1} ({2} more since the last line)", frame.opcode,
                         *undecodable, *held);
    Delivery delivery{frame, undecodable.has_value()};
    // A handler removed by another during this message still has it, unless its owner is gone.
    _eventMap[frame.opcode].RaiseToPresent(&delivery);
}

void HandlerRegistry::Record(Delivery& delivery, const QObject& receiver, HandlerForm form)
{
    const auto& [opcode, hasError, payload] = delivery.frame;
    if (!delivery.dataJson)
        delivery.dataJson = hasError ? "null" : AnswerJson(opcode, payload);
    MessageHistory::Instance()->Add(opcode, *delivery.dataJson, hasError);
    // One that does not decode has its own line.
    if (IsUndecodableJson(*delivery.dataJson))
        return;

    if (form == HandlerForm::Data)
        Log::Info("RECIEVED {0} => {1}", opcode, delivery.dataJson);
    else
        Log::Info("<color=#98FB98>▼ RECEIVED: Opcode {0} [{1}] </color> from {2} class => Content: {3}, Error: {4}",
                  opcode, EnumNumber(opcode), ClassNameOf(receiver), delivery.dataJson,
                  hasError ? ErrorJson(opcode, payload) : "null");
}

} // namespace kestrova
