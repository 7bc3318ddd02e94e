#include "devserver/Ids.h"
#include "devserver/World.h"
#include "devserver/front/StoreControls.h"
#include "devserver/leagues/LeagueStore.h"
#include "engine/controls/InputField.h"
#include "engine/controls/RecyclingList.h"
#include "engine/controls/Toggle.h"
#include "foundation/language/Language.h"
#include "foundation/storage/LocalPrefs.h"
#include "foundation/storage/PlayerPrefConstants.h"
#include "foundation/views/UIManager.h"
#include "game/squad/JokerService.h"
#include "protocol/records/AccountRecords.h"
#include "protocol/records/LeagueRecords.h"
#include "screens/customisation/Showcase.h"
#include "screens/customisation/strip/ChoiceScrollers.h"
#include "screens/fan_league/chooser/InnerPanelFanLeagueSelectedTeam.h"
#include "screens/fan_league/chooser/ViewEventsFanLeagueSelectedTeam.h"
#include "screens/leagues/create/PanelCreateLeague.h"
#include "screens/leagues/detail/PanelLeagueDetail.h"
#include "screens/leagues/join/PanelJoinLeague.h"
#include "screens/leagues/join/ViewJoinLeague.h"
#include "screens/missions/PanelMissions.h"
#include "screens/missions/ViewMissionsBase.h"
#include "screens/onboarding/phone/PanelGsmotpNew.h"
#include "screens/partner_card/PanelPartnerCard.h"
#include "screens/partner_card/PanelPartnerCardOTP.h"
#include "screens/popups/editors/DialogUsernameChanging.h"
#include "screens/popups/offers/NewDialogViRivoEarnedBudgetasas.h"
#include "screens/predictions/card/ViewEventsAnimationFootballSeerMan.h"
#include "screens/profile/account/InnerPanelMyProfile.h"
#include "screens/profile/account/PanelPermissions.h"
#include "screens/quiz/PanelQuiz.h"
#include "screens/settings/coupons/DialogEnterPromoCode.h"
#include "screens/settings/linking/PanelGSMLinkYourAccountOTP.h"
#include "screens/settings/verification/PanelGSMVerifyOTP.h"
#include "screens/store/PanelStore.h"
#include "screens/store/dialogs/DialogRefCodeGiftJoker.h"
#include "screens/store/items/PackStoreItems.h"
#include "screens/store/jokerbox/PanelJokerBox.h"
#include "support/journey/Journey.h"
#include "support/platform/Journal.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/dialogs/DialogPrompt.h"
#include "ui/dialogs/DialogYesNo.h"
#include "ui/panels/data/AccountPanelData.h"
#include "ui/panels/data/LeaguePanelData.h"
#include "ui/panels/data/RewardPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/widgets/verification/CodeEntry.h"
#include "user/details/ArmaData.h"
#include "user/state/UserBudget.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"
#include "user/state/UserTribune.h"

#include <gtest/gtest-spi.h>

namespace kestrova {
namespace {

constexpr auto RefusedPlate = "34KMN123";
constexpr auto RefusalMessage = "Bu kodun süresi doldu.";
constexpr auto NewName = "Ilgaz";

class Refusals;

/// A message whose answer says no without an error: how to reach the screen that asked, how the server says no, and
/// what the screen must then show, and must not.
struct Refusal
{
    const char* message;
    std::function<void(Refusals&)> open;
    std::function<void(Refusals&)> sayNo;
    QString shown;
    QString notShown;
    /// What else must still hold afterwards, such as state that a success would have changed.
    std::function<void(Refusals&)> holds = [](Refusals&) {};
    /// Requests that a success sends on its own, and a refusal must not.
    std::vector<Opcodes> notSent;
    /// What the server knows of the player before the sign-in.
    std::function<void(Refusals&)> prepare = [](Refusals&) {};
    /// Plays a new guest rather than the demo player.
    bool guest = false;
};

// A failed row is named by its message.
void PrintTo(const Refusal& row, std::ostream* out)
{
    *out << row.message;
}

class Refusals : public Journey, public testing::WithParamInterface<Refusal>
{
public:
    void Open(PanelTypes type)
    {
        PanelService::OpenPanel(type);
        Settle();
    }

    template <class Data>
    void Open(PanelTypes type, Data data)
    {
        PanelService::OpenPanel(type, std::move(data));
        Settle();
    }

    static UserAccountDetails& Account() { return UserProfile::Instance()->AccountDetails(); }

    /// The visible field of that name as the control that it is. Its absence fails the row, not the rows after it.
    template <class Control>
    Control& FieldAs(const char* name, QQuickItem* root = nullptr)
    {
        return Require(qobject_cast<Control*>(Field(name, root)), name);
    }

    /// Whether a league's settings screen said that the league was changed or deleted.
    bool leagueChanged = false;
    /// The crest worn before a save.
    std::optional<ArmaData> crestBefore;
    /// What a switch showed before the player changed it.
    bool keptChoice = false;

