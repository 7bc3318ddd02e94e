/*
 * Puts a filter in front of Qt's message handler that drops one known warning and masks secrets in
 * the rest.
 */
#include "app/QtMessages.h"

#include "core/Secrets.h"

namespace kestrova {

namespace {

QtMessageHandler passOn = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A message may arrive while the filter is being installed, before `passOn` is set.
    if (!IsQtNoise(type, message) && passOn)
        passOn(type, context, Secrets::Masked(message));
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
