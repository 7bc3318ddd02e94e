#include "devserver/World.h"
#include "foundation/pictures/SpriteCache.h"
#include "foundation/pictures/decoding/PictureDecoder.h"
#include "support/online/OnlineRig.h"
#include "user/UserServices.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {

using CachePriorityImagesTest = OnlineRig;

TEST_F(CachePriorityImagesTest, ASessionPreloadsTheEditorsPicturesAndNotesWhatIsChosen)
{
    AddUserServices(services);
    const QString mask = server.WebAddress() + "/pictures/crests/1.svg";
    server.Override<Opcodes::GetStadiumData>(
        DataStadiumLogoList{.MaskTwo = std::vector<DataStadiumLogo>{{.ImageUrl = mask, .IsSelected = true}}});
    server.Override<Opcodes::GetArmaData>(DataEmblemListNew());
    SignIn();
    Advance(1s);
    EXPECT_TRUE(TutorialFlags::Instance()->TutorialStadiumSetted());
    EXPECT_FALSE(TutorialFlags::Instance()->TutorialArmaSetted());
    // The files are on the disk, and only a small decode of each in memory: an editor decodes at its own size.
    const Task<QImage> preloaded = SpriteCache::Instance()->Load(mask, {}, {}, true, ShownSide(1));
    ASSERT_TRUE(preloaded.IsDone());
    EXPECT_LE(preloaded.Result().width(), ShownSide(1));
    EXPECT_FALSE(Await(SpriteCache::Instance()->Load(mask, {}, {}, true, 256)).isNull());
    EXPECT_EQ(server.WebRequests("/pictures/crests/1.svg").size(), 1u);

    server.PushError(Opcodes::GetStadiumData, 0);
    Advance(100ms);
    EXPECT_TRUE(TutorialFlags::Instance()->TutorialStadiumSetted());
}

// A list of a hundred parts brings only those that its editor's strip shows as it opens.
TEST_F(CachePriorityImagesTest, ALongListPreloadsOnlyThePartsAroundTheChosenOne)
{
    AddUserServices(services);
    server.State().longEditorLists = 100;
    SignIn();
    Advance(1s);
    const std::size_t lists = 5;
    const std::size_t inSight = 7;
    EXPECT_LE(server.WebRequests("/pictures/").size(), lists * inSight);
}

} // namespace kestrova
