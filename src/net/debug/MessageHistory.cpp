#include "net/debug/MessageHistory.h"

#include "core/FrameLoop.h"

namespace kestrova {

bool MessageHistory::IgnoredOpcodes(Opcodes opcode)
{
    return opcode == Opcodes::ServerTime || opcode == Opcodes::HealthCheck || opcode == Opcodes::Empty;
}

void MessageHistory::Add(Opcodes opcode, const QString& json, bool hasError)
{
    if (!IgnoredOpcodes(opcode))
        _entries.push_back({opcode, json, FrameLoop::Instance()->UtcNow(), hasError});
}

} // namespace kestrova
