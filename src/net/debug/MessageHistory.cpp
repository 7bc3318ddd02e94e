/*
 * Appends received messages to a queue and drops the oldest over a text budget; _text stays the
 * sum of the entries' JSON lengths.
 */
#include "net/debug/MessageHistory.h"

#include "core/FrameLoop.h"

namespace kestrova {

bool MessageHistory::IgnoredOpcodes(Opcodes opcode)
{
    return opcode == Opcodes::ServerTime || opcode == Opcodes::HealthCheck || opcode == Opcodes::Empty;
}

void MessageHistory::Add(Opcodes opcode, const QString& json, bool hasError)
{
    if (IgnoredOpcodes(opcode))
        return;
    _entries.push_back({opcode, json, FrameLoop::Instance()->UtcNow(), hasError});
    _text += json.size();
    // With 600,000 characters held, adding 500,000 makes 1,100,000, over the 1,048,576 allowed, so
    // the front entry goes.
    while (_text > TextBudget && _entries.size() > 1) {
        _text -= _entries.front().json.size();
        _entries.pop_front();
    }
}

void MessageHistory::Clear()
{
    _entries.clear();
    _text = 0;
}

} // namespace kestrova
