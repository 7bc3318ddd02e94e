#pragma once

#include "protocol/Frames.h"

#include <chrono>
#include <map>

namespace kestrova::devserver {

enum class Times
{
    Once,
    Always
};

// How the bytes of answers reach the socket: each frame in one write, each cut into pieces written a moment apart, or
// several frames held back and written together.
enum class Framing
{
    Whole,
    Split,
    Joined
};

// What the server has been told to do in place of its usual answers.
class Faults
{
public:
    explicit Faults(std::chrono::milliseconds delay) : _delay(delay) {}

    // Without a substitute the server stays silent.
    void Replace(Opcodes opcode, std::optional<AnswerFrame> substitute, Times times);
    void SetDelay(std::chrono::milliseconds delay) { _delay = delay; }
    void SetDelay(Opcodes opcode, std::chrono::milliseconds delay) { _delays[opcode] = delay; }
    void Restore(Opcodes opcode);
    // Also the framing.
    void RestoreAll();
    void SetFraming(Framing framing) { _framing = framing; }
    Framing FramingOfAnswers() const { return _framing; }

    bool Replaces(Opcodes opcode) const { return _replacements.contains(opcode); }
    // What really goes out for this frame. Uses up a replacement that was meant once.
    std::optional<AnswerFrame> Apply(AnswerFrame frame);
    std::chrono::milliseconds DelayOf(Opcodes opcode) const;

private:
    struct Replacement
    {
        std::optional<AnswerFrame> substitute;
        Times times;
    };

    std::map<Opcodes, Replacement> _replacements;
    std::map<Opcodes, std::chrono::milliseconds> _delays;
    std::chrono::milliseconds _delay;
    Framing _framing = Framing::Whole;
};

// An error answer; the few messages whose error is a flag carry true in place of the code.
AnswerFrame ErrorFrame(Opcodes opcode, int code);

} // namespace kestrova::devserver
