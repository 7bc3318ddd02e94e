#include "PopupRig.h"
#include "game/squad/aftersave/PopupAfterSaveSquad.h"
#include "screens/popups/achievements/DialogDailyLoginReward.h"
#include "screens/popups/editors/DialogUsernameChanging.h"
#include "screens/popups/offers/DialogPanelJoinLegend.h"
#include "screens/popups/offers/DialogPanelViRivoWarning.h"
#include "screens/popups/offers/DialogSecondSquadLegend.h"
#include "screens/popups/offers/NewDialogViRivoEarnedBudgetasas.h"
#include "screens/popups/partners/DialogSquadSavedRedirection.h"
#include "support/journey/FakeSquadScreen.h"
#include "ui/panels/data/LeaguePanelData.h"
#include "user/state/ServerSwitches.h"

namespace kestrova {

namespace {

using OfferDialogs = PopupRig;

/// A squad screen with unsaved changes, which keeps what it is asked to do.
class HesitantSquadScreen : public FakeSquadScreen
{
public:
    // Keeps the step instead of running it, as if the question about unsaved changes were still
    // open. A test continues by calling leave.
    void OpenPanelCheckSquadDifference(std::function<void()> step) override { leave = std::move(step); }
    void ResetDefaultVirtualSquad() override { ++resets; }

    // Empty until the screen has been asked; calling it earlier would throw.
    std::function<void()> leave;
    int resets = 0;
};

} // namespace

TEST_F(OfferDialogs, ATakenTeamNameKeepsTheTextAndARetryUpdatesHome)
{
    LaunchSignedIn();
    auto* prompt = PanelService::CreateDialog<DialogUsernameChanging>();
    TapField("iFPrompt");
    Type("  ");
    // Blanks alone do not make a name, so the button stays disabled.
    EXPECT_FALSE(prompt->BtnYes()->Interactable());
    prompt->SetIfText("Kuzey Yıldızı");
    Shot("team-name");

    // Only the first attempt is refused, so the retry below succeeds with the text left in the
    // prompt.
    server.Fail(Opcodes::SetUsername, 0, devserver::Times::Once);
    TapField("btnYes");
    WithText(Tr("TXT_DIALOG_SET_TEAM_NAME_HEADER_NICK_NAME_TXT_RESULT"));
    CloseBy("btnOk");
    EXPECT_EQ(prompt->IfText(), "Kuzey Yıldızı");

    TapField("btnYes");
    WaitUntilGone<DialogUsernameChanging>();
    EXPECT_TRUE(Shows(Tr("TXT_DIALOG_TEAM_NAME_EDDIT_SUCCESSFUL")));
    CloseBy("btnOk");
    EXPECT_TRUE(Shows("Kuzey Yıldızı"));
    // The refused attempt and the retry both reached the server.
    EXPECT_EQ(server.Count(Opcodes::SetUsername), 2);
}

// A name that breaks the rules is told which one: an emoji is no fault of the first letter, wherever it stands.
TEST_F(OfferDialogs, ARefusedTeamNameIsToldTheRuleItBreaks)
{
    LaunchSignedIn();
    // Pairs a name with the one rule it must be told. " Ka " begins with a blank, yet is told
    // about its length and not about its start.
    const std::pair<const char*, const char*> cases[] = {
        {"Kartal 🦅", "TXT_DIALOG_SET_TEAM_NAME_RULE_CHARACTERS"},
        {"🦅 Kartal", "TXT_DIALOG_SET_TEAM_NAME_RULE_CHARACTERS"},
        {"Kartal/Spor", "TXT_DIALOG_SET_TEAM_NAME_RULE_CHARACTERS"},
        {"-Kartal", "TXT_DIALOG_SET_TEAM_NAME_RULE_START"},
        {" Ka ", "TXT_DIALOG_SET_TEAM_NAME_RULE_LENGTH"},
    };
    auto* prompt = PanelService::CreateDialog<DialogUsernameChanging>();
    for (const auto& [name, rule] : cases) {
        prompt->SetIfText(QString::fromUtf8(name));
        TapField("btnYes");
        WithText(Tr(rule));
        // The blank after the name matters: it picks the first case and leaves out "Kartal/Spor",
        // so one picture is taken.
        if (QString(name).startsWith("Kartal "))
            Shot("team-name-emoji");
        CloseBy("btnOk");
        EXPECT_EQ(prompt->IfText(), QString::fromUtf8(name));
    }
    // A refusal for a reason that the client cannot see states the whole rule.
    server.Fail(Opcodes::SetUsername, 1, devserver::Times::Once);
    prompt->SetIfText("Kuzey Yıldızı");
    TapField("btnYes");
    WithText(Tr("TXT_DIALOG_SET_TEAM_NAME_RULE_INCOMPATIBLE_DESCRIPTION"));
    CloseBy("btnOk");
    // Five broken names and the last one make six requests, so the server is asked even where the
    // client can name the rule.
    EXPECT_EQ(server.Count(Opcodes::SetUsername), int(std::size(cases)) + 1);
}

TEST_F(OfferDialogs, TheRedirectionLeadsToItsLeagueOnlyByOk)
{
    LaunchSignedIn();
    // The background cannot load, and the dialog must still fade in and work.
    server.FailWeb("/pictures");
    std::vector<PanelLeagueDetailProvider::Data> opened;
    Providers::CustomWithData<PanelLeagueDetailProvider::Data>(PanelTypes::LeagueDetail, [&opened](const auto& data) {
        opened.push_back(*data);
        return CreateBare<MyUI>(Stage::Instance()->LayerItem(Layer::Screens));
    });
    QObject listener;
    int completions = 0;
    PopupAfterSaveSquad::OnSquadSaveOperationCompleted.Subscribe(&listener, [&completions] { ++completions; });
    ReceiveDataJoinLeagueView league;
    league.Id = Guid::NewGuid();
    // This number comes back below as the user's ranking: whoever joins a league of 42 starts at
    // rank 42.
    league.NumberOfTeamInLeague = 42;
    const DataCustomPopupPartnerShip popup{.Title = "Pınarbaşı Ligi seni bekliyor",
                                           .Description = "Kadron hazır. Şimdi <b>binlerce</b> menajerle yarış.",
                                           .ButtonText = "Lige göz at",
                                           .BackgroundUrl = server.WebAddress() + "/pictures/backdrops/trophy-sky.svg"};

    PopupAfterSaveSquad::RedirectionRequested.Raise(popup, league);
    const QQuickItem* group = Field("canvasGroup", Next<DialogSquadSavedRedirection>("redirection"));
    // Waits until the dialog is fully visible before its button is tapped.
    Expect([group] { return group->opacity() == 1; }, "the fade");
    CloseBy("btnOk");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].id, league.Id);
    EXPECT_EQ(opened[0].leagueDetail->userRanking, 42);
    EXPECT_EQ(completions, 1);

    PopupAfterSaveSquad::RedirectionRequested.Raise(popup, league);
    CloseBy("btnClose");
    // Closing by the cross opens no league, so the single entry from the first round remains.
    EXPECT_EQ(opened.size(), 1u);
    // The save's follow-up may end here or go on with another dialog, and either shows that
    // closing did not block it.
    Expect([&] { return completions == 2 || Find<Dialog>(); }, "the toast or the joker suggestion");
}

