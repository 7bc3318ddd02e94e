#pragma once

#include "platform/analytics/EventTables.h"

// The outlets for an event that goes to one service only. None of them fails: the outcome is a line of the log.
namespace kestrova {

/// The outlet to the engagement service.
struct CleverTapObserver
{
    static constexpr auto Tag = "_CT";
    static void SendEvent(const QString& eventName);
    static void SendEvent(const QString& eventName, const ValueTable& table);
};

/// The outlet to the install-attribution service.
struct AppsFlyerObserver
{
    static constexpr auto Tag = "_AF";
    static void SendEvent(const QString& eventName);
    static void SendEvent(const QString& eventName, const TextTable& table);
};

/// The outlet to the app-analytics service.
struct FirebaseObserver
{
    static constexpr auto Tag = "_FB";
    static void SendEvent(const QString& eventName);
    static void SendEvent(const QString& eventName, const TextTable& table);
};

} // namespace kestrova
