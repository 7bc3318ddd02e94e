#pragma once

#include "protocol/records/SystemRecords.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// The notice of the maintenance scene, which gives it the server's entries and opens the curtain. It has no way out.
class DialogMaintenance : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    /// Rich text.
    STATE(QString, mainText, MainText, QString())

public:
    void SetEntries(const std::vector<Maintenance>& entries);

protected:
    bool ClosesWithNewHome() const override { return false; }
};

} // namespace kestrova