    /// Whether the analytics fan-out has reported an event of this name.
    static bool Reported(const std::string& name)
    {
        return std::ranges::any_of(Journal("app-analytics"),
                                   [&](const nlohmann::ordered_json& entry) { return entry["name"] == name; });
    }
};

const Guid RefusedLeague = devserver::IdOf(devserver::IdKind::League, 12);

void OpenRefusingCampaign(Refusals& rig)
{
    rig.Open(PanelTypes::Missions);
    rig.WaitFor<ViewMissionsCustomBase>();
}

// The card hears the answer to its own send only.
void SendCampaignCode(Refusals& rig)
{
    rig.FieldAs<Button>("btnSendCode", rig.WaitFor<ViewMissionsCustomBase>()).Click();
}

// The server's no, with no error byte beside it.
template <Opcodes Opcode>
std::function<void(Refusals&)> SayNo(AnswerOf<Opcode> answer = AnswerOf<Opcode>(false))
{
    return [answer](Refusals& rig) { rig.server.Push<Opcode>(answer); };
}

// The same for a screen that awaits the answer to its own request: the server answers no to what `ask` sends.
template <Opcodes Opcode>
std::function<void(Refusals&)> SayNoWhenAsked(std::function<void(Refusals&)> ask,
                                              AnswerOf<Opcode> answer = AnswerOf<Opcode>(false))
{
    return [ask, answer](Refusals& rig) {
        rig.server.Override<Opcode>(answer);
        ask(rig);
    };
}

// A refused code leaves the dialog open with what was typed, for another try.
void KeepsTheCode(Refusals& rig)
{
    // An accepted code's dialog would be on its way out by now.
    rig.Advance(1s);
    EXPECT_EQ(rig.WaitFor<DialogEnterPromoCode>()->IfText(), "KESTROVA25");
}

// A code typed into the open promotion-code dialog and sent.
void SendPromotionCode(Refusals& rig)
{
    auto* prompt = rig.WaitFor<DialogPrompt>();
    rig.Tap(rig.Field("iFPrompt", prompt));
    rig.Type("KESTROVA25");
    rig.Tap(prompt->BtnYes());
}

// A code of the open code screen's length, typed and sent.
void EnterCode(Refusals& rig)
{
    rig.FieldAs<InputField>("iFVerify").SetText(QString("123456").left(rig.WaitFor<CodeEntry>()->CodeLength()));
    rig.Frames(2);
    rig.TapField("btnSend");
}

// A number that no account has, typed into the open phone screen and sent with `button`.
std::function<void(Refusals&)> SubmitNumber(const char* button)
{
    return [button](Refusals& rig) {
        rig.Fill("iFgsmNo", "5559990011");
        rig.TapField(button);
    };
}

// The open code screen's window runs out, and a new code is asked for.
void AskForNewCode(Refusals& rig)
{
    rig.Advance(301s);
    rig.Settle();
    rig.TapField("btnSendAgain");
}

// A refused new code starts no window: asking again stays open.
void AskingAgainStaysOpen(Refusals& rig)
{
    EXPECT_TRUE(rig.FieldAs<Button>("btnSendAgain").Interactable());
}

std::function<void(Refusals&)> OpenCodeScreen(OtpType type)
{
    return [type](Refusals& rig) {
        rig.Open(PanelTypes::GsmVerifiedOtp,
                 PanelGsmVerifiedOtpProvider::Data{
                     .type = type, .countryCode = "90", .phoneNo = "5551112233", .mail = "oyuncu@example.com"});
    };
}

void OpenLinkCodeScreen(Refusals& rig)
{
    rig.Open(PanelTypes::GsmLinkYourAccountOtp, PanelGsmLinkYourAccountOtpProvider::Data{Guid(), "90", "5551112233"});
}

void OpenPartnerCodeScreen(Refusals& rig)
{
    rig.Open(PanelTypes::PartnerCardOtp,
             PanelPartnerCardOtpProvider::Data{CardAddRemoveState::Add, RefusedPlate, RefusedPlate});
}

// A link that the server says no to leaves the player a guest, with nothing reported as linked.
std::function<void(Refusals&)> StaysAGuest(const char* event)
{
    return [event](Refusals&) {
        EXPECT_EQ(UserIdentity::Instance()->RegistrationType(), RegistrationTypes::Guest);
        EXPECT_FALSE(Refusals::Reported(event));
    };
}

const DataLinkGuest NotLinked{false, QString("Hesabın bağlandı.")};

void OpenPermissions(Refusals& rig)
{
    JokerService::Instance()->AddJoker(JokerRewardTypes::AssistantAutoFill);
    rig.Open(PanelTypes::Permission);
}

// The choice of one switch, changed from what the server holds, and saved.
std::function<void(Refusals&)> ChangeAndSave(const char* toggle)
{
    return [toggle](Refusals& rig) {
        rig.keptChoice = rig.FieldAs<Toggle>(toggle).IsOn();
        rig.Tap(rig.Field(toggle));
        ASSERT_NE(rig.FieldAs<Toggle>(toggle).IsOn(), rig.keptChoice);
        rig.TapField("btnSave");
    };
}

// A refused save leaves the switch showing what the server kept, not the choice that it did not.
std::function<void(Refusals&)> ShowsTheKeptChoice(const char* toggle)
{
    return [toggle](Refusals& rig) { EXPECT_EQ(rig.FieldAs<Toggle>(toggle).IsOn(), rig.keptChoice) << toggle; };
}

// A saved choice is told again on the return from the phone's settings; a refused one is not.
void NothingToAnnounceOnReturn(Refusals& rig)
{
    AppLifecycle::Instance()->SetPaused(true);
    AppLifecycle::Instance()->SetPaused(false);
    rig.Settle();
    EXPECT_FALSE(rig.Shows(Refusals::Tr("TXT_DIALOG_ELECTION_REGISTRATION_SUCCESSFUL")));
}

// An editor of the crest or the stadium, once its strips have shown and it has faded in: until then it takes no taps.
std::function<void(Refusals&)> OpenEditor(PanelTypes type)
{
    return [type](Refusals& rig) {
        rig.Open(type);
        rig.Expect([&rig] { return rig.Field("stripParent")->opacity() == 1; }, "the strips");
        rig.Expect([&rig] { return rig.Field("canvasGroup")->opacity() == 1; }, "the editor faded in");
        rig.Settle();
    };
}

// The wizard's save button.
void SaveLooks(Refusals& rig)
{
    rig.TapField("m_saveButton");
}

// An editor's save of a second colour changed from the one stored.
void SaveEditor(Refusals& rig)
{
    rig.crestBefore = UserProfile::Instance()->ArmaDataDetails();
    auto& colours = rig.FieldAs<ColorScroller>("colorScroller2");
    const QString stored = colours.CurrentSelectedData()->Color.id;
    rig.Tap(rig.Field("nextButton", &colours));
    rig.Advance(600ms);
    // A save of the stored colours would leave the screen as it was even on a yes.
    ASSERT_NE(colours.CurrentSelectedData()->Color.id, stored);
    rig.TapField("m_saveButton");
}

// An editor stays after an answer; a refused save leaves it ready for another try.
void EditorStaysForAnotherTry(Refusals& rig)
{
    EXPECT_TRUE(rig.FieldAs<Button>("m_saveButton").Interactable());
}

// The crest goes up as it is saved; a refused one comes down again.
void WearsTheCrestOfBefore(Refusals& rig)
{
    EditorStaysForAnotherTry(rig);
    const std::optional<ArmaData> worn = UserProfile::Instance()->ArmaDataDetails();
    ASSERT_EQ(worn.has_value(), rig.crestBefore.has_value());
    if (worn) {
        EXPECT_EQ(worn->ColorOne, rig.crestBefore->ColorOne);
        EXPECT_EQ(worn->ColorTwo, rig.crestBefore->ColorTwo);
        EXPECT_EQ(worn->IconSprite, rig.crestBefore->IconSprite);
        EXPECT_EQ(worn->MaskSprite, rig.crestBefore->MaskSprite);
    }
}

// The standings of a league that the player owns, beside one rival.
void OpenOwnLeague(Refusals& rig)
{
    devserver::League& league =
        rig.server.State().leagues.Create("Salı Akşamı", "Kim kazanır?", "gizli1", false, rig.server.DemoPlayer().id);
    league.members.push_back(devserver::IdOf(devserver::IdKind::Rival, 1));
    rig.Open(PanelTypes::LeagueDetail,
             PanelLeagueDetailProvider::Data{
                 league.id, ReceiveDataLeagueDetail{.isUserOwnerOfTheLeague = true, .isUserInThisLeague = true}});
}

// The owner ticks the rival's row and removes him.
void RemoveTheRival(Refusals& rig)
{
    rig.TapField("btnInfo");
    rig.Settle();
    rig.TapField("btnnSelectLeagueMembers");
    rig.Settle();
    auto& list = Require(rig.WaitFor<PanelLeagueDetail>()->findChild<RecyclingList*>(), "The standings");
    for (int index = 0; index < list.Count(); ++index)
        if (auto* row = list.CellAt<ViewLeagueDetail>(index); row && row->Data().Id != rig.server.DemoPlayer().id) {
            rig.Tap(rig.Field("toggleSelect", row));
            break;
        }
    rig.TapField("btnRemovePlayerFromLeague");
}

// Whether the standings list the member.
bool Lists(Refusals& rig, const Guid& member)
{
    return std::ranges::any_of(rig.WaitFor<PanelLeagueDetail>()->Items(), [&](const LeagueDetailItem& item) {
        const auto* row = std::get_if<ReceiveDataLeagueDetailView>(&item);
        return row && row->Id == member;
    });
}

// A member leaves through the league's facts.
void LeaveTheLeague(Refusals& rig)
{
    rig.TapField("btnInfo");
    rig.Settle();
    rig.TapField("btnLeaveLeague");
    // The server ends the leave's loading wait with this, whatever its answer.
    rig.server.Push<Opcodes::UserLeagueChanged>(OptionalList<Guid>{std::vector{RefusedLeague}});
}

// A player whose number and address are both still to be verified.
void Unverified(Refusals& rig)
{
    devserver::Account& account = *rig.server.State().accounts.WithId(rig.server.DemoPlayer().id);
    account.emailVerified = false;
    account.phoneVerified = false;
}

void OpenAccount(Refusals& rig)
{
    rig.Open(PanelTypes::AccountInfo);
}

// Asks for a code with `button`, and says yes to the question before it.
std::function<void(Refusals&)> AskToVerify(const char* button)
{
    return [button](Refusals& rig) {
        rig.TapField(button);
        rig.Tap(rig.WaitFor<DialogYesNo>()->BtnYes());
    };
}

const DataReceiveJoinLeague NotJoined{false, QString("Salı Akşamı")};

// The first row of the search that a new player can join without a password.
ViewJoinLeague& OpenRow(Refusals& rig)
{
    auto& list = Require(rig.WaitFor<PanelJoinLeague>()->findChild<RecyclingList*>(), "The search's list");
    for (int index = 0; index < list.Count(); ++index)
        if (auto* row = list.CellAt<ViewJoinLeague>(index); row && !row->Data().HasPassword)
            return *row;
    throw Error("The search lists no league without a password");
}

// A join refused is said once, and leaves the player outside with the way to another try.
void StaysOutside(Refusals& rig)
{
    EXPECT_EQ(rig.FindAll<DialogOkay>().size(), 1);
    if (auto* standings = rig.Find<PanelLeagueDetail>()) {
        EXPECT_FALSE(standings->IsUserInThisLeague());
        EXPECT_TRUE(Require(qvariant_cast<QQuickItem*>(standings->property("joinLeagueInnerPanel")), "The join bar")
                        .isVisible());
    } else {
        EXPECT_FALSE(OpenRow(rig).Data().IsUserInLeague);
    }
}

void OpenOwnLeagueSettings(Refusals& rig)
{
    rig.Open(PanelTypes::CreateLeague,
             PanelCreateLeagueProvider::Data{.receiveDataCreateLeague = ReceiveDataCreateLeague{true, RefusedLeague}});
    rig.WaitFor<PanelCreateLeague>()->IsLeagueUpdated.Subscribe(&rig.owner,
                                                                [&rig](bool changed) { rig.leagueChanged |= changed; });
}

// The league is as it was: the settings stay open, and the standings that opened them would come back.
void LeagueUnchanged(Refusals& rig)
{
    rig.WaitFor<PanelCreateLeague>();
    EXPECT_FALSE(rig.leagueChanged);
}

void OpenOwnProfile(Refusals& rig)
{
    rig.Open(PanelTypes::Profile);
    rig.TapField("btnProfile");
    rig.Settle();
}

// The team's name typed into the prompt, and the question after it answered yes.
void DeleteTheAccount(Refusals& rig)
{
    rig.TapField("btnAccountDelete");
    auto* prompt = rig.WaitFor<DialogPrompt>();
    rig.Tap(rig.Field("iFPrompt", prompt));
    rig.Type(Refusals::Account().Username());
    rig.Tap(prompt->BtnYes());
    rig.Settle();
    rig.Tap(rig.WaitFor<DialogYesNo>()->BtnYes());
}

// A success signs out once its dialog is closed; a refusal leaves the player signed in on the profile.
void KeepsTheAccount(Refusals& rig)
{
    rig.Tap(rig.WaitFor<DialogOkay>()->BtnOk());
    rig.Advance(1s);
    rig.Settle();
    EXPECT_TRUE(UIManager::IsGraphicRaycasterEnabled());
    EXPECT_FALSE(LocalPrefs::GetString(PlayerPrefConstants::TOKEN).isEmpty());
    rig.WaitFor<InnerPanelMyProfile>();
}

const Refusal RefusalTable[] = {
    {"RemoveViRivo",
     [](Refusals& rig) {
         Refusals::Account().SetViRivoIntegration(QString("4000123412341234"));
         Refusals::Account().SetViRivoPlateNo(QString(RefusedPlate));
         rig.Open(PanelTypes::PartnerCardOtp,
                  PanelPartnerCardOtpProvider::Data{CardAddRemoveState::Remove, RefusedPlate, RefusedPlate});
     },
     SayNoWhenAsked<Opcodes::RemoveViRivo>(EnterCode), "CannotRemove", "TXT_DIALOG_PARTNER_CARD_CANCEL",
     [](Refusals&) {
         EXPECT_EQ(Text(Refusals::Account().ViRivoPlateNo()), RefusedPlate);
         EXPECT_TRUE(Refusals::Account().HasPartnerCard());
     }},
    {"LeaveLeague",
     [](Refusals& rig) { rig.Open(PanelTypes::LeagueDetail, PanelLeagueDetailProvider::Data{RefusedLeague}); },
     SayNoWhenAsked<Opcodes::LeaveLeague>(LeaveTheLeague),
     "TXT_KIT_REFUSED",
     "TXT_DIALOG_PANEL_LEAVE_USER_LEAGUE_HEADER",
     [](Refusals& rig) { EXPECT_TRUE(rig.WaitFor<PanelLeagueDetail>()->IsUserInThisLeague()); },
     {Opcodes::GetJoinedLeagueList}},
    {.message = "JoinLeague",
     .open = [](Refusals& rig) { rig.Open(PanelTypes::LeagueDetail, PanelLeagueDetailProvider::Data{RefusedLeague}); },
     .sayNo =
         SayNoWhenAsked<Opcodes::JoinLeague>([](Refusals& rig) { rig.TapField("joinLeagueInnerPanel"); }, NotJoined),
     .shown = "TXT_KIT_REFUSED",
     .holds = StaysOutside,
     .guest = true},
    {.message = "JoinLeagueFromTheSearch",
     .open = [](Refusals& rig) { rig.Open(PanelTypes::JoinLeague); },
     .sayNo = SayNoWhenAsked<Opcodes::JoinLeague>(
         [](Refusals& rig) { rig.Tap(rig.Field("btnJoinLeague", &OpenRow(rig))); }, NotJoined),
     .shown = "TXT_KIT_REFUSED",
     .holds = StaysOutside,
     .guest = true},
    {"KickFromLeague",
     OpenOwnLeague,
     SayNoWhenAsked<Opcodes::KickFromLeague>(RemoveTheRival),
     "TXT_KIT_REFUSED",
     "TXT_PANEL_LEAGUE_DETAIL_KICK_MEMBER",
     [](Refusals& rig) {
         EXPECT_TRUE(rig.WaitFor<PanelLeagueDetail>()->IsSelecting());
         EXPECT_TRUE(Lists(rig, devserver::IdOf(devserver::IdKind::Rival, 1)));
     },
     {Opcodes::GetLeagueParticipantList}},
    {"UpdateLeague", OpenOwnLeagueSettings,
     SayNoWhenAsked<Opcodes::UpdateLeague>([](Refusals& rig) { rig.TapField("btnUpdateLeague"); }),
     "TXT_DIALOG_PANEL_LEAGUE_ERROR_7", "TXT_DIALOG_PANEL_LEAGUE_UPDATED_TITLE", LeagueUnchanged},
    {"DeleteLeague",
     OpenOwnLeagueSettings,
     SayNoWhenAsked<Opcodes::DeleteLeague>([](Refusals& rig) {
         rig.TapField("btnDeleteLeague");
         rig.TapField("btnYes");
     }),
     "TXT_KIT_REFUSED",
     "TXT_DIALOG_PANEL_LEAGUE_DELETED_SUCCESSFUL_DESCRIPTION",
     LeagueUnchanged,
     {Opcodes::GetJoinedLeagueList}},
    {"OracleEstimate", [](Refusals& rig) { rig.Open(PanelTypes::FootballSeerMan); },
     SayNoWhenAsked<Opcodes::OracleEstimate>([](Refusals& rig) {
         // The picks go once every open match has one.
         for (int card = 0; card < 20 && ViewEventsAnimationFootballSeerMan::Instance(); ++card) {
             rig.TapField("btnHomeTeam");
             rig.Advance(1s);
             rig.Settle();
         }
     }),
     "TXT_SEER_NOT_SAVED", "TXT_DIALOG_SEER_SAVE_SUCCESSFUL_DESCRIPTION",
     [](Refusals&) { EXPECT_FALSE(Refusals::Reported("oracle_join")); }},
    {"SendPromotionCodeInTheDialog", [](Refusals&) { DialogEnterPromoCode::Show(); },
     SayNoWhenAsked<Opcodes::SendPromotionCode>(SendPromotionCode,
                                                DataPromotionCodeResponse{false, QString(RefusalMessage)}),
     RefusalMessage, "TXT_DIALOG_SUCCESSFUL_TITLE", KeepsTheCode},
    {"SendPromotionCodeWithoutAMessage", [](Refusals&) { DialogEnterPromoCode::Show(); },
     SayNoWhenAsked<Opcodes::SendPromotionCode>(SendPromotionCode, DataPromotionCodeResponse{false, std::nullopt}),
     "PROMOTION_ServerError", "TXT_DIALOG_SUCCESSFUL_TITLE", KeepsTheCode},
    {"SendPromotionCodeOnItsCampaign", OpenRefusingCampaign,
     SayNoWhenAsked<Opcodes::SendPromotionCode>(SendCampaignCode,
                                                DataPromotionCodeResponse{false, QString(RefusalMessage)}),
     RefusalMessage, "TXT_DIALOG_SUCCESSFUL_TITLE",
     [](Refusals& rig) {
         const QString name = Text(rig.WaitFor<ViewMissionsCustomBase>()->Data().Name);
         EXPECT_FALSE(Refusals::Reported((name + "_code_success").toStdString()));
         EXPECT_TRUE(Refusals::Reported((name + "_code_fail").toStdString()));
     }},
    {"ForgotPassword", [](Refusals& rig) { rig.Open(PanelTypes::ForgotPassword); },
     SayNoWhenAsked<Opcodes::ForgotPassword>([](Refusals& rig) {
         rig.Fill("iFeMail", "oyuncu@example.com");
         rig.TapField("btnContinueToSendingMail");
     }),
     "TXT_KIT_REFUSED", "TXT_DIALOG_PANEL_PASSWORD_RESET_EMAIL",
     [](Refusals& rig) {
         EXPECT_EQ(rig.FieldAs<InputField>("iFeMail").Text(), "oyuncu@example.com");
         EXPECT_TRUE(rig.FieldAs<Button>("btnContinueToSendingMail").Interactable());
     }},
    {"LoginWithSms",
     [](Refusals& rig) { rig.Open(PanelTypes::GsmSignIn); },
     SayNoWhenAsked<Opcodes::LoginWithSms>(SubmitNumber("btnSubmit")),
     "TXT_KIT_REFUSED",
     {},
     [](Refusals& rig) { EXPECT_FALSE(rig.Find<PanelGsmotpNew>()); }},
    {"RegisterWithSms",
     [](Refusals& rig) { rig.Open(PanelTypes::GsmSignUp); },
     SayNoWhenAsked<Opcodes::RegisterWithSms>(SubmitNumber("btnSubmit")),
     "TXT_KIT_REFUSED",
     {},
     [](Refusals& rig) { EXPECT_FALSE(rig.Find<PanelGsmotpNew>()); }},
    {"ResendVerificationSms",
     [](Refusals& rig) {
         rig.Open(PanelTypes::GsmOtp, PanelGsmOtpProvider::Data{GsmState::GsmSignUp, "5551112233", "90"});
     },
     SayNoWhenAsked<Opcodes::ResendVerificationSms>(AskForNewCode),
     "TXT_KIT_REFUSED",
     {},
     AskingAgainStaysOpen},
    // An unverified number's sign-in asks for its code before the code screen opens.
    {.message = "ResendVerificationSmsOnSigningIn",
     .open = [](Refusals& rig) { rig.Open(PanelTypes::GsmSignIn); },
     .sayNo = SayNoWhenAsked<Opcodes::ResendVerificationSms>([](Refusals& rig) {
         rig.Fill("iFgsmNo", rig.server.Settings().demoPhone);
         rig.TapField("btnSubmit");
     }),
     .shown = "TXT_KIT_REFUSED",
     .holds =
         [](Refusals& rig) {
             EXPECT_FALSE(rig.Find<PanelGsmotpNew>());
             EXPECT_TRUE(rig.FieldAs<Button>("btnSubmit").Interactable());
         },
     .prepare = Unverified},
    {"LoginWithSmsOnTheCodeScreen",
     [](Refusals& rig) {
         rig.Open(PanelTypes::GsmOtp, PanelGsmOtpProvider::Data{GsmState::GsmSignIn, "5551112233", "90"});
     },
     SayNoWhenAsked<Opcodes::LoginWithSms>(AskForNewCode),
     "TXT_KIT_REFUSED",
     {},
     AskingAgainStaysOpen},
    {"LinkGuestAccountToSmsResendVerificationSms",
     OpenLinkCodeScreen,
     SayNoWhenAsked<Opcodes::LinkGuestAccountToSmsResendVerificationSms>(AskForNewCode),
     "TXT_KIT_REFUSED",
     {},
     AskingAgainStaysOpen},
    {"SendGsmOtpAgain",
     OpenCodeScreen(OtpType::OtpGsm),
     SayNoWhenAsked<Opcodes::SendGsmOtp>(AskForNewCode),
     "TXT_KIT_REFUSED",
     {},
     AskingAgainStaysOpen},
    {"SendEmailOtpAgain",
     OpenCodeScreen(OtpType::OtpMail),
     SayNoWhenAsked<Opcodes::SendEmailOtp>(AskForNewCode),
     "TXT_KIT_REFUSED",
     {},
     AskingAgainStaysOpen},
    {"GetViRivoOtpAgain",
     OpenPartnerCodeScreen,
     SayNoWhenAsked<Opcodes::GetViRivoOtp>(AskForNewCode),
     "CannotAccessViRivoService",
     {},
     AskingAgainStaysOpen},
    {"GetViRivoOtp",
     [](Refusals& rig) {
         LocalPrefs::Set("partnerMobile", 1);
         rig.Open(PanelTypes::ViRivo);
     },
     SayNoWhenAsked<Opcodes::GetViRivoOtp>([](Refusals& rig) {
         rig.FieldAs<InputField>("iFLicensePlate").SetText(RefusedPlate);
         rig.TapField("btnPartnerCardIntegrationAdd");
     }),
     "TXT_KIT_REFUSED",
     {},
     [](Refusals& rig) { EXPECT_FALSE(rig.Find<PanelPartnerCardOTP>()); }},
    {.message = "LinkGuestAccountToSmsVerifyPhoneNumber",
     .open = OpenLinkCodeScreen,
     .sayNo = SayNoWhenAsked<Opcodes::LinkGuestAccountToSmsVerifyPhoneNumber>(EnterCode, NotLinked),
     .shown = "TXT_KIT_REFUSED",
     .notShown = "TXT_OTP_ACOOUNT_SETTINGS_VERIFY",
     .holds = StaysAGuest("guest_phone_register"),
     .guest = true},
    {.message = "LinkGuestAccountToGoogleInTheSettings",
     .open = [](Refusals& rig) { rig.Open(PanelTypes::Settings); },
     .sayNo = SayNoWhenAsked<Opcodes::LinkGuestAccountToGoogle>(
         [](Refusals& rig) { rig.TapField("btnGoogleLinkYourAccount"); }, NotLinked),
     .shown = "TXT_KIT_REFUSED",
     .notShown = "TXT_OTP_ACOOUNT_SETTINGS_VERIFY",
     .holds = StaysAGuest("guest_google_register"),
     .guest = true},
    {.message = "LinkGuestAccountToGoogleInTheProfile",
     .open = [](Refusals& rig) { rig.Open(PanelTypes::Profile); },
     .sayNo = SayNoWhenAsked<Opcodes::LinkGuestAccountToGoogle>(
         [](Refusals& rig) { rig.TapField("btnLinkGoogleAccount"); }, NotLinked),
     .shown = "TXT_KIT_REFUSED",
     .notShown = "TXT_OTP_ACOOUNT_SETTINGS_VERIFY",
     .holds = StaysAGuest("guest_google_register"),
     .guest = true},
    {"VerifyGsmOtp",
     OpenCodeScreen(OtpType::OtpGsm),
     SayNoWhenAsked<Opcodes::VerifyGsmOtp>(EnterCode, DataProfileUpdate{false, false}),
     "TXT_ACCOUNT_EMAIL_GSM_NOT_VERIFY",
     {},
     [](Refusals& rig) {
         EXPECT_TRUE(rig.Find<PanelGSMVerifyOTP>());
         EXPECT_FALSE(Refusals::Reported("phone_verify"));
     }},
    {"VerifyEmailOtp",
     OpenCodeScreen(OtpType::OtpMail),
     SayNoWhenAsked<Opcodes::VerifyEmailOtp>(EnterCode, DataProfileUpdate{false, false}),
     "TXT_ACCOUNT_EMAIL_GSM_NOT_VERIFY",
     {},
     [](Refusals& rig) {
         EXPECT_TRUE(rig.Find<PanelGSMVerifyOTP>());
         EXPECT_FALSE(Refusals::Reported("mail_verify"));
     }},
    {"SetAccountInfo",
     OpenAccount,
     SayNoWhenAsked<Opcodes::SetAccountInfo>(
         [](Refusals& rig) {
             rig.Fill("iFName", NewName);
             rig.TapField("btnAccountUpdate");
         },
         DataProfileUpdate{false, false}),
     "TXT_KIT_REFUSED",
     "TXT_DIALOG_INFORMATION_UPDATED_SUCCESSFULLY",
     // A success fills the form again with what the server then holds.
     [](Refusals& rig) { EXPECT_EQ(rig.FieldAs<InputField>("iFName").Text(), NewName); },
     {Opcodes::GetAccountInfo}},
    {"SetPermissions", OpenPermissions,
     SayNoWhenAsked<Opcodes::SetPermissions>(ChangeAndSave("toggleIsSmsAllowed")), "TXT_KIT_REFUSED",
     "TXT_DIALOG_ELECTION_REGISTRATION_SUCCESSFUL",
     [](Refusals& rig) {
         ShowsTheKeptChoice("toggleIsSmsAllowed")(rig);
         NothingToAnnounceOnReturn(rig);
     }},
    {"SetAssistantConfig", OpenPermissions,
     SayNoWhenAsked<Opcodes::SetAssistantConfig>(ChangeAndSave("toggleIsAssistanAllowed")), "TXT_KIT_REFUSED",
     "TXT_DIALOG_ELECTION_REGISTRATION_SUCCESSFUL",
     [](Refusals& rig) {
         ShowsTheKeptChoice("toggleIsAssistanAllowed")(rig);
         NothingToAnnounceOnReturn(rig);
     }},
    {"SetArmaData", OpenEditor(PanelTypes::Jersey), SayNoWhenAsked<Opcodes::SetArmaData>(SaveEditor),
     "JerseyServerError", "TXT_PANEL_UNIFORM_DIALOG_SUCCESSFUL", WearsTheCrestOfBefore},
    {"SetStadiumData", OpenEditor(PanelTypes::Stadium), SayNoWhenAsked<Opcodes::SetStadiumData>(SaveEditor),
     "StadiumServerError", "TXT_DIALOG_STADIUM_SUCCESSFULL", EditorStaysForAnotherTry},
    {"SetNewStadium",
     [](Refusals& rig) {
         CustomisationShowcase::OpenProfileCustomize();
         rig.Settle();
         rig.TapField("m_rightArrowButton");
         rig.Settle();
     },
     SayNoWhenAsked<Opcodes::SetNewStadium>(SaveLooks),
     "TXT_KIT_REFUSED",
     {},
     [](Refusals& rig) { EXPECT_EQ(rig.server.Count(Opcodes::GetNewStadium), 1); }},
    {"GiftJokerSelected",
     [](Refusals& rig) {
         rig.Open(PanelTypes::Joker);
         rig.WaitFor<PanelStore>();
         devserver::StoreControls(rig.server).GiftJoker(rig.server.DemoPlayer().id, {"kestrova.joker_triple"});
         rig.WaitFor<DialogRefCodeGiftJoker>();
         rig.Settle();
     },
     SayNoWhenAsked<Opcodes::GiftJokerSelected>([](Refusals& rig) { rig.TapField("btnSelected"); }),
     "TXT_KIT_REFUSED",
     {},
     [](Refusals& rig) {
         // The jokers come with the follow-up's question.
         EXPECT_TRUE(rig.Find<DialogRefCodeGiftJoker>());
         EXPECT_FALSE(rig.Find<DialogYesNo>());
     }},
    {"LinkGuestAccountToSms",
     [](Refusals& rig) { rig.Open(PanelTypes::GsmLinkYourAccount); },
     SayNoWhenAsked<Opcodes::LinkGuestAccountToSms>(SubmitNumber("btnLinkYourAccount")),
     "TXT_KIT_REFUSED",
     {},
     [](Refusals& rig) { EXPECT_FALSE(rig.Find<PanelGSMLinkYourAccountOTP>()); }},
    {.message = "SendGsmOtp",
     .open = OpenAccount,
     .sayNo = SayNoWhenAsked<Opcodes::SendGsmOtp>(AskToVerify("btnPhoneNumberVerify")),
     .shown = "TXT_KIT_REFUSED",
     .holds = [](Refusals& rig) { EXPECT_FALSE(rig.Find<PanelGSMVerifyOTP>()); },
     .prepare = Unverified},
    {.message = "SendEmailOtp",
     .open = OpenAccount,
     .sayNo = SayNoWhenAsked<Opcodes::SendEmailOtp>(AskToVerify("btnMailVerify")),
     .shown = "TXT_KIT_REFUSED",
     .holds = [](Refusals& rig) { EXPECT_FALSE(rig.Find<PanelGSMVerifyOTP>()); },
     .prepare = Unverified},
    {"DeleteAccount", OpenOwnProfile, SayNoWhenAsked<Opcodes::DeleteAccount>(DeleteTheAccount), "TXT_KIT_REFUSED",
     "TXT_DIALOG_PANEL_ACCOUNT_DELETE_CANCEL_USER_DELETED_SUCCESSFUL", KeepsTheAccount},
};

TEST_P(Refusals, AnAnswerThatSaysNoIsShownAsARefusal)
{
    const Refusal& row = GetParam();
    row.prepare(*this);
    if (row.guest)
        LaunchSignedIn(server.NewPlayer());
    else
        LaunchSignedIn();
    row.open(*this);
    std::vector<int> sentBefore;
    for (const Opcodes opcode : row.notSent)
        sentBefore.push_back(server.Count(opcode));
    row.sayNo(*this);
    Settle();
    // The server's own message is shown as it is.
    EXPECT_TRUE(Shows(Language::HasKey(row.shown) ? Tr(row.shown) : row.shown)) << row.message;
    if (!row.notShown.isEmpty())
        EXPECT_FALSE(Shows(Tr(row.notShown))) << row.message;
    for (std::size_t index = 0; index < row.notSent.size(); ++index)
        EXPECT_EQ(server.Count(row.notSent[index]), sentBefore[index]) << qPrintable(EnumName(row.notSent[index]));
    row.holds(*this);
    Shot(QString("refusal-") + row.message);
}

INSTANTIATE_TEST_SUITE_P(EveryYesOrNoAnswer, Refusals, testing::ValuesIn(RefusalTable),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.message); });

