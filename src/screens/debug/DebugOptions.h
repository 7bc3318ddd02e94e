#pragma once

#include "screens/debug/DebugOption.h"

#include <QObject>

namespace kestrova {

/// The app's own debug options. Its settings live in the local preferences, where those they concern read them.
class DebugOptions : public QObject
{
public:
    /// Adds the options to the console.
    DebugOptions();

private:
    DebugCategory LocalPrefsOptions();
    DebugCategory GameOptions();
    DebugCategory ServerOptions();

    void GetLocalPrefs() const;
    void RestartGame() const;
    void SetServerType(int type);
    QString ServerIP() const;
    void SetServerIP(const QString& address);

    /// The preference that GetLocalPrefs prints.
    QString _key;
    /// What the address box shows in place of the stored address.
    std::optional<QString> _serverIP;
    QString _scene;
};

} // namespace kestrova
