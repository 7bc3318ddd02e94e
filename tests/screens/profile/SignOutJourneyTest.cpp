/*
 * Covers what a player leaves behind: one long journey edits the account, crest and stadium,
 * visits another team, signs out and signs in as somebody else on the same device. Values read
 * from the first player are kept in locals and compared with what the second one sees. Two shorter
 * tests follow, one for a connection lost during the sign-out and one for Home's weekly point,
 * which counts up while visible and stands still while hidden.
 */
#include "ProfileJourney.h"
#include "foundation/storage/LocalPrefs.h"
#include "game/squad/SquadService.h"
#include "net/ServerManager.h"
#include "screens/customisation/editors/PanelArmaController.h"
#include "screens/customisation/editors/PanelStadiumController.h"
#include "screens/onboarding/email/PanelEmailSignIn.h"
#include "screens/onboarding/entry/PanelOnset.h"
#include "screens/popups/queue/InitialPanelReferrer.h"
#include "screens/profile/account/PanelAccountInfo.h"
#include "screens/profile/account/SignOut.h"
#include "screens/profile/points/PointCalculationController.h"
#include "screens/profile/team/InnerPanelUserTeamSummaryDetailStadium.h"
#include "screens/profile/team/InnerPanelUserTeamSummaryDetailUniform.h"
#include "ui/dialogs/DialogOkay.h"
#include "user/details/ProfileColorList.h"

namespace kestrova {
namespace {

// The long journey registers these with the server at its start and types them into the sign-in
// form after the sign-out, so both places must use the same pair.
constexpr auto Address = "ece@kestrova.test";
constexpr auto Password = "Korner7!";

class SignOutJourney : public ProfileJourney
{
public:
    /// Taps the card's edit button and waits until the editor's strips are in place.
    template <class Editor, class Card>
    void OpenEditorOf()
    {
        // Looked up inside the given card, as the crest and stadium cards both have a button of
        // this name.
        Tap(Field("btnDetails", Find<Card>()));
        auto* editor = WaitFor<Editor>();
        Expect([&] { return Field("stripParent", editor)->opacity() == 1; }, "the strips");
        Settle();
    }

    // Moves the named strip on by one entry. The button is searched within the strip because the
    // strips share its name, and the time that passes lets the strip come to rest before the next
    // tap or the save.
    void TapNext(const char* strip)
    {
        Tap(Field("nextButton", Field(strip)));
        Advance(600ms);
    }

    /// Saves, and closes the one dialog that the save brings.
    QString SaveAndClose(const char* button)
    {
        // Callers count the save's requests after this returns, so whatever the editor or form
        // asked for on opening is dropped here. A caller that needs those earlier requests must
        // read them before saving.
        server.ClearRequests();
        TapField(button);
        Settle();
        EXPECT_EQ(FindAll<DialogOkay>().size(), 1u);
        DialogOkay& dialog = *WaitFor<DialogOkay>();
        // Read before the OK tap, since the dialog must not be touched once it has gone.
        const QString text = dialog.Description();
        Tap(dialog.BtnOk());
        WaitUntilGone<DialogOkay>();
        return text;
    }

    /// The title header's back button, and the screen below.
    void GoBack()
    {
        TapField("btnBack");
        Settle();
    }

