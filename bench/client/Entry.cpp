// Starts the scenario named by KESTROVA_SCENARIO as the client's event loop begins, and ends the program with it.

#include "bench/client/Scenarios.h"

#include <QCoreApplication>

namespace kestrova::bench {

namespace {

Task<> RunScenario()
{
    const std::map<QString, Task<> (*)()> scenarios{
        {"consent", GiveConsent},  {"sign-in", SignInAsDemo}, {"save-squad", SaveSquad},
        {"start", MeasureStart},   {"opens", MeasureOpens},   {"growth", MeasureGrowth},
        {"scroll", MeasureScroll}, {"idle", MeasureIdle},     {"live-widget", FollowLiveMatch}};
    try {
        co_await scenarios.at(qEnvironmentVariable("KESTROVA_SCENARIO"))();
        QCoreApplication::exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        QCoreApplication::exit(EXIT_FAILURE);
    }
}

void ScheduleScenario()
{
    QMetaObject::invokeMethod(
        qApp, [] { RunScenario(); }, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ScheduleScenario)

} // namespace kestrova::bench
