#pragma once

#include "net/debug/DebugCheats.h"
#include "screens/debug/DebugOption.h"

#include <QObject>

namespace kestrova {

/// The debug options that reach into the connection, the action queue and push messaging.
class ServiceOptions : public QObject
{
public:
    /// Adds the options to the console.
    ServiceOptions();

private:
    DebugCategory ConnectionOptions();
    DebugCategory PushOptions();
    /// Plays the tap on a notification that carries the links typed.
    void TapNotification() const;

    DebugCheats _cheats;
    int _pushSender = 0;
    QString _panelLink;
    QString _externalLink;
};

} // namespace kestrova
