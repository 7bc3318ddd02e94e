// What the client is measured against: an empty Qt Quick window with one text, up to its first frame. With `--redraw`
// it goes on to repaint the whole window frame after frame, and gives the 99th percentile of a frame's main-thread CPU.

#include "bench/Readings.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <algorithm>
#include <vector>

using namespace kestrova::bench;

namespace {

/// Changes the colour that fills the window on every frame shown, and reports once enough frames have been timed.
void RedrawWholeWindow(QQuickWindow& window)
{
    constexpr int Settling = 30;
    constexpr int Frames = 300;

    auto times = std::make_shared<std::vector<double>>();
    auto last = std::make_shared<double>(ThreadCpuMs());
    // Queued, as the client's own scenarios take their frames, so that the change is not made amid drawing.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window, times, last] {
            const double now = ThreadCpuMs();
            times->push_back(now - std::exchange(*last, now));
            if (times->size() == Settling + Frames) {
                std::sort(times->begin() + Settling, times->end());
                Report("frame", (*times)[Settling + Frames * 99 / 100 - 1]);
                std::_Exit(EXIT_SUCCESS);
            }
            window.setProperty("shade", 1 - window.property("shade").toReal());
        },
        Qt::QueuedConnection);
    window.update();
}

} // namespace

int main(int argc, char** argv)
{
    // As in the client, so that drawing counts towards the main thread in both.
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    const bool redraw = QGuiApplication::arguments().contains("--redraw");
    QQmlApplicationEngine engine;
    // The fill that is repainted covers the window, and only the redrawing baseline has one.
    const QByteArray fill = redraw ? "Rectangle { anchors.fill: parent; color: Qt.rgba(shade, shade, shade, 1) }" : "";
    engine.loadData("import QtQuick\nWindow { property real shade: 1; width: 540; height: 1170; visible: true; " +
                    fill + " Text { text: 'Kestrova' } }");
    if (engine.rootObjects().isEmpty())
        return EXIT_FAILURE;

    auto& window = *qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window, redraw] {
            if (redraw)
                return RedrawWholeWindow(window);
            Report("first_frame_at", WallMs());
            Report("cpu", ThreadCpuMs());
            Report("memory", PeakResidentMiB());
            std::_Exit(EXIT_SUCCESS);
        },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
