#pragma once

#include "protocol/Opcodes.h"

#include <QStringList>

namespace kestrova {

/// What the connection's page of the debug options does.
class DebugCheats
{
public:
    static QStringList GetOpcodeStrings();

    /// The exports go to the clipboard and the log, and open the online viewer to paste them into.
    static void LogMessageHistory();
    void LogMessageForSelectedOpcode() const;
    static void ClearMessageHistory();
    static void LogPendingOpcodes();
    /// Leaves the loading state on, as a request that is never answered would.
    static void CreateBugCase();

    /// A message type by name; "Empty" stands for all of them.
    QString SelectedOpcode = EnumName(Opcodes::Empty);
};

} // namespace kestrova
