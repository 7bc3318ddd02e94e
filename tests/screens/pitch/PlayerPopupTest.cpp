#include "foundation/language/Language.h"
#include "screens/pitch/PitchRig.h"
#include "screens/pitch/popup/DialogPlayerDetails.h"
#include "ui/panels/data/SquadPanelData.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

class PlayerPopupTest : public PitchRig
{
protected:
    void SetUp() override
    {
        OpenPitch();
        // One handler serves both events, since a footballer's card and the coach's view both
        // arrive as a SquadMember.
        const auto open = [](const SquadMember* card) { DialogPlayerDetails::Open(*card); };
        ViewPlayer::PlayerSelected.Subscribe(screen, open);
        ViewCoach::CoachSelected.Subscribe(screen, open);
    }

    DialogPlayerDetails* OpenFor(SquadMember* card)
    {
        Tap(card);
        return WaitFor<DialogPlayerDetails>();
    }

    // Waiting for the end matters: otherwise the next OpenFor could find the popup that is just
    // closing.
    void Choose(const char* button)
    {
        Tap(Field(button, WaitFor<DialogPlayerDetails>()));
        WaitUntilGone<DialogPlayerDetails>();
    }

    /// Stands in for the panel, and notes whom it was opened for.
    template <class Data>
    void Catch(PanelTypes type, std::shared_ptr<const SquadPlayer> Data::*member)
    {
        Providers::CustomWithData<Data>(type, [this, member](std::shared_ptr<Data> data) -> MyUI* {
            // Takes the member out of the panel's data and copies the player it points to, so the
            // data may go afterwards. The pointer must be set.
            openedFor = *((*data).*member);
            // The provider yields no panel, so the test stays on the pitch with only the note
            // taken.
            return nullptr;
        });
    }

    // Holds the last player caught, whichever panel was asked for.
    SquadPlayer openedFor;
};

TEST_F(PlayerPopupTest, NamesTheCaptainAndThenTheSecond)
{
    Edit([](SquadData& squad) {
        for (auto& player : squad.Players)
            player.isCaptain = false;
    });
    // While nobody is captain, a second captain cannot be named.
    EXPECT_FALSE(OpenFor(Card(5))->BtnSetSecondCaptain()->Interactable());
    Choose("btnSetCaptain");
    EXPECT_EQ(Card(5)->CurrentArmband(), ViewPlayer::Captain);

    // Now there is a captain, but he cannot be his own second.
    EXPECT_FALSE(OpenFor(Card(5))->BtnSetSecondCaptain()->Interactable());
    Choose("btnClose");

    OpenFor(Card(9));
    Shot("popup");
    Choose("btnSetSecondCaptain");
    EXPECT_EQ(Card(9)->CurrentArmband(), ViewPlayer::SecondCaptain);
}

TEST_F(PlayerPopupTest, ASubstituteAndTheCoachHaveFewerChoices)
{
    EXPECT_FALSE(OpenFor(Card(12))->BtnSetCaptain()->isVisible());
    Choose("btnProtection");
    EXPECT_EQ(jokersOffered, std::vector{JokerRewardTypes::ProtectionCard});

    EXPECT_FALSE(OpenFor(pitch->CoachView())->ProtectionButtonObject()->isVisible());
    Shot("popup-coach");
    Choose("btnRemoveFromTactics");
    // The removal has to reach both the squad data and the view of the coach.
    EXPECT_FALSE(Edited().Coach || pitch->CoachView()->Filled());
}

TEST_F(PlayerPopupTest, TheListGetsThePlaceAndTheProfileTheFootballer)
{
    Catch(PanelTypes::FootballerSelect, &PanelFootballerSelectProvider::Data::selectedMember);
    Catch(PanelTypes::PlayerDetail, &PanelPlayerDetailProvider::Data::squadMember);
    // This formation turns place 4 into a midfielder's place while a defender still stands there.
    // The list of replacements must get the place's position, and the profile the footballer's
    // own.
    SquadService::Instance()->SetVirtualSquadFormationChanged(EnumNumber(FormationType::F352));

    OpenFor(Card(4));
    Choose("btnPlayerChange");
    EXPECT_EQ(openedFor.Index, 4);
    EXPECT_EQ(openedFor.Position(), PositionType::Midfielder);

    OpenFor(Card(4));
    Choose("btnGetPlayerProfilePanel");
    EXPECT_EQ(openedFor.Position(), PositionType::Defender);
}

TEST_F(PlayerPopupTest, ShowsHisClubsSideOfTheFixtureAndClosesWithTheWeek)
{
    // Each row holds the home team, the away team and the expected line. The footballer's club
    // stays "Us", so the bold part moves from HOM to AWA as the club changes sides. In the last
    // row the mark of a bye replaces the whole line.
    const std::vector<std::array<QString, 3>> cases{
        {"Us", "Them", "<b>HOM</b>  -  AWA"}, {"Them", "Us", "HOM  -  <b>AWA</b>"}, {"Us", "BAY", "BAY"}};
    for (const auto& [home, away, expected] : cases) {
        Edit([&](SquadData& squad) {
            squad.PlayerAt(1)->teamName = "Us";
            squad.PlayerAt(1)->matchData = MatchData{
                .homeTeamName = home, .awayTeamName = away, .homeTeamNameAbrv = "HOM", .awayTeamNameAbrv = "AWA"};
        });
        EXPECT_EQ(TextOf("txtFixtureInfo", OpenFor(Card(1))), expected);
        // The popup belongs to the week it was opened in, so a change of week must close it
        // without a tap.
        WeekChanged.Raise(1);
        WaitUntilGone<DialogPlayerDetails>();
    }
    // The server's mark of a bye is Turkish; the player reads it in his own language.
    Language::Instance()->SetLangTextsWithFile(AvailableLanguages::English);
    // The squad still holds the last row, so the same bye is read again, now in English.
    EXPECT_EQ(TextOf("txtFixtureInfo", OpenFor(Card(1))), "BYE");
}

} // namespace kestrova
