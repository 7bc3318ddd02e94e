/*
 * Exports the recorded messages as JSON, for all opcodes or for one chosen by name, and lists or
 * simulates pending requests. Both exports take the same path: ExportEntries builds an array from
 * MessageHistory, and Publish masks it before the clipboard and the log get it. An exception on
 * that path ends as a log line and does not reach the caller.
 */
#include "net/debug/DebugCheats.h"

#include "core/Log.h"
#include "core/Secrets.h"
#include "net/ServerManager.h"
#include "net/debug/MessageHistory.h"
#include "platform/BuildSettings.h"
#include "platform/Clipboard.h"
#include "platform/UrlOpener.h"

#include <nlohmann/json.hpp>

namespace kestrova {

namespace {

using OrderedJson = nlohmann::ordered_json;

// Empty can stand for every opcode because MessageHistory::Add never records an entry under it.
OrderedJson ExportEntries(Opcodes selected)
{
    OrderedJson entries = OrderedJson::array();
    for (const MessageHistory::Entry& entry : MessageHistory::Instance()->Entries()) {
        if (selected != Opcodes::Empty && selected != entry.opcode)
            continue;
        // Parsing nests the stored JSON as a value, where the plain string would come out escaped.
        // Text that is not JSON throws here, which ends the whole export, not just this entry.
        entries.push_back({{"Opcode", EnumName(entry.opcode).toStdString()},
                           {"Value", EnumNumber(entry.opcode)},
                           {"JsonData", OrderedJson::parse(entry.json.toStdString())},
                           {"Timestamp", entry.arrival.toString("yyyy-MM-dd HH:mm:ss").toStdString()},
                           {"HasError", entry.hasError}});
    }
    return entries;
}

void Publish(const OrderedJson& entries)
{
    // The copy goes wherever the tester pastes it, so it is masked as the log is.
    const QString json = Secrets::Masked(QString::fromStdString(entries.dump(2)));
    Clipboard::Instance()->SetText(json);
    UrlOpener::Instance()->Open(BuildSettings::Instance()->jsonViewerUrl);
    Log::Info("[ServerManager] Message History:\n{0}", json);
}

} // namespace

QStringList DebugCheats::GetOpcodeStrings()
{
    QStringList names;
    for (const Opcodes opcode : EnumValues<Opcodes>())
        names.append(EnumName(opcode));
    return names;
}

void DebugCheats::LogMessageHistory()
{
    try {
        Publish(ExportEntries(Opcodes::Empty));
    } catch (const std::exception& failure) {
        Log::Error("Failed to log message history: {0}", failure);
    }
}

void DebugCheats::LogMessageForSelectedOpcode() const
{
    try {
        const OrderedJson entries = ExportEntries(Require(EnumFromName<Opcodes>(SelectedOpcode), "Such an opcode"));
        // Without a match nothing is published, so the clipboard keeps its content and no viewer
        // opens; LogMessageHistory publishes an empty array instead.
        if (entries.empty())
            return Log::Info("[ServerManager] No messages to export for opcode: {0}", SelectedOpcode);
        Publish(entries);
    } catch (const std::exception& failure) {
        Log::Error("Failed to export message history: {0}", failure);
    }
}

void DebugCheats::ClearMessageHistory()
{
    MessageHistory::Instance()->Clear();
    Log::Info("[ServerManager] Message history cleared.");
}

void DebugCheats::LogPendingOpcodes()
{
    OrderedJson pending = OrderedJson::array();
    for (const Opcodes opcode : ServerManager::Instance()->PendingOpcodes())
        pending.push_back({{"Name", EnumName(opcode).toStdString()}, {"Value", EnumNumber(opcode)}});
    Log::Info("[ServerManager] Pending Opcodes: {0}", pending.dump());
}

void DebugCheats::CreateBugCase()
{
    ServerManager::Instance()->SimulatePending(Opcodes::AnswerSurvey);
}

} // namespace kestrova
