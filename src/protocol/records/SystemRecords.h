#pragma once

#include "protocol/Enumerations.h"
#include "protocol/Record.h"

namespace kestrova {

// The device facts that are reported once per session.
struct SystemInfoData
{
    SystemBatteryStatus batteryStatus{};
    OptionalText deviceModel{};
    OptionalText deviceUniqueldentifier{};
    int graphicsMemorySize{}; // MB
    OptionalText operatingSystem{};
    int processorCount{};
    int processorFrequency{}; // MHz
    bool supportVibration{};
    int memorySize{}; // whole GB

    WIRE_RECORD(SystemInfoData, batteryStatus, deviceModel, deviceUniqueldentifier, graphicsMemorySize, operatingSystem,
                processorCount, processorFrequency, supportVibration, memorySize)
};

// The newest version in each store, as dotted numbers.
struct VersionControlData
{
    OptionalText Android{};
    OptionalText Ios{};

    WIRE_RECORD(VersionControlData, Android, Ios)
};

// A maintenance notice in one language.
struct Maintenance
{
    AvailableLanguages languages{};
    OptionalText Title{};
    OptionalText Description{};
    DateTime EndDate{};

    WIRE_RECORD(Maintenance, languages, Title, Description, EndDate)
};

// Announces maintenance, with one notice per language.
struct DataServerByVersion
{
    bool Status{};
    OptionalList<Maintenance> MaintenanceDetails{};

    WIRE_RECORD(DataServerByVersion, Status, MaintenanceDetails)
};

// The name of an analytics event that the server asks the client to report.
struct DataEventResponse
{
    OptionalText Event{};

    WIRE_RECORD(DataEventResponse, Event)
};

} // namespace kestrova
