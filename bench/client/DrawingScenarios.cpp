#include "bench/Readings.h"
#include "bench/client/Driving.h"
#include "bench/client/Scenarios.h"
#include "bench/client/Screens.h"
#include "game/squad/FootballerFilter.h"
#include "screens/footballer_list/PanelPlayerSelection.h"
#include "screens/footballer_list/paging/FootballerListRequests.h"

#include <QPixmap>
#include <QQuickWindow>
#include <QScreen>

namespace kestrova::bench {

namespace {

QQuickItem& FlickableOf(const RecyclingList& list)
{
    return Require(list.Content()->parentItem(), "The list's flickable");
}

/// Flings the list up and down, short of its ends, and gives the 99th percentile of the time from frame to frame.
Task<double> Fling(RecyclingList* list)
{
    constexpr int Frames = 300;
    constexpr int FramesPerFling = 20;
    constexpr double Speed = 5000;
    constexpr double Margin = 2000;

    std::vector<double> times;
    list->SetNormalizedPosition(0.5);
    co_await Draw();
    double direction = -1;
    QQuickItem& flickable = FlickableOf(*list);
    for (int frame = 0; frame < Frames; ++frame) {
        const double room = direction < 0 ? list->MaxPosition() - list->ScrollPosition() : list->ScrollPosition();
        if (room < Margin)
            direction = -direction;
        // On a slow machine a fling can come to rest between two pushes, and a list at rest draws no frame.
        if (room < Margin || frame % FramesPerFling == 0 || !flickable.property("moving").toBool())
            QMetaObject::invokeMethod(&flickable, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, direction * Speed));
        const double before = ThreadCpuMs();
        co_await WithTimeout(FrameShown(), 10s);
        times.push_back(ThreadCpuMs() - before);
    }
    list->StopMovement();
    std::ranges::sort(times);
    co_return times[Frames * 99 / 100 - 1];
}

/// What the X server shows, which costs the client no frame of its own.
QImage OnScreen()
{
    const QQuickWindow* window = Stage::Instance()->Window();
    return window->screen()->grabWindow(window->winId()).toImage();
}

} // namespace

Task<> MeasureScroll()
{
    constexpr int LongList = 5000;

    co_await HomeUsable();
    const Screen screen = ScreenOf(PanelTypes::FootballerSelect);
    co_await Approach(screen);
    auto& panel = Require(qobject_cast<PanelPlayerSelection*>(co_await Open(screen)), "The footballer list");
    auto* list = qobject_cast<RecyclingList*>(panel.GetScrollRect().first());

    // The season has too few footballers, so the long list repeats the first page.
    SendDataGetPlayerListParams request = FootballerFilter::SendingData();
    request.page = 1;
    const auto page = Require(co_await FootballerListRequests::Instance()->Ask(request, false), "The first page");
    Require(page.size() == 50 ? &page : nullptr, "A full page");

    co_await Fling(list); // Makes the cells and fetches the pictures, which would count against the short list.
    Report("short", co_await Fling(list));
    while (list->Count() < LongList)
        panel.DrawPlayerSelection(page);
    Report("long", co_await Fling(list));
}

Task<> MeasureIdle()
{
    constexpr Seconds Settling = 3s;
    constexpr Seconds Watching = 5s;

    co_await HomeUsable();
    co_await Open({PanelTypes::CreateTeam});
    co_await Delay(Settling);

    int unchanged = 0;
    QImage shown = OnScreen();
    const QObject watcher;
    QObject::connect(Stage::Instance()->Window(), &QQuickWindow::frameSwapped, &watcher, [&] {
        const QImage before = std::exchange(shown, OnScreen());
        unchanged += before == shown;
    });
    co_await Delay(Watching);
    Report("unchanged_per_second", unchanged / Watching.count());
}

} // namespace kestrova::bench
