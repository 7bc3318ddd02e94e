/*
 * Tests the crest and stadium editors, both as panels and as tutorial dialogs, from the strips of
 * parts to the request that saves the choice. The usual path is to sign in, open an editor, wait
 * for its strips, move them with their arrows and save. A test then reads the last request that
 * the server recorded, the text of the dialog and the user's profile. Server failures and altered
 * offers are set up before the step that meets them. The picture cache is shared by all screens,
 * so some tests also check what it holds.
 */
#include "devserver/views/CustomisationViews.h"
#include "engine/controls/Button.h"
#include "engine/controls/Picture.h"
#include "foundation/pictures/SpriteCache.h"
#include "game/tutorial/TutorialManager.h"
#include "screens/customisation/editors/EditorDialogs.h"
#include "screens/customisation/editors/PanelArmaController.h"
#include "screens/customisation/editors/PanelStadiumController.h"
#include "screens/home/PanelHome.h"
#include "session/GameManager.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/details/ProfileColorList.h"
#include "user/state/UserProfile.h"

namespace kestrova {
namespace {

using devserver::Offer;
using Layer = Offer::StadiumLayer;

/// The demo player in one of the editors, once its strips are in place.
class Editors : public Journey
{
public:
    template <class Editor>
    Editor& Open(PanelTypes type)
    {
        PanelService::OpenPanel(type);
        Editor& editor = *WaitFor<Editor>();
        // The strips become visible once they are in place, so full opacity is the sign that cells
        // can be read.
        Expect([&] { return Field("stripParent", &editor)->opacity() == 1; }, "the strips");
        // The editor takes no taps until it has faded in.
        Expect([&] { return Field("canvasGroup", &editor)->opacity() == 1; }, "the editor faded in");
        Settle();
        return editor;
    }

    // The name must be that of an item of type Strip, as the result of the cast is used at once.
    template <class Strip>
    Strip& StripOf(const char* name)
    {
        return *qobject_cast<Strip*>(Field(name));
    }

    // The strips name their arrows alike, so the arrow is searched for below its own strip. The
    // pause lets the strip come to rest before the next tap or reading.
    void TapArrow(const char* strip, const char* arrow)
    {
        Tap(Field(arrow, Field(strip)));
        Advance(600ms);
    }

    void Save()
    {
        TapField("m_saveButton");
        Settle();
    }

    /// The text of the dialog that the save brought, which is then closed.
    QString Outcome()
    {
        // The text is taken before the tap that closes the dialog. Waiting until it is gone keeps
        // a later call from finding this one again.
        DialogOkay& dialog = *WaitFor<DialogOkay>();
        const QString text = dialog.Description();
        Tap(dialog.BtnOk());
        WaitUntilGone<DialogOkay>();
        return text;
    }

