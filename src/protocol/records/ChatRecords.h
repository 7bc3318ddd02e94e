/*
 * Holds plain data for chat subscriptions, messages and reports, with no logic beyond defaults. A
 * message to the client extends the one from the client, and both may carry display settings and a
 * jersey.
 */
#pragma once

#include "protocol/Enumerations.h"
#include "protocol/Record.h"
#include "protocol/records/CustomisationRecords.h"

namespace kestrova {

// The server's chat. No message of this client carries these records.

struct ChatSubscriptionData
{
    bool IsSubscribe{};
    ChatGroups Group{};
    OptionalText Identifier{};

    WIRE_RECORD(ChatSubscriptionData, IsSubscribe, Group, Identifier)
};

struct ChatSettings
{
    FontTypes FontType{};
    // Black is set explicitly; the other two fields start at their enumeration's zero value.
    ChatColors FontColor = ChatColors::Black;
    ChatColors BackgroundColor{};

    WIRE_RECORD(ChatSettings, FontType, FontColor, BackgroundColor)
};

struct DataChatMessageFromClient
{
    ChatGroups Group{};
    OptionalText Identifier{};
    OptionalText Message{};
    // Without a value, no settings were given, which differs from a ChatSettings full of defaults.
    std::optional<ChatSettings> Settings{};
    std::optional<DataJersey> Jersey{};

    WIRE_RECORD(DataChatMessageFromClient, Group, Identifier, Message, Settings, Jersey)
};

struct DataChatMessageToClient : DataChatMessageFromClient
{
    Guid UserId{};
    OptionalText Username{};
    Guid MessageId{};
    DateTime CreatedAt{};
    bool isLegend{};

    // The inherited fields are named again, ahead of the new ones, so a field added to the base
    // has to be added to both lists.
    WIRE_RECORD(DataChatMessageToClient, Group, Identifier, Message, Settings, Jersey, UserId, Username, MessageId,
                CreatedAt, isLegend)
};

struct ChatReportData
{
    Guid UserId{};
    Guid MessageId{};
    ChatGroups Group{};
    OptionalText Identifier{};
    OptionalText Message{};
    OptionalText ReportMessage{};
    DateTime CreatedAt{};

    WIRE_RECORD(ChatReportData, UserId, MessageId, Group, Identifier, Message, ReportMessage, CreatedAt)
};

} // namespace kestrova
