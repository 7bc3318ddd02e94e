/*
 * Checks that the prompt reports its text when code sets it and when the player types, and that
 * Yes does not close it.
 */
#include "ui/dialogs/DialogPrompt.h"
#include "support/journey/Journey.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

using DialogPromptTest = Journey;

TEST_F(DialogPromptTest, ReportsPresetAndTypedTextAndStaysOpenAfterYes)
{
    LaunchSignedIn();
    auto* prompt = PanelService::CreateDialog<DialogPrompt>(DialogYesNoType::Accountdelete);
    QStringList changes;
    QStringList confirmed;
    prompt->IfValueChanged.Subscribe(&owner, [&](const QString& text) { changes.append(text); });
    prompt->BtnYesClicked.Subscribe(&owner, [&] { confirmed.append(prompt->IfText()); });

    prompt->SetIfText("Bo");
    TapField("iFPrompt");
    Type("z");
    Shot("prompt");
    TapField("btnYes");

    // "Bo" comes from SetIfText and "Boz" from the key typed after it, at the end of the preset
    // text.
    EXPECT_EQ(changes, QStringList({"Bo", "Boz"}));
    EXPECT_EQ(confirmed, QStringList{"Boz"});
    EXPECT_FALSE(prompt->IsClosing());
}

} // namespace kestrova
