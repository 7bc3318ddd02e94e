#include "foundation/pictures/SpriteCache.h"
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
    EXPECT_FALSE(SpriteCache::Instance()->Load(mask).Result().isNull());

    server.PushError(Opcodes::GetStadiumData, 0);
    Advance(100ms);
    EXPECT_TRUE(TutorialFlags::Instance()->TutorialStadiumSetted());
}

} // namespace kestrova