/// A refusal by an error whose code this client has no text for: a code that a newer server may send.
constexpr int UnknownCode = 88;

// The server says no to what `ask` sends, by that code.
template <Opcodes Opcode>
std::function<void(Refusals&)> FailWhenAsked(std::function<void(Refusals&)> ask)
{
    return [ask](Refusals& rig) {
        rig.server.Fail(Opcode, UnknownCode, devserver::Times::Once);
        ask(rig);
    };
}

void OpenCreateLeague(Refusals& rig)
{
    rig.Open(PanelTypes::CreateLeague, PanelCreateLeagueProvider::Data{});
    rig.Fill("ifLeagueName", "Salı Akşamı");
}

void OpenRename(Refusals& rig)
{
    Require(PanelService::CreateDialog<DialogUsernameChanging>(), "The team-name prompt").SetIfText(NewName);
    rig.Settle();
}

// The prompt stays with the name, for another try.
void KeepsTheName(Refusals& rig)
{
    auto* prompt = rig.WaitFor<DialogUsernameChanging>();
    EXPECT_EQ(prompt->IfText(), NewName);
    EXPECT_TRUE(prompt->BtnYes()->Interactable());
}

void OpenBudget(Refusals& rig)
{
    rig.Open(PanelTypes::Budget);
}