    // Gives the tint that is actually drawn, to compare with the colour that was saved. The field
    // must hold a Picture.
    static QColor TintOf(QObject* owner, const char* field)
    {
        return qobject_cast<Picture*>(Part(owner, field))->Tint();
    }
};

TEST_F(SignOutJourney, APlayerShapesTheTeamVisitsAnotherAndLeavesNothingForTheNextPlayer)
{
    // This player exists on the server from the start but is not the one who launches; the email
    // sign-in near the end brings them in. The other new player is just visited.
    server.NewEmailPlayer(Address, Password, true);
    const devserver::Player other = server.NewPlayer();
    LaunchSignedIn();
    const QString firstName = UserManager::Instance()->AccountDetails().Username();

    // The account: a new first name is sent, and the form shows what the server then holds.
    OpenOwnProfileTab();
    TapField("btnGetAccountInfoPanel");
    WaitFor<PanelAccountInfo>();
    Settle();
    Fill("iFName", "Defne");
    EXPECT_EQ(SaveAndClose("btnAccountUpdate"), Tr("TXT_DIALOG_INFORMATION_UPDATED_SUCCESSFULLY"));
    ASSERT_EQ(server.Requests<Opcodes::SetAccountInfo>().size(), 1u);
    EXPECT_EQ(Text(server.Requests<Opcodes::SetAccountInfo>().back().firstName), "Defne");
    // The form also asked when it opened, but SaveAndClose cleared that request. The one left is
    // the reload after the save.
    EXPECT_EQ(server.Count(Opcodes::GetAccountInfo), 1);
    TapField("btnBackToPanelProfile");
    Settle();
    EXPECT_FALSE(Find<PanelAccountInfo>());

    // The crest: the card leads to its editor, and the saved crest is the session's at once.
    TapField("btnTeamDetail");
    Settle();
    OpenEditorOf<PanelArmaController, InnerPanelUserTeamSummaryDetailUniform>();
    // Kept before the strip moves, so that the saved icon colour can be shown to differ from it.
    const QString crestColour = qobject_cast<ColorScroller*>(Field("colorScroller1"))->CurrentSelectedData()->Color.id;
    TapNext("colorScroller1");
    TapNext("colorScroller1");
    EXPECT_EQ(SaveAndClose("m_saveButton"), Tr("TXT_PANEL_UNIFORM_DIALOG_SUCCESSFUL"));
    ASSERT_EQ(server.Requests<Opcodes::SetArmaData>().size(), 1u);
    const DataSetUserEmblem crest = server.Requests<Opcodes::SetArmaData>().back();
    EXPECT_NE(Text(crest.IconColor), crestColour);
    // The server is sent a colour's id, while the session and the pictures hold the colour itself;
    // the list turns one into the other.
    const QColor shapeColour = *ProfileColorList::Find(crest.IconColor);
    // Checked before leaving the editor: the session takes the new crest from the save and does
    // not wait for the profile to load again.
    EXPECT_EQ(UserManager::Instance()->ArmaDataDetails()->ColorOne, shapeColour);
    GoBack();
    WaitFor<PanelProfile>();
    Settle();
    // Two steps down: the card's emblem first, then the front picture within that emblem.
    EXPECT_EQ(TintOf(Part(Find<InnerPanelUserTeamSummaryDetailUniform>(), "emblem"), "imgArmaFront"), shapeColour);

    // The stadium: the card shows the saved one once the editor is left.
    OpenEditorOf<PanelStadiumController, InnerPanelUserTeamSummaryDetailStadium>();
    TapNext("stadiumScroller");
    TapNext("colorScroller2");
    EXPECT_EQ(SaveAndClose("m_saveButton"), Tr("TXT_DIALOG_STADIUM_SUCCESSFULL"));
    ASSERT_EQ(server.Requests<Opcodes::SetStadiumData>().size(), 1u);
    const DataSetUserStadium stadium = server.Requests<Opcodes::SetStadiumData>().back();
    // The saved stadium was copied on the line before, so the record can go. The request checked
    // after the return must then come from leaving the editor.
    server.ClearRequests();
    GoBack();
    WaitFor<PanelProfile>();
    Settle();
    EXPECT_TRUE(Asked().contains(Opcodes::GetUserStadiumLogoByUserId));
    auto* card = Find<InnerPanelUserTeamSummaryDetailStadium>();
    EXPECT_EQ(TintOf(card, "imgStadiumMaskTwo"), *ProfileColorList::Find(stadium.ColorTwo));

    // Another user's team, as a ranking row opens it.
    OpenTeamOf(other.id);
    EXPECT_FALSE(Profile()->IsMine());
    EXPECT_EQ(TextOf("txtTeamName"), Text(Profile()->Data().teamName));
    // Closes the visited team, which lies over the own profile. Profile() gives the visitor's
    // panel until that has happened, hence the wait for IsMine before the next tap.
    StandalonePanelService::CurrentStandalonePanel()->DeActivate();
    Settle();

    // Back on the own profile, whose account tab signs out.
    Expect([this] { return Profile() && Profile()->IsMine(); }, "the own profile");
    TapField("btnProfile");
    Settle();
    // Taken before the sign-out and compared after it: signing out keeps the connection and does
    // not open a second one.
    const int connections = server.ConnectionCount();
    TapField("btnSignOut");
    WaitFor<PanelOnset>(30s);
    Settle();
    // The stored values come first, then the services that outlive the sign-out because the
    // process runs on. Any of them left as it was would hand the first player's state to the next.
    EXPECT_FALSE(LocalPrefs::TryGet("Token"));
    EXPECT_FALSE(LocalPrefs::TryGet("Udid"));
    EXPECT_FALSE(SquadService::Instance()->IsReady());
    EXPECT_FALSE(InitialPanelReferrer::Instance()->isPublicNoticeDialog);
    EXPECT_EQ(UserManager::Instance()->LegendState(), LegendState::Default);
    EXPECT_EQ(server.ConnectionCount(), connections);

    TapField("btnEMail");
    WaitFor<PanelEmailSignIn>();
    Settle();
    Fill("iFeMail", Address);
    Fill("iFPassword", Password);
    TapField("btnSignIn");
    WaitUntilSignedIn();
    const QString secondName = UserManager::Instance()->AccountDetails().Username();
    // The two names must differ, or the later check that the first name is nowhere on screen would
    // mean nothing.
    EXPECT_NE(secondName, firstName);
    const auto& secondCrest = UserManager::Instance()->ArmaDataDetails();
    // A new player may have no crest at all, which passes; one that is there must not carry the
    // first player's saved colour.
    EXPECT_TRUE(!secondCrest || secondCrest->ColorOne != shapeColour);
    OpenOwnTeamDetails();
    EXPECT_EQ(TextOf("txtTeamName"), secondName);
    EXPECT_EQ(Profile()->Data().userId, UserManager::Instance()->UserId());
    EXPECT_FALSE(Shows(firstName));
    TapField("btnProfile");
    Settle();
    TapField("btnGetAccountInfoPanel");
    WaitFor<PanelAccountInfo>();
    Settle();
    EXPECT_EQ(TextOf("iFeMail"), Address);
    // The first name typed in by the previous player must not survive in the form.
    EXPECT_NE(TextOf("iFName"), "Defne");
}

TEST_F(SignOutJourney, AConnectionLostAsTheCurtainClosesKeepsItsDialogOverTheEntryScreen)
{
    LaunchSignedIn();
    // Silenced after the launch, so signing in is not disturbed. The record is cleared next, so
    // that the count of 1 marks a check sent from now on, one that will get no answer.
    server.Silence(Opcodes::HealthCheck);
    server.ClearRequests();
    Expect([this] { return server.Count(Opcodes::HealthCheck) == 1; }, "a health check", 16s);
    // The check times out while the sign-out's curtain closes; the entry screen then clears every dialog as it opens.
    Advance(9800ms);
    // After 9.8 seconds the check must still be pending. A dialog here would mean the timeout came
    // before the sign-out, and the overlap this test is about would not take place.
    ASSERT_FALSE(Find<DialogOkay>());
    Await(SignOut(), 10s);
    // Gives a dialog that arrives late, or a second one, time to show before they are counted.
    Advance(2s);
    ASSERT_EQ(FindAll<DialogOkay>().size(), 1u);
    EXPECT_EQ(Find<DialogOkay>()->Type(), DialogOkayType::NoConnection);
    EXPECT_FALSE(ServerManager::Instance()->ConnectionState());

    // Its button connects again, to the entry screen of one who has signed out.
    server.RestoreAll();
    // The server answers again before the tap, because the button tries to connect at once.
    TapField("btnOk");
    Expect([] { return ServerManager::Instance()->ConnectionState(); }, "the connection", 20s);
    WaitFor<PanelOnset>(20s);
    Settle();
    EXPECT_FALSE(Find<DialogOkay>());
    EXPECT_FALSE(UserManager::Instance()->IsInitialized());
    EXPECT_FALSE(IsBusy());
}

TEST_F(SignOutJourney, HomesWeeklyPointCountsToEachNewValue)
{
    LaunchSignedIn();
    auto* widget = WaitFor<PointCalculationController>();
    Settle();
    EXPECT_TRUE(widget->IsFollowing());
    // Plain digits, so the starting value has to be below 1,000; from there the widget groups
    // them, as 1,234 below shows.
    const QString shown = QString::number(UserManager::Instance()->RankingDetails().WeeklyPoint());
    Expect([&] { return TextOfPart(widget, "weeklyPointText") == shown; }, "the weekly point");
    UserManager::Instance()->RankingDetails().SetWeeklyPoint(1234);
    Frames(3);
    // Three frames after the change the text must still be on its way; showing the target already
    // would mean that it jumped.
    EXPECT_NE(TextOfPart(widget, "weeklyPointText"), "1,234") << "it counts";
    Expect([&] { return TextOfPart(widget, "weeklyPointText") == "1,234"; }, "the new point");

    // A hidden widget stops following. Sixty frames are far more than the three after which the
    // count was checked above, and the text must still be the old 1,234 and not move towards 7.
    widget->setVisible(false);
    Frames(2);
    EXPECT_FALSE(widget->IsFollowing());
    UserManager::Instance()->RankingDetails().SetWeeklyPoint(7);
    Frames(60);
    EXPECT_EQ(TextOfPart(widget, "weeklyPointText"), "1,234");
}

} // namespace
} // namespace kestrova
