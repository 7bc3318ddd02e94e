// What the client is measured against: an empty Qt Quick window with one text, up to its first frame.

#include "bench/Readings.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

using namespace kestrova::bench;

int main(int argc, char** argv)
{
    // As in the client, so that drawing counts towards the main thread in both.
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 540; height: 1170; visible: true; Text { text: 'Kestrova' } }");
    if (engine.rootObjects().isEmpty())
        return EXIT_FAILURE;

    QObject::connect(qobject_cast<QQuickWindow*>(engine.rootObjects().first()), &QQuickWindow::frameSwapped, [] {
        Report("first_frame_at", WallMs());
        Report("cpu", ThreadCpuMs());
        Report("memory", PeakResidentMiB());
        std::_Exit(EXIT_SUCCESS);
    });
    return QGuiApplication::exec();
}
