#pragma once

#include "engine/controls/Button.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

enum class DialogHowToAndRulesType
{
    Default,
    League,
    Joker
};

/// Lets the player choose between how to play and the rules. A subclass's template uses the HowToAndRulesFrame too.
class DialogHowToAndRules : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    OPTIONAL_FIELD(Button, btnHowToPlay)
    OPTIONAL_FIELD(Button, btnRules)
    OPTIONAL_FIELD(Button, btnClose)

public:
    using VariantType = DialogHowToAndRulesType;

    Event<> BtnHowToPlayClicked;
    Event<> BtnRulesClicked;

protected:
    void Initialize() override;
    void Registration() override;
};

} // namespace kestrova
