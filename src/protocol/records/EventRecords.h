/*
 * Describes a side event's state, texts, target panel and time span as plain data with defaults.
 */
#pragma once

#include "protocol/Enumerations.h"
#include "protocol/PanelTypes.h"
#include "protocol/Record.h"

namespace kestrova {

// The card of a side event; no message carries it.
struct DataEvent
{
    EventType Event{};
    bool IsCompleted{};
    bool IsActive{};
    std::optional<DateTime> EndDate{};
    OptionalText ImgUrl{};
    OptionalText Title = QString();
    OptionalText Description = QString();
    OptionalText ExternalUrl = QString();
    // Starts with a value, PanelTypes::Default, so a reader must tell that apart from nullopt.
    std::optional<PanelTypes> PanelType = PanelTypes::Default;
    std::optional<DateTime> StartDate{};
    OptionalText SoonTitle = QString();
    OptionalText SoonDescription = QString();
    int ViewTypes{};
    // The start and end are held twice, here as integers and above as DateTime. Nothing in the
    // record keeps the two forms in step, so code that sets one must see to the other.
    std::optional<std::int64_t> StartDateTime{};
    std::optional<std::int64_t> EndDateTime{};

    WIRE_RECORD(DataEvent, Event, IsCompleted, IsActive, EndDate, ImgUrl, Title, Description, ExternalUrl, PanelType,
                StartDate, SoonTitle, SoonDescription, ViewTypes, StartDateTime, EndDateTime)
};

} // namespace kestrova
