#pragma once

#include <QLocalServer>
#include <QSize>

namespace kestrova {

/// Ties a running Client to the desktop: its window, focus and minimising, the request to end, and the links that
/// later starts of the program pass on.
class DesktopShell : public QObject
{
public:
    /// The largest phone shape that the screen has room for.
    static QSize WindowSize();
    /// Hands `link` to the client that already runs on this data folder; false if there is none.
    static bool PassToRunningClient(const QString& dataFolder, const QString& link);

    explicit DesktopShell(const QString& dataFolder);

private:
    void ShowWindow();
    void QuitOnSignals();
    void ReceiveLink();

    QLocalServer _links;
};

} // namespace kestrova
