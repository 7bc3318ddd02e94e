/*
 * Stands in for four analytics services by turning their calls into journal entries. Each class
 * implements one platform interface and passes its calls to AnalyticsJournal::Append under its own
 * service name, with events going through JournalEvent. Queries are answered locally, from the
 * journal's install id or from DevelopmentBuild. Apart from Launch, no call checks whether its
 * entry was written. AddDesktopAnalytics hands the classes to the service stack, and other files
 * cannot name them, as they sit in an anonymous namespace.
 */
#include "platform/desktop/analytics/DesktopAnalytics.h"

#include "core/Build.h"
#include "core/Error.h"
#include "core/FrameLoop.h"
#include "platform/NotificationPermission.h"
#include "platform/analytics/AppAnalytics.h"
#include "platform/analytics/DataStream.h"
#include "platform/analytics/EngagementService.h"
#include "platform/analytics/InstallAttribution.h"
#include "platform/desktop/analytics/AnalyticsJournal.h"

#include <nlohmann/json.hpp>

namespace kestrova {

namespace {

using AnalyticsJournal::Entry;

template <class Table>
void JournalEvent(const char* service, const QString& name, const std::optional<Table>& parameters)
{
    // A braced list whose items are all string-and-value pairs becomes a JSON object, here with
    // the keys "name" and "parameters".
    AnalyticsJournal::Append(service, "event",
                             {{"name", name.toStdString()}, {"parameters", AnalyticsJournal::ToJson(parameters)}});
}

class DesktopAppAnalytics : public AppAnalytics
{
    void LogEvent(const QString& name, const std::optional<TextTable>& parameters) override
    {
        JournalEvent("app-analytics", name, parameters);
    }
};

class DesktopInstallAttribution : public InstallAttribution
{
    static constexpr auto Name = "attribution";

    void SendEvent(const QString& name, const std::optional<TextTable>& values) override
    {
        JournalEvent(Name, name, values);
    }

    // The token is a credential, so it stays out of the journal.
    void SetUninstallToken(const QString&) override { AnalyticsJournal::Append(Name, "uninstall-token", {}); }

    QString InstallId() const override { return AnalyticsJournal::InstallId(Name); }

    std::optional<TextTable> ConversionData() const override
    {
        // Development builds give one fixed pair, af_status = Organic; release builds give
        // nullopt, so callers must cope with both.
        return DevelopmentBuild ? std::optional(TextTable{{"af_status", "Organic"}}) : std::nullopt;
    }
};

class DesktopEngagementService : public EngagementService
{
    static constexpr auto Name = "engagement";

    // A start that could not be recorded did not happen: the caller tries again.
    void Launch(const LaunchOptions& options) override
    {
        if (!AnalyticsJournal::Append(Name, "launch", {{"account", options.accountId.toStdString()}}))
            throw Error("The engagement service did not start");
    }

    void Enable(EngagementFeature feature) override
    {
        AnalyticsJournal::Append(Name, "enable", {{"feature", EnumName(feature).toStdString()}});
    }

    void CreateNotificationChannel(const NotificationChannel& channel) override
    {
        // The doubled braces matter even for one pair: {{"id", x}} is an object, while {"id", x}
        // would be an array of two strings.
        AnalyticsJournal::Append(Name, "create-channel", {{"id", channel.id.toStdString()}});
    }

    void RegisterForPush() override { AnalyticsJournal::Append(Name, "register-for-push", {}); }
    void ResetBadgeCount() override { AnalyticsJournal::Append(Name, "reset-badge", {}); }

    // With no prompt of the system's own, it always falls back to the settings.
    void PromptForPushPermission(bool) override
    {
        // The answer is posted to the frame loop instead of being raised inside this call.
        FrameLoop::Instance()->Post(this, [this] {
            NotificationPermission& permission = *NotificationPermission::Instance();
            if (DevelopmentBuild)
                Guarded([&] { permission.OpenSettings(); });
            // Outside the if, so a release build raises the response too, although it opens no
            // settings.
            PushPermissionResponded.Raise(ToText(permission.IsGranted()));
        });
    }

    void LogInUser(const TextTable& profile) override
    {
        // ToJson is overloaded for two optional table types; wrapping the profile selects the
        // TextTable one.
        AnalyticsJournal::Append(Name, "log-in", {{"profile", AnalyticsJournal::ToJson(std::optional(profile))}});
    }

    void RecordEvent(const QString& name, const std::optional<ValueTable>& properties) override
    {
        JournalEvent(Name, name, properties);
    }

    QString InstallId() const override { return AnalyticsJournal::InstallId(Name); }
    bool IsReachable() const override { return DevelopmentBuild; }
};

class DesktopDataStream : public DataStream
{
    Task<Answer> PutRecord(Destination destination, QByteArray record, QString partitionKey) override
    {
        // Parameters are taken by value, so the coroutine owns them. One record becomes a list of
        // one and is journalled as an array, just as in PutRecords.
        co_return Put("put-record", destination, {record}, partitionKey);
    }

    Task<Answer> PutRecords(Destination destination, QByteArrayList records, QString partitionKey) override
    {
        co_return Put("put-records", destination, records, partitionKey);
    }

    static Answer Put(const char* call, const Destination& destination, const QByteArrayList& records,
                      const QString& partitionKey)
    {
        // Starting from array() makes an empty batch appear as [] and not as null.
        Entry parsed = Entry::array();
        // Records must be JSON text: parse throws on anything else. As this precedes Append, one
        // malformed record among three leaves none of them in the journal.
        for (const QByteArray& record : records)
            parsed.push_back(Entry::parse(record.toStdString()));
        AnalyticsJournal::Append("data-stream", call,
                                 {{"stream", destination.streamName.toStdString()},
                                  {"partitionKey", partitionKey.toStdString()},
                                  {"records", parsed}});
        // This answer is fixed and does not reflect Append's result.
        return {.status = 200, .statusName = "OK", .json = "{}"};
    }
};

} // namespace

void AddDesktopAnalytics(ServiceStack& services)
{
    services.Add<DesktopAppAnalytics>();
    services.Add<DesktopInstallAttribution>();
    services.Add<DesktopEngagementService>();
    services.Add<DesktopDataStream>();
}

} // namespace kestrova
