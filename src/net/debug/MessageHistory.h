#pragma once

#include "core/Service.h"
#include "protocol/Opcodes.h"

#include <QDateTime>

#include <deque>

namespace kestrova {

/// What the typed handlers have received, in order and with secrets masked. Only development builds fill it, and
/// only the newest messages are kept, so that a long run does not hold all it has ever received.
class MessageHistory : public Service<MessageHistory>
{
public:
    struct Entry
    {
        Opcodes opcode;
        QString json;
        QDateTime arrival;
        bool hasError;
    };

    /// Characters of JSON kept, a few sessions' worth; the oldest entries go first. The newest is kept even alone
    /// over it.
    static constexpr qsizetype TextBudget = 1 << 20;

    /// The connection's own chatter, which is left out.
    static bool IgnoredOpcodes(Opcodes opcode);

    void Add(Opcodes opcode, const QString& json, bool hasError);
    void Clear();
    const std::deque<Entry>& Entries() const { return _entries; }

private:
    std::deque<Entry> _entries;
    qsizetype _text = 0;
};

} // namespace kestrova
