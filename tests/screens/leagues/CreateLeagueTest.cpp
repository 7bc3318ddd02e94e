/*
 * Takes the league form through its two roles, creating a league and changing or deleting one, and
 * checks each step from three sides: what the form shows, what the test server received and what
 * the leagues list holds afterwards. The form is reached from the leagues list for creation and
 * opened directly with a league's id for settings. Server requests accumulate over a test until
 * they are cleared, so the expected counts depend on the order of the steps.
 */
#include "LeagueJourney.h"
#include "screens/leagues/create/PanelCreateLeague.h"
#include "ui/dialogs/DialogOkay.h"

namespace kestrova {
namespace {

class CreateLeague : public LeagueJourney
{
public:
    PanelCreateLeague& OpenCreate()
    {
        OpenLeagues();
        TapField("btnnCreateDefaultLeague");
        WaitFor<PanelCreateLeague>();
        Settle();
        return *Find<PanelCreateLeague>();
    }

    void Fill(const char* field, const QString& text)
    {
        TapField(field);
        Type(text);
    }

    // Reads the button through the form's property and does not check Find's result, so the form
    // must be open.
    bool CreateIsOn()
    {
        return Find<PanelCreateLeague>()->property("btnCreateLeague").value<Button*>()->Interactable();
    }

    /// The dialog's description, after its OK has closed it.
    QString CloseDialog()
    {
        WaitFor<DialogOkay>();
        // The texts are collected before OK is tapped, because the dialog is gone afterwards.
        // Joined into one string, they let a caller look for a description with contains.
        const QString shown = VisibleTexts(Find<DialogOkay>()).join(" | ");
        TapField("btnOk");
        Settle();
        return shown;
    }
};

TEST_F(CreateLeague, ANameIsSentTrimmedAndTheNewLeagueIsListedAfterTheSuccessDialog)
{
    LaunchSignedIn(server.NewPlayer());
    OpenCreate();
    EXPECT_FALSE(CreateIsOn());
    EXPECT_TRUE(Shows(Tr("TXT_PANEL_CREATE_LEAGUE_HEADER_TITLE")));
    EXPECT_FALSE(Shows(Tr("TXT_PANEL_LEAGUE_SETTINGS_DELETE")) || Shows(Tr("TXT_PANEL_LEAGUE_SETTINGS_SAVE")));

    std::vector<ReceiveDataMyLeagues> created;
    // Subscribed before the button is tapped, so that the event raised by the server's answer is
    // not missed.
    PanelCreateLeague::Created.Subscribe(&owner,
                                         [&](const ReceiveDataMyLeagues& league) { created.push_back(league); });
    Fill("ifLeagueName", " Ab ");
    Fill("ifLeagueDetail", QString::fromUtf8("Salı akşamları"));
    Fill("ifPassword", "gol-2026");
    Fill("ifPasswordRepeat", "gol-2026");
    Shot("create-league");
    EXPECT_TRUE(CreateIsOn());
    TapField("btnCreateLeague");
    Settle();

    // The size is asserted first, since back() on an empty vector is undefined.
    ASSERT_EQ(server.Requests<Opcodes::CreateLeague>().size(), 1u);
    const SendDataCreateLeague sent = server.Requests<Opcodes::CreateLeague>().back();
    EXPECT_EQ(sent.LeagueName, QString("Ab"));
    EXPECT_EQ(sent.LeagueDetail, QString::fromUtf8("Salı akşamları"));
    EXPECT_EQ(sent.LeaguePassword, QString("gol-2026"));
    EXPECT_FALSE(sent.IsLegend);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].LeagueName, QString(" Ab ")) << "the row carries the name as typed";
    EXPECT_EQ(created[0].NumberOfTeamInLeague, 1u);

    Shot("create-league-done");
    EXPECT_TRUE(CloseDialog().contains(Tr("TXT_DIALOG_PANEL_LEAGUE_CREATED_DESCRIPTION")));
    WaitFor<PanelLeagues>();
    Settle();
    EXPECT_EQ(Rows().Count(), 1);
    // The list shows the trimmed name that was sent, although the event above carried the spaces.
    EXPECT_TRUE(Shows("Ab"));
}

TEST_F(CreateLeague, LocalRefusalsSendNothingAndAServerErrorKeepsTheButtonOffUntilTheNameIsEdited)
{
    LaunchSignedIn(server.NewPlayer());
    OpenCreate();

    // Three spaces are long enough to switch the button on but leave nothing after trimming, so
    // the refusal comes with the tap.
    Fill("ifLeagueName", "   ");
    EXPECT_TRUE(CreateIsOn()) << "two characters or more, spaces too";
    TapField("btnCreateLeague");
    EXPECT_TRUE(CloseDialog().contains(Tr("TXT_PANEL_DIALOG_LEAGUE_CREATE_NOT_NAME")));

    Fill("ifLeagueName", "Yeni Lig");
    // The two differ just in the case of the last letter, which proves that the comparison is
    // case-sensitive.
    Fill("ifPassword", "abc");
    Fill("ifPasswordRepeat", "abC");
    TapField("btnCreateLeague");
    EXPECT_TRUE(CloseDialog().contains(Tr("TXT_PANEL_DIALOG_LEAGUE_CREATE_NOT_PASSWORD")));
    // Nothing has been cleared since sign-in, so this covers the blank name and the differing
    // passwords together.
    EXPECT_TRUE(server.Requests<Opcodes::CreateLeague>().empty());

    server.Fail(Opcodes::CreateLeague, int(LeagueErrorCodes::LeagueNameAlreadyExist), devserver::Times::Once);
    // Makes the repetition equal to the password, so the form's own check passes and the request
    // reaches the armed failure.
    Find<PanelCreateLeague>()->property("ifPasswordRepeat").value<InputField*>()->SetText("abc");
    TapField("btnCreateLeague");
    Settle();
    Shot("create-league-error");
    EXPECT_TRUE(CloseDialog().contains(Tr("ThereIsALeagueWithGivenName")));
    EXPECT_FALSE(CreateIsOn());
    // Any change to the refused name is enough to switch the button on again; the server is not
    // asked first.
    Fill("ifLeagueName", "!");
    EXPECT_TRUE(CreateIsOn());
}

