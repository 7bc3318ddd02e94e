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

/// Lets the player choose between how to play and the rules. A HowToAndRulesFrame in the template (a subclass's too)
/// hands it the buttons.
class DialogHowToAndRules : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FRAME_FIELD(Button, btnHowToPlay)
    FRAME_FIELD(Button, btnRules)
    FRAME_FIELD(Button, btnClose)

public:
    using VariantType = DialogHowToAndRulesType;

    Event<> BtnHowToPlayClicked;
    Event<> BtnRulesClicked;

protected:
    void Initialize() override;
    void Registration() override;

private:
    friend class HowToAndRulesParts;
};

/// What a HowToAndRulesFrame hands its DialogHowToAndRules.
class HowToAndRulesParts : public DialogPart
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, howToPlay)
    FIELD(Button, rules)
    FIELD(Button, close)

protected:
    void HandTo(Dialog& dialog) override;
};

} // namespace kestrova
