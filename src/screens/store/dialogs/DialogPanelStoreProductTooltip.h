#pragma once

#include "ui/dialogs/DialogOkay.h"

#include <QColor>

namespace kestrova {

/// A fan of product icons under a coloured title.
class DialogPanelStoreProductTooltip : public DialogOkay
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, iconsParent)
    STATE(QColor, titleColor, TitleColor, Qt::white)

public:
    static constexpr double Z_ANGLE = 15;

    void AddIconUrls(const QString& url) { _urls.append(url); }
    void ShowAsync();

    QString HexColor;

private:
    QStringList _urls;
};

} // namespace kestrova
