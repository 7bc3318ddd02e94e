#pragma once

#include "protocol/records/StoreRecords.h"
#include "ui/dialogs/DialogOkay.h"

namespace kestrova {

/// The store's single jokers and its triple pack, to buy without leaving the squad screen.
class DialogCreateTeamJokerProducts : public DialogOkay
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, contentParent)
    FIELD(Button, infoButton)
    STATE(bool, empty, Empty, true)
    /// A new joker brings the saved squad back, which the user should know before he buys.
    STATE(bool, hasEdits, HasEdits, false)

public:
    static DialogCreateTeamJokerProducts& Show();

    /// Shows the catalogue as it is held, and asks for a fresh one for the next time.
    void Init();

    /// The single jokers' lines, and those of the triple pack that are about something else.
    static DataStoreInfoPopup MergeInfoLines(const DataProductsCategory& single, const DataProductsCategory& triple);

protected:
    void Registration() override;

private:
    void CreateItems(const DataProductsCategory& category, std::size_t places);

    std::optional<DataStoreInfoPopup> _dataStoreInfoPopup;
};

} // namespace kestrova
