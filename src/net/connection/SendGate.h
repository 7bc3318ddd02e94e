#pragma once

#include "core/FrameLoop.h"
#include "protocol/Opcodes.h"

#include <map>

namespace kestrova {

/// Keeps two messages of one type 10 ms apart.
class SendGate
{
public:
    bool Allows(Opcodes opcode) const
    {
        const auto allowed = _allowedFrom.find(opcode);
        // The microsecond forgives rounding.
        return allowed == _allowedFrom.end() || allowed->second <= Now() + 1us;
    }

    void Pass(Opcodes opcode) { _allowedFrom[opcode] = Now() + Gap; }
    void Clear() { _allowedFrom.clear(); }

private:
    static constexpr Seconds Gap = 10ms;

    static Seconds Now() { return FrameLoop::Instance()->RealTime(); }

    std::map<Opcodes, Seconds> _allowedFrom;
};

} // namespace kestrova
