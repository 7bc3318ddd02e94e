/*
 * Drives the customisation opcodes through the rig's signed-in connection: a choice is stored,
 * then read back through the offer lists, the per-user lookups or the wizard's own record, which
 * must agree. SignIn decides whose choice is written and whom a lookup without an id answers for.
 * Refusals are checked by error code and, for the emblem, by a second read that must equal the
 * first.
 */
#include "ServerRig.h"

#include "devserver/views/CustomisationViews.h"
#include "protocol/ErrorCodes.h"

namespace kestrova::devserver {

namespace {

using LooksTest = ServerRig;
using Layer = Offer::StadiumLayer;

TEST_F(LooksTest, ChoicesAreMarkedInTheOffersAndShownToEveryone)
{
    const Player owner = server->NewPlayer();
    SignIn(server->DemoPlayer());
    // The ids go background first but the colours go icon first: "7" comes back as IconColor and
    // "12" as BackgroundColor. All four values differ, so a swap on the way in or out fails below.
    EXPECT_EQ(Ask<Opcodes::SetArmaData>(DataSetUserEmblem{Offer::BackgroundId(3), Offer::IconId(5), "7", "12"}), true);
    EXPECT_EQ(Ask<Opcodes::SetStadiumData>(DataSetUserStadium{Offer::StadiumId(4), "9", "0"}), true);

    const DataEmblemListNew emblems = *Ask<Opcodes::GetArmaData>();
    // A shorter list has to stop the test here, because the loop indexes up to IconMotifs.size().
    ASSERT_EQ(Items(emblems.Icons).size(), Offer::IconMotifs.size());
    for (std::size_t place = 0; place < Offer::IconMotifs.size(); ++place)
        EXPECT_EQ(Items(emblems.Icons)[place].IsSelected, place == 5) << place;
    EXPECT_TRUE(Items(emblems.Backgrounds)[3].IsSelected);
    EXPECT_EQ(emblems.IconColor, "7");
    EXPECT_EQ(emblems.BackgroundColor, "12");

    // Three parallel lists: the picture and its masks stand at the same place and share the mark.
    const DataStadiumLogoList stadiums = *Ask<Opcodes::GetStadiumData>();
    for (const auto* list : {&stadiums.Logos, &stadiums.MaskOne, &stadiums.MaskTwo}) {
        ASSERT_EQ(Items(*list).size(), std::size_t(Offer::StadiumCount));
        for (int place = 0; place < Offer::StadiumCount; ++place)
            EXPECT_EQ(Items(*list)[place].IsSelected, place == 4);
    }
    // An id is made from the layer as well as the place, so the mask at place 4 is not found under
    // the plain stadium id.
    EXPECT_EQ(Items(stadiums.MaskTwo)[4].Id, Offer::StadiumId(4, Layer::MaskTwo));
    EXPECT_TRUE(Items(Ask<Opcodes::GetStadiums>())[4].IsSelected);

    // Without an id the lookup answers for the signed-in caller.
    const DataGetUserEmblem own = *Ask<Opcodes::GetUserEmblemByUserId>(std::nullopt);
    EXPECT_TRUE(Text(own.Icon).endsWith("/emblems/flame.svg"));
    EXPECT_TRUE(Text(own.Background).endsWith("/emblems/cross.svg"));
    EXPECT_EQ(own.IconColor, "7");
    const DataGetUserStadiumLogo stadium = *Ask<Opcodes::GetUserStadiumLogoByUserId>(server->DemoPlayer().id);
    EXPECT_TRUE(Text(stadium.MaskOne).endsWith("/stadiums/4-stands.svg"));
    EXPECT_EQ(stadium.ColorOne, "9");

    // Another user's are that user's own, and the initial data carries the caller's.
    EXPECT_TRUE(Text(Ask<Opcodes::GetUserEmblemByUserId>(owner.id)->Icon).endsWith("/emblems/ball.svg"));
    EXPECT_EQ(ErrorFor<Opcodes::GetUserEmblemByUserId>(Guid::NewGuid()), int(JerseyErrorCodes::GetJerseyByUserId));
}

TEST_F(LooksTest, ChoicesOutsideTheOfferOrThePaletteAreRefusedAndChangeNothing)
{
    SignIn(server->NewPlayer());
    const DataGetUserEmblem before = *Ask<Opcodes::GetUserEmblemByUserId>(std::nullopt);
    // Three bad colours, then two bad ids. "01" is refused although it would parse as 1, so a
    // number in range is not enough, and icon and background ids cannot stand in for each other.
    for (const DataSetUserEmblem& choice : {
             DataSetUserEmblem{Offer::BackgroundId(0), Offer::IconId(0), "16", "1"},
             DataSetUserEmblem{Offer::BackgroundId(0), Offer::IconId(0), "-1", "1"},
             DataSetUserEmblem{Offer::BackgroundId(0), Offer::IconId(0), "01", "1"},
             DataSetUserEmblem{Offer::IconId(0), Offer::BackgroundId(0), "2", "1"},
             DataSetUserEmblem{Guid(), Offer::IconId(0), "2", "1"},
         }) {
        EXPECT_EQ(ErrorFor<Opcodes::SetArmaData>(choice), int(JerseyErrorCodes::SetJersey));
    }
    EXPECT_EQ(*Ask<Opcodes::GetUserEmblemByUserId>(std::nullopt), before);
    // Only the stadium's own id can be chosen; the id of one of its mask layers is refused even at
    // a valid place.
    EXPECT_EQ(ErrorFor<Opcodes::SetStadiumData>(DataSetUserStadium{Offer::StadiumId(0, Layer::MaskOne), "1", "2"}),
              int(StadiumErrorCodes::SetStadium));
}

TEST_F(LooksTest, TheWizardsChoiceIsKeptAsItCameAndStartsAsNoChoice)
{
    SignIn(server->NewPlayer());
    EXPECT_EQ(Ask<Opcodes::GetNewStadium>()->ArmaData->FirstImageIndex, 0);
    // The three triples differ from each other, so parts stored in the wrong order would not
    // compare equal.
    const PanelProfileCustomizationData choice{CustomizeData{3, 4, 5}, CustomizeData{1, 2, 3}, CustomizeData{2, 0, 9}};
    EXPECT_EQ(Ask<Opcodes::SetNewStadium>(choice), true);
    EXPECT_EQ(Ask<Opcodes::GetNewStadium>(), choice);
}

} // namespace

} // namespace kestrova::devserver
