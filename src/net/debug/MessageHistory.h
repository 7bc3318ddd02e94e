#pragma once

#include "core/Service.h"
#include "protocol/Opcodes.h"

#include <QDateTime>

namespace kestrova {

/// What the typed handlers have received, in order and with secrets masked. Only development builds fill it.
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

    /// The connection's own chatter, which is left out.
    static bool IgnoredOpcodes(Opcodes opcode);

    void Add(Opcodes opcode, const QString& json, bool hasError);
    void Clear() { _entries.clear(); }
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

} // namespace kestrova