// The box of the week's free joker, whose ball asks for its reward.
void OpenJokerBox(Refusals& rig)
{
    rig.Open(PanelTypes::JokerBox, PanelJokerBoxProvider::Data{.isFree = true});
    rig.WaitFor<PanelJokerBox>();
}

// Each place that tells a refusal by a text made from its code. `shown` is unused: every row shows the general
// sentence; `notShown` is what the code's own text would have been.
const Refusal UnknownCodeTable[] = {
    {"SendPromotionCodeInTheDialog",
     [](Refusals&) { DialogEnterPromoCode::Show(); },
     FailWhenAsked<Opcodes::SendPromotionCode>(SendPromotionCode),
     {},
     "PROMOTION_88",
     KeepsTheCode},
    {"SendPromotionCodeOnItsCampaign",
     OpenRefusingCampaign,
     FailWhenAsked<Opcodes::SendPromotionCode>(SendCampaignCode),
     {},
     "PROMOTION_TITLE_88",
     [](Refusals& rig) { EXPECT_EQ(rig.WaitFor<DialogOkay>()->Title(), Refusals::Tr("TXT_DIALOG_ERROR_TITLE")); }},
    {"LinkGuestAccountToSms",
     [](Refusals& rig) { rig.Open(PanelTypes::GsmLinkYourAccount); },
     FailWhenAsked<Opcodes::LinkGuestAccountToSms>(SubmitNumber("btnLinkYourAccount")),
     {},
     {},
     [](Refusals& rig) { EXPECT_FALSE(rig.Find<PanelGSMLinkYourAccountOTP>()); }},
    {"LinkGuestAccountToSmsResendVerificationSms",
     OpenLinkCodeScreen,
     FailWhenAsked<Opcodes::LinkGuestAccountToSmsResendVerificationSms>(AskForNewCode),
     {},
     {},
     AskingAgainStaysOpen},
    {.message = "LinkGuestAccountToSmsVerifyPhoneNumber",
     .open = OpenLinkCodeScreen,
     .sayNo = FailWhenAsked<Opcodes::LinkGuestAccountToSmsVerifyPhoneNumber>(EnterCode),
     .notShown = "ErrLinkYourGSM88",
     .holds = StaysAGuest("guest_phone_register"),
     .guest = true},
    {.message = "LinkGuestAccountToGoogleInTheSettings",
     .open = [](Refusals& rig) { rig.Open(PanelTypes::Settings); },
     .sayNo = FailWhenAsked<Opcodes::LinkGuestAccountToGoogle>(
         [](Refusals& rig) { rig.TapField("btnGoogleLinkYourAccount"); }),
     .notShown = "ErrLinkYourGSM88",
     .holds = StaysAGuest("guest_google_register"),
     .guest = true},
    {.message = "LinkGuestAccountToGoogleInTheProfile",
     .open = [](Refusals& rig) { rig.Open(PanelTypes::Profile); },
     .sayNo =
         FailWhenAsked<Opcodes::LinkGuestAccountToGoogle>([](Refusals& rig) { rig.TapField("btnLinkGoogleAccount"); }),
     .notShown = "ErrLinkYourGSM88",
     .holds = StaysAGuest("guest_google_register"),
     .guest = true},
    {.message = "SendGsmOtp",
     .open = OpenAccount,
     .sayNo = FailWhenAsked<Opcodes::SendGsmOtp>(AskToVerify("btnPhoneNumberVerify")),
     .notShown = "ErrLinkYourGSM88",
     .holds = [](Refusals& rig) { EXPECT_FALSE(rig.Find<PanelGSMVerifyOTP>()); },
     .prepare = Unverified},
    {"SendEmailOtpAgain",
     OpenCodeScreen(OtpType::OtpMail),
     FailWhenAsked<Opcodes::SendEmailOtp>(AskForNewCode),
     {},
     "ErrLinkYourGSM88",
     AskingAgainStaysOpen},
    {"RegisterWithSms",
     [](Refusals& rig) { rig.Open(PanelTypes::GsmSignUp); },
     FailWhenAsked<Opcodes::RegisterWithSms>(SubmitNumber("btnSubmit")),
     {},
     {},
     [](Refusals& rig) { EXPECT_FALSE(rig.Find<PanelGsmotpNew>()); }},
    // The check of the number before the sign-up, and before the link.
    {"CheckIfPhoneNumberExistsOnSigningUp",
     [](Refusals& rig) { rig.Open(PanelTypes::GsmSignUp); },
     FailWhenAsked<Opcodes::CheckIfPhoneNumberExists>(SubmitNumber("btnSubmit")),
     {},
     {},
     [](Refusals& rig) { EXPECT_EQ(rig.server.Count(Opcodes::RegisterWithSms), 0); }},
    {"CheckIfPhoneNumberExistsOnLinking",
     [](Refusals& rig) { rig.Open(PanelTypes::GsmLinkYourAccount); },
     FailWhenAsked<Opcodes::CheckIfPhoneNumberExists>(SubmitNumber("btnLinkYourAccount")),
     {},
     {},
     [](Refusals& rig) { EXPECT_EQ(rig.server.Count(Opcodes::LinkGuestAccountToSms), 0); }},
    {.message = "JoinLeague",
     .open = [](Refusals& rig) { rig.Open(PanelTypes::LeagueDetail, PanelLeagueDetailProvider::Data{RefusedLeague}); },
     .sayNo = FailWhenAsked<Opcodes::JoinLeague>([](Refusals& rig) { rig.TapField("joinLeagueInnerPanel"); }),
     .holds = StaysOutside,
     .guest = true},
    {.message = "JoinLeagueFromTheSearch",
     .open = [](Refusals& rig) { rig.Open(PanelTypes::JoinLeague); },
     .sayNo =
         FailWhenAsked<Opcodes::JoinLeague>([](Refusals& rig) { rig.Tap(rig.Field("btnJoinLeague", &OpenRow(rig))); }),
     .holds = StaysOutside,
     .guest = true},
    {"CreateLeague",
     OpenCreateLeague,
     FailWhenAsked<Opcodes::CreateLeague>([](Refusals& rig) { rig.TapField("btnCreateLeague"); }),
     {},
     {},
     [](Refusals& rig) { rig.WaitFor<PanelCreateLeague>(); }},
    {"UpdateLeague",
     OpenOwnLeagueSettings,
     FailWhenAsked<Opcodes::UpdateLeague>([](Refusals& rig) { rig.TapField("btnUpdateLeague"); }),
     {},
     "TXT_DIALOG_PANEL_LEAGUE_ERROR_88",
     LeagueUnchanged},
    {.message = "DeleteLeague",
     .open = OpenOwnLeagueSettings,
     .sayNo = FailWhenAsked<Opcodes::DeleteLeague>([](Refusals& rig) {
         rig.TapField("btnDeleteLeague");
         rig.TapField("btnYes");
     }),
     .notShown = "TXT_DIALOG_PANEL_LEAGUE_DELETED_SUCCESSFUL_DESCRIPTION",
     .holds = LeagueUnchanged},
    {.message = "KickFromLeague",
     .open = OpenOwnLeague,
     .sayNo = FailWhenAsked<Opcodes::KickFromLeague>(RemoveTheRival),
     .notShown = "TXT_PANEL_LEAGUE_DETAIL_KICK_MEMBER",
     .holds = [](Refusals& rig) { EXPECT_TRUE(Lists(rig, devserver::IdOf(devserver::IdKind::Rival, 1))); }},
    {.message = "LeaveLeague",
     .open = [](Refusals& rig) { rig.Open(PanelTypes::LeagueDetail, PanelLeagueDetailProvider::Data{RefusedLeague}); },
     .sayNo = FailWhenAsked<Opcodes::LeaveLeague>(LeaveTheLeague),
     .notShown = "TXT_DIALOG_PANEL_LEAVE_USER_LEAGUE_HEADER",
     .holds = [](Refusals& rig) { EXPECT_TRUE(rig.WaitFor<PanelLeagueDetail>()->IsUserInThisLeague()); }},
    // A server's failure is no fault of a good name.
    {"SetUsername",
     OpenRename,
     FailWhenAsked<Opcodes::SetUsername>([](Refusals& rig) { rig.TapField("btnYes"); }),
     {},
     "TXT_DIALOG_SET_TEAM_NAME_RULE_INCOMPATIBLE_DESCRIPTION",
     KeepsTheName},
    {"DeleteAccount",
     OpenOwnProfile,
     FailWhenAsked<Opcodes::DeleteAccount>(DeleteTheAccount),
     {},
     "TXT_DIALOG_PANEL_ACCOUNT_DELETE_CANCEL_USER_DELETED_SUCCESSFUL",
     KeepsTheAccount},
    {"SetPermissions",
     OpenPermissions,
     FailWhenAsked<Opcodes::SetPermissions>(ChangeAndSave("toggleIsEMailAllowed")),
     {},
     "TXT_DIALOG_ELECTION_REGISTRATION_SUCCESSFUL",
     ShowsTheKeptChoice("toggleIsEMailAllowed")},
    {"SetAssistantConfig",
     OpenPermissions,
     FailWhenAsked<Opcodes::SetAssistantConfig>(ChangeAndSave("toggleIsAssistanAllowed")),
     {},
     "TXT_DIALOG_ELECTION_REGISTRATION_SUCCESSFUL",
     ShowsTheKeptChoice("toggleIsAssistanAllowed")},
    {"GetViRivoOtpAgain",
     OpenPartnerCodeScreen,
     FailWhenAsked<Opcodes::GetViRivoOtp>(AskForNewCode),
     {},
     {},
     AskingAgainStaysOpen},
    {.message = "FanLeagueTribuneJoin",
     .open =
         [](Refusals& rig) {
             rig.Open(PanelTypes::FanLeague);
             rig.Advance(1s);
             rig.Settle();
         },
     .sayNo = FailWhenAsked<Opcodes::FanLeagueTribuneJoin>([](Refusals& rig) {
         rig.Tap(&Require(rig.WaitFor<InnerPanelFanLeagueSelectedTeam>()->Views().at(1).data(), "A club's card"));
         rig.TapField("btnAccept");
     }),
     .holds = [](Refusals&) { EXPECT_TRUE(UserTribune::Instance()->TribuneId().value_or(Guid()).IsEmpty()); },
     .guest = true},
    {"QuizGetQuizData",
     [](Refusals&) {},
     FailWhenAsked<Opcodes::QuizGetQuizData>([](Refusals& rig) { rig.Open(PanelTypes::Quiz); }),
     {},
     "QUIZ_ERROR_88",
     [](Refusals& rig) { rig.WaitFor<PanelQuiz>(); }},
    {.message = "GetQuestionAnswer",
     .open = [](Refusals& rig) { rig.Open(PanelTypes::FreeJoker); },
     .sayNo = FailWhenAsked<Opcodes::GetQuestionAnswer>(
         [](Refusals& rig) { rig.Tap(Require(rig.WaitFor<FreeJokerStoreItem>(), "The free joker").ButtonBuy()); }),
     .holds = [](Refusals& rig) { EXPECT_FALSE(rig.Find<PanelJokerBox>()); },
     .guest = true},
    {"RequestJokerReward",
     OpenJokerBox,
     FailWhenAsked<Opcodes::RequestJokerReward>([](Refusals& rig) { rig.TapField("btn"); }),
     {},
     "TXT_REQUEST_JOKER_ERROR_88",
     // The warning is the way out of the box, whose balls stay locked.
     [](Refusals& rig) { rig.WaitFor<PanelJokerBox>(); }},
    {"GetEarnedPartnerCardBudget",
     [](Refusals& rig) {
         Refusals::Account().SetViRivoIntegration(QString("4000123412341234"));
         OpenBudget(rig);
     },
     FailWhenAsked<Opcodes::GetEarnedPartnerCardBudget>([](Refusals& rig) { rig.TapField("btnFuelEarnPurshase"); }),
     {},
     "TXT_PANEL_BUDGET_MANAGMENT_FUEL_CARD_ERROR_88",
     [](Refusals& rig) { EXPECT_FALSE(rig.Find<NewDialogViRivoEarnedBudgetasas>()->Explosion()); }},
    {"ClaimWLOracleBudget",
     [](Refusals& rig) {
         UserBudget::Instance()->SetIsUserClaimedWLBudget(false);
         OpenBudget(rig);
     },
     FailWhenAsked<Opcodes::ClaimWLOracleBudget>([](Refusals& rig) { rig.TapField("_btnClaim"); }),
     {},
     "88",
     [](Refusals& rig) {
         EXPECT_FALSE(UserBudget::Instance()->IsUserClaimedWLBudget().value_or(false));
         EXPECT_TRUE(rig.FieldAs<Button>("_btnClaim").Interactable());
     }},
};

