#include "screens/customisation/Showcase.h"
#include "screens/customisation/wizard/PanelProfileCustomize.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "user/details/ProfileColorList.h"
#include "user/state/UserProfile.h"

namespace kestrova {
namespace {

/// A new player in the profile wizard.
class Wizard : public Journey
{
public:
    Wizard()
    {
        LaunchSignedIn(server.NewPlayer());
        CustomisationShowcase::OpenProfileCustomize();
        wizard = WaitFor<PanelProfileCustomize>();
        Settle();
    }

    void Right()
    {
        TapField("m_rightArrowButton");
        Settle();
    }

    void Left()
    {
        TapField("m_leftArrowButton");
        Settle();
    }

    int Page() const { return wizard->CurrentPageIndex(); }
    /// What the picker of a page built; only the shown page's can be found.
    const CustomizationPanelData& Built(int page)
    {
        const auto pickers = FindAll<PanelController>();
        return pickers.at(page)->Built().front();
    }
    QColor Tint(const char* field) { return qobject_cast<Picture*>(Field(field))->Tint(); }

    PanelProfileCustomize* wizard = nullptr;
};

TEST_F(Wizard, TheNameMustBeAcceptedBeforeTheFirstPageIsLeft)
{
    Shot("wizard-name");
    // A fault of the server's own is no fault of the name.
    server.Fail(Opcodes::SetUsername, 88, devserver::Times::Once);
    Right();
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(WaitFor<DialogOkay>()->Description(), Tr("TXT_KIT_REFUSED"));
    EXPECT_FALSE(qvariant_cast<QQuickItem*>(wizard->property("m_warningUsernameText"))->isVisible());
    TapField("btnOk");
    WaitUntilGone<DialogOkay>();

    server.Fail(Opcodes::SetUsername, 0, devserver::Times::Once);
    Right();
    EXPECT_EQ(Page(), 0);
    EXPECT_TRUE(Field("m_warningUsernameText")->isVisible());
    EXPECT_EQ(server.Requests<Opcodes::SetUsername>().back(), UserProfile::Instance()->AccountDetails().Username());

    qobject_cast<InputField*>(Field("m_inputField"))->SetText("Dere Tepe");
    Right();
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(server.Requests<Opcodes::SetUsername>().back(), "Dere Tepe");
    EXPECT_EQ(UserProfile::Instance()->AccountDetails().Username(), "Dere Tepe");

    Left();
    Left();
    EXPECT_EQ(Page(), 0);
    Right();
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(server.Count(Opcodes::SetUsername), 3);
    for (int step = 0; step < 4; ++step)
        Right();
    EXPECT_EQ(Page(), 3);
}

TEST_F(Wizard, NoStoredChoiceGivesTheStartingOneAndPicksAreSavedAndFetchedAgain)
{
    const CustomizeData starting{2, 14, 13};
    EXPECT_EQ(wizard->Choice(), (PanelProfileCustomizationData{starting, starting, starting}));
    EXPECT_EQ(Tint("m_selectedArmaMaskOne"), ProfileColorList::colors[14]);
    Right();
    Shot("wizard-crest");

    const CustomizationPanelData& crest = Built(0);
    Tap(Field("m_buttonObject", crest.SelectableUI.at(1)));
    Tap(Field("m_buttonObject", crest.CustomizationColorController->FrontCells().at(4)));
    EXPECT_TRUE(crest.CustomizationColorController->FrontCells().at(4)->IsMarked());
    EXPECT_FALSE(crest.CustomizationColorController->FrontCells().at(14)->IsMarked());
    EXPECT_EQ(*wizard->Choice().ArmaData, (CustomizeData{1, 4, 13}));
    EXPECT_EQ(Tint("m_selectedArmaMaskOne"), ProfileColorList::colors[4]);

    const int fetched = server.Count(Opcodes::GetNewStadium);
    TapField("m_saveButton");
    Settle();
    ASSERT_EQ(server.Requests<Opcodes::SetNewStadium>().size(), 1u);
    EXPECT_EQ(*server.Requests<Opcodes::SetNewStadium>().back().ArmaData, (CustomizeData{1, 4, 13}));
    EXPECT_EQ(server.Count(Opcodes::GetNewStadium), fetched + 1);
    EXPECT_EQ(*wizard->Choice().ArmaData, (CustomizeData{1, 4, 13}));
}

TEST_F(Wizard, AStoredChoiceIsMarkedAndShownWhereItBelongs)
{
    const PanelProfileCustomizationData stored{CustomizeData{3, 0, -1}, CustomizeData{1, -1, 5},
                                               CustomizeData{1, 7, 99}};
    Right();
    server.Override<Opcodes::GetNewStadium>(stored, devserver::Times::Once);
    TapField("m_saveButton");
    Settle();
    EXPECT_EQ(Tint("m_selectedArmaMaskOne"), ProfileColorList::colors[0]);
    EXPECT_EQ(Tint("m_selectedArmaMaskTwo"), QColor(Qt::black));
    EXPECT_EQ(Tint("m_selectedTeamLogoFront"), QColor(Qt::white));
    const auto& crestColours = *Built(0).CustomizationColorController;
    EXPECT_TRUE(crestColours.FrontCells().at(0)->IsMarked());
    EXPECT_TRUE(std::ranges::none_of(crestColours.BackCells(), &SelectableUI::IsMarked));
    // A second colour outside the palette is not drawn: the stadium keeps the starting one.
    EXPECT_NE(Tint("m_selectedStadiumMaskOne").rgb(), ProfileColorList::colors[7].rgb());
}

} // namespace
} // namespace kestrova
