#include "app/QtMessages.h"

namespace kestrova {

namespace {

QtMessageHandler passOn = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!IsQtNoise(type, message) && passOn)
        passOn(type, context, message);
}

} // namespace

bool IsQtNoise(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg && message.startsWith("QWebEngine") &&
           message.endsWith("You should not use it as a QML type.");
}

void LeaveOutQtNoise()
{
    passOn = qInstallMessageHandler(Filter);
}

} // namespace kestrova