class UnknownCodes : public Refusals
{
public:
    /// The title and the text of the refusal's dialog: the one-button dialog, or the fuel check's own.
    std::pair<QString, QString> ToldRefusal()
    {
        Expect([this] { return Find<DialogOkay>() || Find<NewDialogViRivoEarnedBudgetasas>(); }, "the refusal");
        if (const auto* fuel = Find<NewDialogViRivoEarnedBudgetasas>())
            return {fuel->Title(), fuel->Description()};
        const DialogOkay* dialog = Find<DialogOkay>();
        return {dialog->Title(), dialog->Description()};
    }
};

TEST_P(UnknownCodes, AnErrorWithoutATextOfItsOwnIsToldAsAnyRefusal)
{
    const Refusal& row = GetParam();
    row.prepare(*this);
    if (row.guest)
        LaunchSignedIn(server.NewPlayer());
    else
        LaunchSignedIn();
    row.open(*this);
    row.sayNo(*this);
    Settle();
    // In words, in the current language: neither a key made of the code, nor its number, nor nothing.
    const auto [title, description] = ToldRefusal();
    EXPECT_EQ(description, Tr("TXT_KIT_REFUSED")) << row.message;
    EXPECT_FALSE(title.contains(QString::number(UnknownCode))) << row.message;
    if (!row.notShown.isEmpty())
        EXPECT_FALSE(Shows(Language::HasKey(row.notShown) ? Tr(row.notShown) : row.notShown)) << row.message;
    row.holds(*this);
    Shot(QString("unknown-code-") + row.message);
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, UnknownCodes, testing::ValuesIn(UnknownCodeTable),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.message); });

/// The table's steps and checks, out of their rows.
class RefusalSteps : public Refusals
{
public:
    static const Refusal& Row(const std::string& message)
    {
        return *std::ranges::find(RefusalTable, message, &Refusal::message);
    }

    /// Whether `step` failed, by an expectation or an error, without failing this test.
    static bool Fails(const std::function<void()>& step)
    {
        testing::TestPartResultArray failures;
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        try {
            step();
        } catch (const Error&) {
            return true;
        }
        return failures.size() > 0;
    }
};

TEST_F(RefusalSteps, AStepOrCheckWhoseScreenHasGoneFailsItsRowAlone)
{
    LaunchSignedIn();
    // At Home, none of their screens is open.
    for (const char* message : {"SendPromotionCodeOnItsCampaign", "JoinLeagueFromTheSearch", "GiftJokerSelected"}) {
        const Refusal& row = Row(message);
        EXPECT_TRUE(Fails([&] { row.sayNo(*this); })) << message;
        EXPECT_TRUE(Fails([&] { row.holds(*this); })) << message;
    }
}

} // namespace
} // namespace kestrova
