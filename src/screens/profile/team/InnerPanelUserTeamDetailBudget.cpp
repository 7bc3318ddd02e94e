/*
 * One server answer fills all the labels, and signals from the session then keep the total, the ad
 * amount and the women's league amount current. The card belongs to the own profile only and
 * removes itself elsewhere before asking for anything.
 */
#include "screens/profile/team/InnerPanelUserTeamDetailBudget.h"

#include "foundation/formatting/Formatting.h"
#include "game/squad/BudgetService.h"
#include "net/ServerManager.h"
#include "screens/profile/PanelProfile.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"

namespace kestrova {

void InnerPanelUserTeamDetailBudget::Registration()
{
    ProfileDetailsCard::Registration();
    // Every answer of this message redraws the card, whoever asked for it.
    ServerManager::Instance()->RegisterHandler<Opcodes::GetWeeklyBudgetDetails>(
        this, [this](const std::optional<DataUserTeamDetailBudget>& data, ErrorByte error) {
            // A refused or empty answer leaves the labels as they are.
            if (!error && data)
                SetData(*data);
        });
    // The total is written from here and from SetData; whichever comes last stands.
    BudgetService::Instance()->onMaxBudgetChanged.Subscribe(
        this, [this](qint64 budget) { Show(txtTotalBudget, quint32(budget)); });
    UserManager& user = *UserManager::Instance();
    user.AdWatchBudgetChanged.Subscribe(this, [this](quint32 amount) { Show(txtWatchWin, amount); });
    user.WLBudgetChanged.Subscribe(this, [this](quint32 amount) { Show(txtFootballSeerWomanLeague, amount); });
}

void InnerPanelUserTeamDetailBudget::OnBtnDetailsClicked()
{
    PanelService::OpenPanel(PanelTypes::Missions);
}

void InnerPanelUserTeamDetailBudget::AfterInitialize()
{
    ProfileDetailsCard::AfterInitialize();
    // The return matters as much as the removal: it keeps the request from being sent for another
    // user's profile.
    if (!Profile().IsMine())
        return Destroy();
    ServerManager::Instance()->Send<Opcodes::GetWeeklyBudgetDetails>(UserManager::Instance()->CurrentWeekId(),
                                                                     {.whenAllowed = true});
}

void InnerPanelUserTeamDetailBudget::SetData(const DataUserTeamDetailBudget& data)
{
    Show(txtBudget, data.BaseBudget);
    // Label and field names do not always match: DailyReward belongs to txtHardFollowUp and,
    // further down, MiniCardGame to txtStarHunter. Take the pairs from this list, not from the
    // names.
    Show(txtHardFollowUp, data.DailyReward);
    Show(txtStadiumBonus, data.Stadium);
    Show(txtWatchWin, data.WatchAd);
    // The session takes over the answer's amount. Should this raise AdWatchBudgetChanged, the
    // subscription writes the same amount to the same label again.
    UserManager::Instance()->SetAdWatchBudget(data.WatchAd);
    Show(txtFanLeague, data.FanLeague);
    Show(txtTotalBudget, data.TotalBudget);
    Show(txtPartnerCard, data.ViRivo);
    Show(txtPartnerCardRegisteration, data.ViRivoRegistration);
    Show(txtFootballSeer, data.FootballSeer);
    // WLBudgetChanged writes to this label too, but unlike the ad amount this value is not handed
    // back to the session.
    Show(txtFootballSeerWomanLeague, data.WomenLeague);
    Show(txtDailyQuestion, data.DailyQuestionCorrectAnswer);
    Show(txtDailyQuesitonAd, data.DailyQuestionAd);
    Show(txtGiftReward, data.GiftReward);
    Show(txtGiftDiscord, data.Discord);
    Show(txtGiftTelegram, data.Telegram);
    Show(txtJoker, data.Joker);
    Show(txtSocialMedia, data.SocialMedia);
    Show(txtStarHunter, data.MiniCardGame);
    Show(txtSurvey, data.Survey);
    Show(txtDailyLoginAd, data.DailyLoginAd);
}

// Answers and signals share this one format, so an amount looks the same whichever way it arrives.
void InnerPanelUserTeamDetailBudget::Show(Label* label, quint32 amount)
{
    label->SetText(FormatPrice(amount, true));
}

} // namespace kestrova
