#pragma once

#include "protocol/records/StoreRecords.h"
#include "ui/dialogs/DialogOkay.h"

namespace kestrova {

/// Lists what a legend membership holds.
class DialogLegendInfo : public DialogOkay
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, linesParent)

public:
    void SetInfoPopupData(const DataStoreInfoPopup& popup);
};

} // namespace kestrova
