#pragma once

#include "devserver/front/Controls.h"
#include "protocol/Catalogue.h"

#include <chrono>

namespace kestrova::devserver {

// Pushes, to every open connection.
class PushControls : public Controls
{
public:
    // At once, whatever delays and faults are set.
    template <Opcodes Opcode>
    void Push(const AnswerOf<Opcode>& answer)
    {
        Push({Opcode, false, Encode(answer)});
    }
    void PushError(Opcodes opcode, int code) { Push(ErrorFrame(opcode, code)); }
    void Push(const AnswerFrame& frame);
    // The frame over and over, to every open connection as fast as it takes them, for so long or until RestoreAll.
    void Flood(const AnswerFrame& frame, std::chrono::seconds duration);
    // The server's own version of 20, 87, 95, 104, 121, 123, 128, 131, 181, 189 or 294. False when nothing was sent.
    bool PushSample(Opcodes opcode);
    // One list, with an announcement of each of these categories (0 to 7).
    void Announce(const std::vector<int>& categories);
    void ForceNotice(PopupType type);
    // See Options::popups.
    void SetPopups(bool on);

protected:
    using Controls::Controls;
};

} // namespace kestrova::devserver
