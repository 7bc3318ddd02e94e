#include "app/QtMessages.h"

#include <gtest/gtest.h>

namespace kestrova {

TEST(QtMessages, OnlyTheWebEnginesTypeWarningsAreLeftOut)
{
    const auto warning = [](const char* type) {
        return QString("%1 is neither a QObject, nor default- and copy-constructible. You should not use it as a QML "
                       "type.")
            .arg(type);
    };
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
