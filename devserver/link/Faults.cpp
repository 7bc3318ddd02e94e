/*
 * Decides by opcode what goes out in place of an answer and how late. Connection asks for the
 * delay and then applies the replacement to each frame it sends.
 */
#include "devserver/link/Faults.h"

#include "protocol/Codec.h"

namespace kestrova::devserver {

void Faults::Replace(Opcodes opcode, std::optional<AnswerFrame> substitute, Times times)
{
    _replacements[opcode] = {std::move(substitute), times};
}

void Faults::Restore(Opcodes opcode)
{
    _replacements.erase(opcode);
    _delays.erase(opcode);
}

void Faults::RestoreAll()
{
    // The general delay stays as set; only those for single opcodes go.
    _replacements.clear();
    _delays.clear();
    _framing = Framing::Whole;
}

std::optional<AnswerFrame> Faults::Apply(AnswerFrame frame)
{
    const auto found = _replacements.find(frame.opcode);
    if (found == _replacements.end())
        return frame;
    // Copied, because erasing the entry would leave a reference to it dangling.
    const Replacement replacement = found->second;
    if (replacement.times == Times::Once)
        _replacements.erase(found);
    return replacement.substitute;
}

std::chrono::milliseconds Faults::DelayOf(Opcodes opcode) const
{
    const auto found = _delays.find(opcode);
    return found == _delays.end() ? _delay : found->second;
}

AnswerFrame ErrorFrame(Opcodes opcode, int code)
{
    // For these opcodes the code is dropped and true is sent.
    const bool isFlag = opcode == Opcodes::AdLimitsGetConfig || opcode == Opcodes::AdLimitsWatch ||
                        opcode == Opcodes::FreeKickGetCoupons;
    return {opcode, true, isFlag ? Encode(true) : Encode(code)};
}

} // namespace kestrova::devserver
