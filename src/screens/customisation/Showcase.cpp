/*
 * Opens three screens on request, two of them straight through Providers. The level journey needs
 * data first: a sample ladder goes into the user profile, the journey data is built from the
 * ladder read back from there, and only then is the dialog created and given that data. The sample
 * stays in the profile after the dialog closes, as nothing here takes it out again.
 */
#include "screens/customisation/Showcase.h"

#include "foundation/language/Language.h"

#include "screens/customisation/crowd/PanelStadiumCrowd.h"
#include "screens/customisation/levels/DialogLevelJourney.h"
#include "screens/customisation/wizard/PanelProfileCustomize.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/Providers.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

QString Say(const char* turkish, const char* english)
{
    return QString::fromUtf8(Language::IsTurkish() ? turkish : english);
}

LevelProgressData SampleLadder()
{
    struct Level
    {
        int score;
        const char* turkish;
        const char* english;
    };
    constexpr std::array Levels{
        Level{100, "Çaylak", "Rookie"},   Level{300, "Yedek", "Substitute"}, Level{600, "İlk On Bir", "First Eleven"},
        Level{1000, "Kaptan", "Captain"}, Level{1500, "Yıldız", "Star"},     Level{2500, "Efsane", "Legend"}};
    // 1180 points lie between Captain at 1000 and Star at 1500, which makes Captain the current
    // level.
    LevelProgressData progress{.GiftScore = 250, .TotalPoint = 1180};
    for (const Level& level : Levels) {
        progress.LevelProgressBarScoreDatas->push_back(
            {.Score = level.score, .TagTr = QString::fromUtf8(level.turkish), .TagEng = level.english});
    }
    // Set by hand and not worked out from the points, so a change to TotalPoint or to the ladder
    // needs a matching change here.
    progress.CurrentTagTr = QString::fromUtf8("Kaptan");
    progress.CurrentTagEng = "Captain";
    progress.DataCustomPopupPartner = DataCustomPopupPartnerShip{
        .Title = Say("Seviye ödülleri", "Level rewards"),
        .Description = Say("Her seviyede ortağımızdan bir ödül seni bekliyor. Puan topla, basamakları çık!",
                           "A reward from our partner waits at every level. Score points and climb!"),
        .ButtonText = Say("Anladım", "Got it")};
    return progress;
}

} // namespace

void CustomisationShowcase::OpenProfileCustomize()
{
    Providers::Create<PanelProfileCustomize>();
}

void CustomisationShowcase::OpenLevelJourney()
{
    UserProfile::Instance()->SetLevelProgressData(SampleLadder());
    // Copies the ladder that the line above has just stored, so the two calls cannot trade places.
    UserProfile::Instance()->SetLevelJourneyData(
        std::make_shared<LevelJourneyData>(*UserProfile::Instance()->LevelProgressData()));
    if (auto* journey = PanelService::CreateDialog<DialogLevelJourney>(0))
        journey->SetData(UserProfile::Instance()->LevelJourneyData());
}

void CustomisationShowcase::OpenStadiumCrowd()
{
    Providers::Create<PanelStadiumCrowd>();
}

} // namespace kestrova
