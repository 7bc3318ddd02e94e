#include "screens/popups/offers/NewDialogViRivoEarnedBudgetasas.h"

#include "foundation/reference/EnvironmentBuilder.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"

namespace kestrova {

void NewDialogViRivoEarnedBudgetasas::Registration()
{
    Dialog::Registration();
    btnOk->Clicked.Subscribe(this, [this] {
        BtnOkClicked.Raise(this);
        CloseIfAutomatic();
    });
    btnClose->Clicked.Subscribe(this, [this] {
        BtnOkClicked.Raise(this);
        DeActivate();
    });
    btnTournament->Clicked.Subscribe(this, [this] {
        PanelService::OpenPanel(PanelTypes::ArenaRanking);
        DeActivate();
    });
    btnTournament->SetActive(UserManager::Instance()->IsArenaActive());
    EnvironmentVariable::Construction()->SetArena();
}

} // namespace kestrova
