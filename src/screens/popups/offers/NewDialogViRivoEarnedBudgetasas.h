#pragma once

#include "engine/controls/Controls.h"
#include "protocol/Catalogue.h"
#include "protocol/records/PartnerRecords.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

enum class ViRivoType
{
    EarnedBudget,
    Warning
};

/// The outcome of claiming budget with the fuel card.
class NewDialogViRivoEarnedBudgetasas : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnOk)
    FIELD(Button, btnClose)
    FIELD(Button, btnTournament)
    STATE(QString, title, Title, QString())
    STATE(QString, description, Description, QString())
    /// Whether it names the partner.
    STATE(bool, integration, Integration, false)
    /// Whether it celebrates.
    STATE(bool, explosion, Explosion, false)

public:
    using VariantType = ViRivoType;

    /// By the close button too.
    Event<NewDialogViRivoEarnedBudgetasas*> BtnOkClicked;

    /// The answer to a fuel-purchase check: what this week's purchases earned, or why there is nothing.
    static NewDialogViRivoEarnedBudgetasas* ShowEarnedBudget(const std::optional<ViRivoEarnedBudget>& data,
                                                             ErrorByte error);

protected:
    void Registration() override;
};

} // namespace kestrova