TEST_F(OfferDialogs, TheLegendOffersWaitForTheSquadScreen)
{
    LaunchSignedIn();
    const auto store = CountOpens(PanelTypes::Joker);
    const auto fuelCard = CountOpens(PanelTypes::ViRivo);

    // With the campaign off, the button just closes the dialog and must not open the store.
    PanelService::CreateDialog<DialogSecondSquadLegend>()->DeactivateCampaign();
    Shot("second-squad");
    CloseBy("btnOk");
    EXPECT_EQ(*store, 0);
    PanelService::CreateDialog<DialogPanelJoinLegend>();
    Shot("join-legend");
    CloseBy("btnGetLegend");
    EXPECT_EQ(*store, 1);

    // From here on a squad screen with unsaved changes exists, which the campaign's offer has to
    // ask before it leads away.
    auto* squad = CreateBare<HesitantSquadScreen>(Stage::Instance()->LayerItem(Layer::Screens));
    PanelService::CreateDialog<DialogSecondSquadLegend>()->ActivateCampaignMode();
    Shot("second-squad-campaign");
    CloseBy("btnOk");
    // Neither number can be negative, so a sum of 0 proves that no panel was opened and no squad
    // was reset while the question is open.
    EXPECT_EQ(*fuelCard + squad->resets, 0);
    // Plays the player's consent; the reset and the fuel card's panel follow from it.
    squad->leave();
    Advance(100ms);
    EXPECT_EQ(*fuelCard, 1);
    EXPECT_EQ(squad->resets, 1);
}

TEST_F(OfferDialogs, TheFuelCardsDialogs)
{
    LaunchSignedIn();
    auto* steps = PanelService::CreateDialog<DialogPanelViRivoWarning>();
    steps->SetAutoClose(true);
    steps->SetLegendCampaignActive(true);
    Shot("fuel-steps");
    // Either language will do, so the check does not depend on the one the dialog shows.
    EXPECT_TRUE(Shows("Efsane üyeliğini", steps) || Shows("Legend membership", steps));
    CloseBy("btnOk");

    int confirmations = 0;
    for (const bool earned : {true, false}) {
        // The switch is set before the dialog is created, so that the arena's text is there for
        // the earned budget and absent from the warning.
        ServerSwitches::Instance()->SetIsArenaActive(earned);
        auto* result = PanelService::CreateDialog<NewDialogViRivoEarnedBudgetasas>(earned ? ViRivoType::EarnedBudget
                                                                                          : ViRivoType::Warning);
        result->SetTitle(Tr(earned ? "TXT_DIALOG_CONGRATULATIONS_TITLE" : "TXT_DIALOG_WARNING_TITLE"));
        result->SetDescription(Tr("TXT_DAILY_LOGIN_REWARD_DESCRIPTION"));
        result->SetIntegration(earned);
        result->SetExplosion(earned);
        result->BtnOkClicked.Subscribe(result, [&confirmations] { ++confirmations; });
        Shot(earned ? "fuel-earned" : "fuel-warning");
        EXPECT_EQ(Shows(Tr("TXT_FUEL_CARD_ARENA"), result), earned);
        CloseBy("btnClose");
    }
    // Both dialogs were closed with btnClose, so that button confirms just as the okay button
    // would.
    EXPECT_EQ(confirmations, 2);

    PanelService::CreateDialog<DialogDailyLoginReward>()->SetAutoClose(true);
    Shot("daily-reward");
    CloseBy("btnOk");
}

} // namespace kestrova