TEST_F(CreateLeague, TheOwnersSettingsKeepWhatIsLeftEmptyAndADeletionRefreshesTheList)
{
    const devserver::Player player = server.NewPlayer();
    LaunchSignedIn(player);
    OpenCreate();
    Fill("ifLeagueName", "Eski Ad");
    TapField("btnCreateLeague");
    CloseDialog();
    WaitFor<PanelLeagues>();
    Settle();
    // The server gave the league its id, so it is read from the listed row; the settings form and
    // the later comparisons need it.
    const ReceiveDataMyLeagues league = Rows().CellAt<ViewMyLeagues>(0)->Data();

    std::vector<bool> updates;
    // The same panel type serves as the settings form when it is given an existing league's id, as
    // the header below shows.
    Await(PanelService::OpenPanel(
        PanelTypes::CreateLeague,
        PanelCreateLeagueProvider::Data{.receiveDataCreateLeague = ReceiveDataCreateLeague{true, league.Id},
                                        .currentLeagueName = "Eski Ad",
                                        .currentLeagueDetail = "Eski slogan"}));
    PanelCreateLeague& settings = *WaitFor<PanelCreateLeague>();
    // This event belongs to the panel instance, unlike the static Created, so it can be subscribed
    // to once the panel exists.
    settings.IsLeagueUpdated.Subscribe(&owner, [&](bool updated) { updates.push_back(updated); });
    Settle();
    EXPECT_TRUE(Shows(Tr("TXT_PANEL_LEAGUE_SETTINGS_HEADER_TITLE")));
    EXPECT_EQ(TextOf("ifLeagueName"), "Eski Ad");
    Shot("league-settings");

    // With both fields emptied, the update must fall back on the name and slogan that were passed
    // in when the form was opened.
    settings.property("ifLeagueName").value<InputField*>()->SetText("");
    settings.property("ifLeagueDetail").value<InputField*>()->SetText("");
    Fill("ifPassword", "yeni");
    TapField("btnUpdateLeague");
    Settle();
    EXPECT_TRUE(server.Requests<Opcodes::UpdateLeague>().empty()) << "the repetition differs";
    Fill("ifPasswordRepeat", "yeni");
    TapField("btnUpdateLeague");
    Settle();
    ASSERT_EQ(server.Requests<Opcodes::UpdateLeague>().size(), 1u);
    const DataUpdateLeagueData update = server.Requests<Opcodes::UpdateLeague>().back();
    EXPECT_EQ(update.Id, league.Id);
    EXPECT_EQ(update.Name, QString("Eski Ad"));
    EXPECT_EQ(update.Slogan, QString("Eski slogan"));
    EXPECT_EQ(update.Password, QString("yeni"));
    EXPECT_EQ(updates, std::vector<bool>{true});
    EXPECT_TRUE(CloseDialog().contains(Tr("TXT_DIALOG_PANEL_LEAGUE_UPDATED_DESCRIPTION")));
    // The old form has to be gone, or the next WaitFor could be satisfied by the one that is
    // closing.
    WaitUntilGone<PanelCreateLeague>();

    Await(PanelService::OpenPanel(
        PanelTypes::CreateLeague,
        PanelCreateLeagueProvider::Data{.receiveDataCreateLeague = ReceiveDataCreateLeague{true, league.Id}}));
    WaitFor<PanelCreateLeague>();
    Settle();
    // Cleared so that the single list request counted below is the one that the deletion caused.
    server.ClearRequests();
    TapField("btnDeleteLeague");
    TapField("btnYes");
    Settle();
    ASSERT_EQ(server.Requests<Opcodes::DeleteLeague>().size(), 1u);
    EXPECT_EQ(server.Requests<Opcodes::DeleteLeague>().back(), league.Id);
    EXPECT_EQ(server.Requests<Opcodes::GetJoinedLeagueList>().size(), 1u);
    EXPECT_TRUE(CloseDialog().contains(Tr("TXT_DIALOG_PANEL_LEAGUE_DELETED_SUCCESSFUL_DESCRIPTION")));
    WaitFor<PanelLeagues>();
    Settle();
    EXPECT_EQ(Rows().Count(), 0);
}

} // namespace
} // namespace kestrova