    // The colour's id is also its place in the list, so it has to be a valid index.
    static QColor Colour(int id) { return ProfileColorList::colors[id]; }
};

TEST_F(Editors, TheCrestEditorCentresTheStoredCrestAndHomeWearsTheSavedOne)
{
    LaunchSignedIn();
    // The launch may have asked for the crest already, so only the one request more counts.
    const int asked = server.Count(Opcodes::GetArmaData);
    Open<PanelArmaController>(PanelTypes::Jersey);
    Shot("crest-editor");
    EXPECT_EQ(server.Count(Opcodes::GetArmaData), asked + 1);
    EXPECT_EQ(StripOf<SpriteScroller>("spriteScroller").CurrentSelectedData()->SpriteData.Guid, Offer::IconId(0));
    EXPECT_EQ(StripOf<SpriteScroller>("spriteBackScroller").CurrentSelectedData()->SpriteData.Guid,
              Offer::BackgroundId(0));
    EXPECT_EQ(StripOf<ColorScroller>("colorScroller1").CurrentSelectedData()->Color.id, "0");
    EXPECT_EQ(StripOf<ColorScroller>("colorScroller2").CurrentSelectedData()->Color.id, "1");

    // Each strip moves differently: the background goes from 0 to 1, the first colour goes back
    // from 0 over 15 to 14, and the icon goes back from 0 to the last one. The second colour is
    // not touched and must be sent as the stored "1".
    TapArrow("spriteBackScroller", "nextButton");
    TapArrow("colorScroller1", "previousButton");
    TapArrow("colorScroller1", "previousButton");
    TapArrow("spriteScroller", "previousButton");
    Save();
    ASSERT_EQ(server.Requests<Opcodes::SetArmaData>().size(), 1u);
    const int lastIcon = int(Offer::IconMotifs.size()) - 1;
    EXPECT_EQ(server.Requests<Opcodes::SetArmaData>().back(),
              (DataSetUserEmblem{Offer::BackgroundId(1), Offer::IconId(lastIcon), "14", "1"}));
    // The profile holds the colour itself while the request carries its id, so the id is
    // translated for the comparison.
    EXPECT_EQ(UserProfile::Instance()->ArmaDataDetails()->ColorOne, Colour(14));
    EXPECT_EQ(Outcome(), Tr("TXT_PANEL_UNIFORM_DIALOG_SUCCESSFUL"));
    // A successful save leaves the editor open; home is reached only by the back button.
    EXPECT_NE(Find<PanelArmaController>(), nullptr);

    Tap(Field("btnBack"));
    WaitFor<PanelHome>();
    Shot("crest-on-home");
    EXPECT_EQ(qobject_cast<Picture*>(Field("imgArmaForeground"))->Tint(), Colour(14));
}

TEST_F(Editors, ACrestThatTheServerRefusesLeavesHomeAsItWas)
{
    LaunchSignedIn();
    // A copy, not a reference, so that it keeps the old colours whatever the save does to the
    // profile.
    const ArmaData before = *UserProfile::Instance()->ArmaDataDetails();
    Open<PanelArmaController>(PanelTypes::Jersey);
    TapArrow("colorScroller2", "nextButton");
    ASSERT_EQ(StripOf<ColorScroller>("colorScroller2").CurrentSelectedData()->Color.id, "2");
    // Code 2 has a text of its own. The second save, refused with code 9, must show the general
    // one instead. Each failure is set for one request, so it cannot reach the next save.
    server.Fail(Opcodes::SetArmaData, 2, devserver::Times::Once);
    Save();
    EXPECT_EQ(Outcome(), Tr("JerseyServerError2"));
    EXPECT_EQ(UserProfile::Instance()->ArmaDataDetails()->ColorTwo, before.ColorTwo);

    server.Fail(Opcodes::SetArmaData, 9, devserver::Times::Once);
    Save();
    EXPECT_EQ(Outcome(), Tr("JerseyServerError"));
}

// The preview loads a part's picture as the part is chosen; a save in the meantime still puts the new crest up.
TEST_F(Editors, ACrestSavedWhileItsPreviewIsLoadingIsWornOnceItsPicturesCome)
{
    LaunchSignedIn();
    PanelArmaController& editor = Open<PanelArmaController>(PanelTypes::Jersey);
    auto& icons = StripOf<SpriteScroller>("spriteScroller");
    const Guid lastIcon = Offer::IconId(int(Offer::IconMotifs.size()) - 1);
    // Short of memory, the pictures come from the disk again; the part is chosen and saved in one frame.
    SpriteCache::Instance()->DropMemory();
    // Raising the strip's event chooses the last icon without scrolling. The empty picture checked
    // next proves that the load is still under way when the save is raised.
    icons.OnSelection.Raise(*icons.Cells().back());
    ASSERT_TRUE(qobject_cast<Picture*>(Field("m_mainIcon", &editor))->Image().isNull());
    qobject_cast<Button*>(Field("m_saveButton", &editor))->Clicked.Raise();
    Settle();

    ASSERT_EQ(server.Requests<Opcodes::SetArmaData>().size(), 1u);
    EXPECT_EQ(server.Requests<Opcodes::SetArmaData>().back().IconId, lastIcon);
    const auto& crest = UserProfile::Instance()->ArmaDataDetails();
    ASSERT_TRUE(crest);
    EXPECT_FALSE(crest->IconSprite.isNull());
    // Equal cache keys mean that profile and preview hold the very same picture, not just two that
    // look alike.
    EXPECT_EQ(crest->IconSprite.cacheKey(), qobject_cast<Picture*>(Field("m_mainIcon", &editor))->Image().cacheKey());
    EXPECT_EQ(Outcome(), Tr("TXT_PANEL_UNIFORM_DIALOG_SUCCESSFUL"));
    Tap(Field("btnBack"));
    WaitFor<PanelHome>();
    EXPECT_EQ(qobject_cast<Picture*>(Field("imgBaseIcon"))->Image().cacheKey(), crest->IconSprite.cacheKey());
}

TEST_F(Editors, TheStadiumStripLoopsAndSavesTheChosenStadium)
{
    LaunchSignedIn();
    // The record is emptied so that the order checked below is that of the editor's own requests.
    server.ClearRequests();
    Open<PanelStadiumController>(PanelTypes::Stadium);
    Shot("stadium-editor");
    const std::vector<Opcodes> asked = server.RequestOpcodes();
    // The list of stadiums must be asked for before the player's data. If it were not asked for at
    // all, the search would give the end of the record and the check would fail.
    EXPECT_LT(std::ranges::find(asked, Opcodes::GetStadiums), std::ranges::find(asked, Opcodes::GetStadiumData));
    auto& stadiums = StripOf<StadiumScroller>("stadiumScroller");
    EXPECT_EQ(stadiums.CurrentCellIndex(), 0);

    // From the first stadium a step back lands on the last, and a step forward returns to 0. One
    // more step chooses stadium 1, which the save must carry.
    TapArrow("stadiumScroller", "previousButton");
    EXPECT_EQ(stadiums.CurrentCellIndex(), Offer::StadiumCount - 1);
    TapArrow("stadiumScroller", "nextButton");
    EXPECT_EQ(stadiums.CurrentCellIndex(), 0);
    TapArrow("stadiumScroller", "nextButton");
    TapArrow("colorScroller2", "nextButton");
    Save();
    // The first colour was not moved and stays "2"; one step took the second from 14 to 15.
    EXPECT_EQ(server.Requests<Opcodes::SetStadiumData>().back(), (DataSetUserStadium{Offer::StadiumId(1), "2", "15"}));
    EXPECT_EQ(Outcome(), Tr("TXT_DIALOG_STADIUM_SUCCESSFULL"));

    server.Fail(Opcodes::SetStadiumData, 3, devserver::Times::Once);
    Save();
    EXPECT_EQ(Outcome(), Tr("StadiumServerError"));
}

TEST_F(Editors, AStadiumWithoutAPictureIsLeftOutAndTheOthersKeepTheirMasks)
{
    // The altered offer starts from the one that the server would give this player, so just the
    // one mask address differs.
    DataStadiumLogoList offer =
        devserver::StadiumOffer(server.State(), *server.State().accounts.WithId(server.DemoPlayer().id));
    offer.MaskTwo->at(1).ImageUrl = "";
    server.Override<Opcodes::GetStadiumData>(offer);
    // A picture that cannot be had shows its placeholder, and its stadium stays.
    server.FailWeb("/pictures/stadiums/2-roof");
    LaunchSignedIn();
    Open<PanelStadiumController>(PanelTypes::Stadium);
    const auto& cells = StripOf<StadiumScroller>("stadiumScroller").Cells();
    ASSERT_EQ(int(cells.size()), Offer::StadiumCount - 1);
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        // The stadium at place 1 is missing, so cells after the first are one behind: cell 0 is
        // place 0, cell 1 is place 2, cell 2 is place 3. Masks matched by cell instead of by place
        // would belong to the wrong stadium here.
        const int place = int(cell) + (cell >= 1 ? 1 : 0);
        EXPECT_EQ(cells[cell]->SpriteData.Guid, Offer::StadiumId(place));
        EXPECT_EQ(cells[cell]->SpriteData1.Guid, Offer::StadiumId(place, Layer::MaskOne));
        EXPECT_EQ(cells[cell]->SpriteData2.Guid, Offer::StadiumId(place, Layer::MaskTwo));
    }
}

// Lists of a hundred parts, each a large picture of its own: the strips' cells and the preview show theirs at the
// size they are shown at, and what is not in sight is not held.
TEST_F(Editors, LongListsShowTheirPartsAtTheSizeThatTheyAreShownAt)
{
    // The long lists and their large pictures are set up before the launch, so nothing is loaded
    // from the usual offer first.
    server.State().longEditorLists = 100;
    server.OverrideWeb("/pictures/many/", SquarePng(512));
    LaunchSignedIn();
    // The player's own crest is held for every screen, and a part that shows the same picture takes it as it is.
    const auto ownCrest = [](const Picture& picture) {
        const auto& crest = UserProfile::Instance()->ArmaDataDetails();
        const qint64 shown = picture.Image().cacheKey();
        return crest && (crest->IconSprite.cacheKey() == shown || crest->MaskSprite.cacheKey() == shown);
    };
    // Empty pictures are skipped as not loaded. At least one must be loaded, or the size check
    // would prove nothing, and fewer than 40 may be, so that a strip holding all of its hundred
    // parts fails.
    const auto shownAtTheirSize = [&](const char* what, const QList<Picture*>& pictures) {
        int shown = 0;
        for (const Picture* picture : pictures) {
            if (picture->Image().isNull())
                continue;
            ++shown;
            EXPECT_TRUE(ownCrest(*picture) || DecodedAtShownSize(*picture)) << what;
        }
        EXPECT_GT(shown, 0) << what;
        EXPECT_LT(shown, 40) << what;
    };
    // The argument serves only to name the cell's type, since a lambda's template parameter is
    // awkward to give directly. Hidden cells are left out.
    const auto cellPictures = [&]<class Cell>(std::type_identity<Cell>) {
        QList<Picture*> pictures;
        for (Cell* cell : FindAll<Cell>())
            if (cell->isVisible())
                pictures += cell->template findChildren<Picture*>();
        return pictures;
    };

    auto& crest = Open<PanelArmaController>(PanelTypes::Jersey);
    // The strip is moved first, so the check also covers pictures loaded by a scroll.
    TapArrow("spriteScroller", "previousButton");
    Settle();
    shownAtTheirSize("crest parts", cellPictures(std::type_identity<ArmaSelection>()));
    shownAtTheirSize("the preview", {qobject_cast<Picture*>(Field("m_mainIcon", &crest)),
                                     qobject_cast<Picture*>(Field("m_mainArma", &crest))});
    EXPECT_LE(SpriteCache::Instance()->MemoryInUse(), SpriteCache::MemoryBudget);
    // The crest editor is deactivated before the stadium editor opens, so the two are not measured
    // side by side.
    crest.DeActivate();
    Settle();

    auto& stadium = Open<PanelStadiumController>(PanelTypes::Stadium);
    TapArrow("stadiumScroller", "previousButton");
    Settle();
    shownAtTheirSize("stadiums", cellPictures(std::type_identity<StadiumSelection>()));
    EXPECT_TRUE(DecodedAtShownSize(*qobject_cast<Picture*>(Field("m_mainStadium", &stadium))));
    EXPECT_LE(SpriteCache::Instance()->MemoryInUse(), SpriteCache::MemoryBudget);
}

TEST_F(Editors, TheStadiumEditorDoesNotOpenWhenTheServerRefusesItsStadiums)
{
    LaunchSignedIn();
    const int asked = server.Count(Opcodes::GetStadiumData);
    server.Fail(Opcodes::GetStadiums, 1);
    PanelService::OpenPanel(PanelTypes::Stadium);
    Settle();
    EXPECT_EQ(Find<PanelStadiumController>(), nullptr);
    // The second request depends on the first: with the stadiums refused, the player's stadium
    // data must not be asked for.
    EXPECT_EQ(server.Count(Opcodes::GetStadiumData), asked);
}

TEST_F(Editors, JumpsWrapIntoTheStrip)
{
    LaunchSignedIn();
    Open<PanelArmaController>(PanelTypes::Jersey);
    auto& colours = StripOf<ColorScroller>("colorScroller1");
    // The strip has 16 colours and a jump names a cell, not a distance from the present one. So -1
    // becomes 15, 16 becomes 0, 33 is two rounds and 1, and -17 plus 32 is 15.
    for (const auto [jump, cell] : {std::pair{-1, 15}, {16, 0}, {33, 1}, {-17, 15}}) {
        colours.Jump(jump);
        EXPECT_EQ(colours.CurrentCellIndex(), cell) << jump;
        EXPECT_EQ(colours.CurrentSelectedData()->Color.id, QString::number(cell));
    }
}

TEST_F(Editors, InTheTutorialTheDialogsCloseOnceTheirEditorHasSaved)
{
    LaunchSignedIn();
    // The state is set before the dialogs are created, as in the tutorial they close by themselves
    // after a save and show no message.
    TutorialManager::Instance()->SetGameState(GameState::Tutorial);
    auto* crest = PanelService::CreateDialog<DialogSetArma>(0);
    std::optional<DataSetUserEmblem> chosen;
    crest->ArmaSelected.Subscribe(crest, [&](const DataSetUserEmblem& emblem) { chosen = emblem; });
    Expect([&] { return Field("stripParent", crest)->opacity() == 1; }, "the crest's strips");
    // Saving destroys the dialog and its button with it. The guarded pointer turns null then
    // instead of dangling.
    const QPointer<Button> save = qobject_cast<Button*>(crest->GetButton());
    Shot("tutorial-crest");
    save->Click();
    // Checked before settling, while the button still exists: it goes dead with the click, so a
    // second click cannot send the crest twice.
    EXPECT_FALSE(save->Interactable());
    Settle();
    EXPECT_EQ(server.Count(Opcodes::SetArmaData), 1);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(server.Requests<Opcodes::SetArmaData>().back(), *chosen);
    EXPECT_EQ(Find<DialogSetArma>(), nullptr);
    EXPECT_EQ(Find<DialogOkay>(), nullptr);

    auto* stadium = PanelService::CreateDialog<DialogSetStadium>(0);
    int completed = 0;
    DialogSetStadium::MainTutorialCompleted.Subscribe(stadium, [&] { ++completed; });
    Expect([&] { return Field("stripParent", stadium)->opacity() == 1; }, "the stadium's strips");
    // Opening the dialog must not count as finishing the tutorial; only the save may raise the
    // event, and only once.
    EXPECT_EQ(completed, 0);
    Advance(600ms);
    Tap(stadium->GetButton());
    Settle();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(server.Count(Opcodes::SetStadiumData), 1);
    EXPECT_EQ(Find<DialogSetStadium>(), nullptr);
    EXPECT_EQ(Find<DialogOkay>(), nullptr);
}

} // namespace
} // namespace kestrova
