#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/BudgetRecords.h"
#include "screens/profile/ProfileDetailsCard.h"

namespace kestrova {

/// The own profile's card of this week's budget by source. It follows the session's budgets while it is open and
/// leads to the missions, where budget is earned.
class InnerPanelUserTeamDetailBudget : public ProfileDetailsCard
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtBudget)
    FIELD(Label, txtHardFollowUp)
    FIELD(Label, txtStadiumBonus)
    FIELD(Label, txtWatchWin)
    FIELD(Label, txtFanLeague)
    FIELD(Label, txtTotalBudget)
    FIELD(Label, txtPartnerCard)
    FIELD(Label, txtPartnerCardRegisteration)
    FIELD(Label, txtFootballSeer)
    FIELD(Label, txtFootballSeerWomanLeague)
    FIELD(Label, txtDailyQuestion)
    FIELD(Label, txtDailyQuesitonAd)
    FIELD(Label, txtGiftReward)
    FIELD(Label, txtGiftDiscord)
    FIELD(Label, txtGiftTelegram)
    FIELD(Label, txtJoker)
    FIELD(Label, txtSocialMedia)
    FIELD(Label, txtStarHunter)
    FIELD(Label, txtSurvey)
    FIELD(Label, txtDailyLoginAd)

public:
    void SetData(const DataUserTeamDetailBudget& data);

protected:
    void Registration() override;
    void AfterInitialize() override;
    void OnBtnDetailsClicked() override;

private:
    static void Show(Label* label, quint32 amount);
};

} // namespace kestrova
