#pragma once

#include <QString>
#include <QtGlobal>

namespace kestrova {

/// A warning of Qt's own that says nothing about this program: loading the web engine's module, this Qt says of
/// three of the engine's value types that they should not be QML types. No template of ours uses them.
bool IsQtNoise(QtMsgType type, const QString& message);

/// Leaves that noise out of the output, in front of whatever handled Qt's messages before.
void LeaveOutQtNoise();

} // namespace kestrova
