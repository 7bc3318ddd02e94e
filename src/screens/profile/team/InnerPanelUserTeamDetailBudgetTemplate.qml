import QtQuick
import Kestrova.Ui
import Kestrova.Screens.Profile

// This week's budget, source by source, with the total at the foot.
InnerPanelUserTeamDetailBudget {
    id: root

    btnDetails: card.details
    btnDetailsSelf: card.self
    txtBudget: base.amount
    txtHardFollowUp: daily.amount
    txtStadiumBonus: stadium.amount
    txtWatchWin: adverts.amount
    txtFanLeague: fans.amount
    txtTotalBudget: total.amount
    txtPartnerCard: partner.amount
    txtPartnerCardRegisteration: partnerSignUp.amount
    txtFootballSeer: seer.amount
    txtFootballSeerWomanLeague: women.amount
    txtDailyQuestion: question.amount
    txtDailyQuesitonAd: questionAd.amount
    txtGiftReward: gift.amount
    txtGiftDiscord: discord.amount
    txtGiftTelegram: telegram.amount
    txtJoker: joker.amount
    txtSocialMedia: social.amount
    txtStarHunter: cards.amount
    txtSurvey: survey.amount
    txtDailyLoginAd: dailyAd.amount
    implicitHeight: card.implicitHeight

    ProfileCard {
        id: card
        width: root.width
        titleKey: "TXT_PANEL_PROFILE_CARD_BUDGET"

        BudgetRow { id: base; titleKey: "TXT_PANEL_PROFILE_BUDGET_BASE" }
        BudgetRow { id: daily; titleKey: "TXT_PANEL_PROFILE_BUDGET_DAILY" }
        BudgetRow { id: dailyAd; titleKey: "TXT_PANEL_PROFILE_BUDGET_DAILY_AD" }
        BudgetRow { id: stadium; titleKey: "TXT_PANEL_PROFILE_BUDGET_STADIUM" }
        BudgetRow { id: adverts; titleKey: "TXT_PANEL_PROFILE_BUDGET_ADVERTS" }
        BudgetRow { id: fans; titleKey: "TXT_PANEL_PROFILE_BUDGET_FAN_LEAGUE" }
        BudgetRow { id: seer; titleKey: "TXT_PANEL_PROFILE_BUDGET_PREDICTIONS" }
        BudgetRow { id: women; titleKey: "TXT_PANEL_PROFILE_BUDGET_WOMEN_LEAGUE" }
        BudgetRow { id: question; titleKey: "TXT_PANEL_PROFILE_BUDGET_QUESTION" }
        BudgetRow { id: questionAd; titleKey: "TXT_PANEL_PROFILE_BUDGET_QUESTION_AD" }
        BudgetRow { id: partner; titleKey: "TXT_PANEL_PROFILE_BUDGET_PARTNER" }
        BudgetRow { id: partnerSignUp; titleKey: "TXT_PANEL_PROFILE_BUDGET_PARTNER_SIGN_UP" }
        BudgetRow { id: gift; titleKey: "TXT_PANEL_PROFILE_BUDGET_GIFTS" }
        BudgetRow { id: discord; titleKey: "TXT_PANEL_PROFILE_BUDGET_DISCORD" }
        BudgetRow { id: telegram; titleKey: "TXT_PANEL_PROFILE_BUDGET_TELEGRAM" }
        BudgetRow { id: joker; titleKey: "TXT_PANEL_PROFILE_BUDGET_JOKERS" }
        BudgetRow { id: social; titleKey: "TXT_PANEL_PROFILE_BUDGET_SOCIAL" }
        BudgetRow { id: cards; titleKey: "TXT_PANEL_PROFILE_BUDGET_QUIZ" }
        BudgetRow { id: survey; titleKey: "TXT_PANEL_PROFILE_BUDGET_SURVEY" }
        Divider {}
        BudgetRow { id: total; titleKey: "TXT_PANEL_PROFILE_BUDGET_TOTAL"; ink: Theme.action }
    }
}
