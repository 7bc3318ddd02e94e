#pragma once

#include "protocol/Catalogue.h"
#include "protocol/Frames.h"

namespace kestrova {

/// A decoded message from the server. Beside an error, `data` is the default of its type: absent, for a record.
template <Opcodes Opcode>
struct Answer
{
    AnswerOf<Opcode> data{};
    ErrorOf<Opcode> error{};

    bool HasError() const { return static_cast<bool>(error); }

    static AnswerOf<Opcode> DataOf(const AnswerFrame& frame)
    {
        return frame.hasError ? AnswerOf<Opcode>{} : Decode<AnswerOf<Opcode>>(frame.payload);
    }

    static ErrorOf<Opcode> ErrorIn(const AnswerFrame& frame)
    {
        return frame.hasError ? Decode<ErrorOf<Opcode>>(frame.payload) : ErrorOf<Opcode>{};
    }
};

} // namespace kestrova
