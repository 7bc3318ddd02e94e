/*
 * Adds to the console the options that drive running services: the message history of the
 * connection, the action queue and push messages. The values typed or picked are kept in this
 * object's fields, to which the options hold references, so it must outlive them. TapNotification
 * turns those fields into the event that a real push sender would raise.
 */
#include "screens/debug/ServiceOptions.h"

#include "foundation/queue/ActionQueueService.h"
#include "platform/analytics/EngagementService.h"
#include "screens/debug/DebugConsole.h"
#include "session/notifications/FirebaseInitializer.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kestrova {
namespace {

// The numbers must match the order of the names in PushOptions, because _pushSender holds the
// position picked there and is compared with them.
KESTROVA_ENUM(PushSender, Messaging = 0, Engagement = 1)

DebugCategory QueueOptions()
{
    // Takes a pointer to a member function and looks up the queue service only when the option is
    // used.
    const auto calling = [](auto operation) {
        return DebugOption::Action{[operation] { (ActionQueueService::Instance()->*operation)(); }};
    };
    return {"ActionQueueService",
            {{"Pause", calling(&ActionQueueService::Pause)},
             {"Resume", calling(&ActionQueueService::Resume)},
             {"TryInvokeNextAction", calling(&ActionQueueService::TryInvokeNextAction)},
             {"DebugQueue", calling(&ActionQueueService::DebugQueue)},
             {"Dispose", calling(&ActionQueueService::Dispose)}}};
}

QString PushDataAsJson(const QMap<QString, QString>& data)
{
    // The result is one compact object with string values: an entry a with the value 1 gives
    // {"a":"1"}.
    QJsonObject object;
    for (const auto& [key, value] : data.asKeyValueRange())
        object.insert(key, value);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

ServiceOptions::ServiceOptions()
{
    for (const DebugCategory& category : {ConnectionOptions(), QueueOptions(), PushOptions()})
        DebugConsole::Instance()->Add(category);
}

DebugCategory ServiceOptions::ConnectionOptions()
{
    using Action = DebugOption::Action;
    // The opcode box writes straight into _cheats, from which LogMessageForSelectedOpcode takes
    // its choice.
    return {"DebugCheats",
            {{"SelectedOpcode", DebugOption::Of(_cheats.SelectedOpcode)},
             {"LogMessageHistory", Action{DebugCheats::LogMessageHistory}},
             {"LogMessageForSelectedOpcode", Action{[this] { _cheats.LogMessageForSelectedOpcode(); }}},
             {"ClearMessageHistory", Action{DebugCheats::ClearMessageHistory}},
             {"LogPendingOpcodes", Action{DebugCheats::LogPendingOpcodes}},
             {"CreateBugCase", Action{DebugCheats::CreateBugCase}}}};
}

DebugCategory ServiceOptions::PushOptions()
{
    const QStringList senders{EnumName(PushSender::Messaging), EnumName(PushSender::Engagement)};
    return {"Push Notifications",
            {{"Sent by", DebugOption::Choice{senders, DebugOption::Of(_pushSender)}},
             {"panel_link (opens after a restart)", DebugOption::Of(_panelLink)},
             {"external_link", DebugOption::Of(_externalLink)},
             {"Tap Notification", DebugOption::Action{[this] { TapNotification(); }}}}};
}

void ServiceOptions::TapNotification() const
{
    // A link left empty is omitted and not sent as an empty text; with both empty, the data has no
    // entries.
    QMap<QString, QString> data;
    if (!_panelLink.isEmpty())
        data.insert(FirebaseInitializer::PANEL_LINK, _panelLink);
    if (!_externalLink.isEmpty())
        data.insert(FirebaseInitializer::EXTERNAL_LINK, _externalLink);

    // The two senders deliver differently: the engagement service passes its data as JSON text,
    // push messaging as a map inside a message.
    if (_pushSender == EnumNumber(PushSender::Engagement))
        EngagementService::Instance()->PushOpened.Raise(PushDataAsJson(data));
    else
        PushMessaging::Instance()->MessageReceived.Raise(PushMessage{data});
}

} // namespace kestrova
