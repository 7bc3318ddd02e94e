/*
 * Checks that Qt's own messages are masked before they are passed on, by recording what reaches a
 * handler set beneath the app's, and that the noise filter picks out only certain warnings.
 */
#include "app/QtMessages.h"

#include "core/Secrets.h"

#include <gtest/gtest.h>

namespace kestrova {

namespace {

QStringList passedOn;

void Hold(QtMsgType, const QMessageLogContext&, const QString& message)
{
    passedOn << message;
}

} // namespace

// Qt writes its messages to standard error in every build, so they are masked as the log is.
TEST(QtMessages, WhatQtSaysIsMaskedOfTheSecretsKnown)
{
    const Secrets::Store secrets;
    // The list outlives a test, so a repeated run would otherwise still hold the last one's
    // message.
    passedOn.clear();
    Secrets::Keep("derya@example.test");
    // Hold must go in before LeaveOutQtNoise: installed after it, Hold would replace that handler
    // and record the text unmasked.
    const QtMessageHandler earlier = qInstallMessageHandler(Hold);
    LeaveOutQtNoise();
    qWarning("Cannot open derya@example.test");
    qInstallMessageHandler(earlier);
    EXPECT_EQ(passedOn, QStringList{"Cannot open ***"});
}

TEST(QtMessages, OnlyTheWebEnginesTypeWarningsAreLeftOut)
{
    const auto warning = [](const char* type) {
        return QString("%1 is neither a QObject, nor default- and copy-constructible. You should not use it as a QML "
                       "type.")
            .arg(type);
    };
    // The last three rows each break one condition: the severity, the type's name, then the
    // wording.
    const struct
    {
        QtMsgType type;
        QString message;
        bool noise;
    } cases[] = {
        {QtWarningMsg, warning("QWebEngineCertificateError"), true},
        {QtWarningMsg, warning("QWebEngineFullScreenRequest"), true},
        {QtWarningMsg, warning("QWebEngineLoadingInfo"), true},
        {QtCriticalMsg, warning("QWebEngineLoadingInfo"), false},
        {QtWarningMsg, warning("KestrovaRecord"), false},
        {QtWarningMsg, "QWebEngineView: the page failed to load", false},
    };
    for (const auto& [type, message, noise] : cases)
        EXPECT_EQ(IsQtNoise(type, message), noise) << message.toStdString();
}

} // namespace kestrova
