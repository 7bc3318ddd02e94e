/*
 * Plays the test video by adding up frame time until Length, then stops its updates and raises
 * Finished, while the button can close it at any point.
 */
#include "game/adverts/desktop/TestAdvert.h"

#include "foundation/language/Language.h"

#include <cmath>

namespace kestrova {

void TestAdvert::OnCreate()
{
    KeepAcrossScenes();
    btnCloseAdvert->Clicked.SubscribeOnce(this, &TestAdvert::Close);
    SetUpdating(true);
    OnUpdate(0s);
}

void TestAdvert::OnUpdate(Seconds delta)
{
    // The clamp makes progress end at exactly 1: 4.9 s played and a 0.3 s frame give 5 s, not 5.2
    // s.
    _played = std::min(_played + delta, Length);
    SetProgress(_played / Length);
    if (_played < Length) {
        SetStatus(Language::GetValue("TXT_TEST_ADVERT_COUNTDOWN", std::ceil((Length - _played).count())));
        return;
    }
    SetStatus(Language::GetValue("TXT_TEST_ADVERT_REWARDED"));
    SetUpdating(false);
    Finished.Raise();
}

void TestAdvert::Close()
{
    SetUpdating(false);
    Destroy();
    Closed.Raise();
}

} // namespace kestrova
