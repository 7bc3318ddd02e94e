#pragma once

#include "engine/controls/Controls.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

/// The owner's menu on the standings: the league's facts, its settings, or the choice of members to remove.
class DialogLeagueDetailAssistant : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnLeagueDetails)
    FIELD(Button, btnSettings)
    FIELD(Button, btnnSelectLeagueMembers)
    FIELD(Button, btnCloseDialog)

public:
    Event<DialogLeagueDetailAssistant*> BtnLeagueDetailsClicked;
    Event<DialogLeagueDetailAssistant*> BtnSettingsClicked;
    Event<DialogLeagueDetailAssistant*> BtnSelectLeagueMembersClicked;

protected:
    void Registration() override;

private:
    void Choose(Event<DialogLeagueDetailAssistant*>& choice);
};

} // namespace kestrova
