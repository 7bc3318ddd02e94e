#include "screens/pitch/cards/SquadMember.h"

#include "core/Culture.h"
#include "core/FrameLoop.h"
#include "engine/scene/Items.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "screens/pitch/PanelFormation.h"

#include <numbers>

namespace kestrova {

namespace {

// A pulse is one swell and then a rest, during which nothing is drawn.
constexpr Seconds PulsePeriod = 3s;
constexpr Seconds PulseSwell = 900ms;
constexpr double PulseGrowth = 0.12;

} // namespace

PanelFormation* SquadMember::Pitch() const
{
    return FindAbove<PanelFormation>(this);
}

void SquadMember::DrawFilled(const SquadPlayer& member)
{
    SetFilled(true);
    SetVacant(false);
    SetPressable(true);
    SetPulsing(false);
    SetAccessibleName(member.Name);
    // A name too long for the card goes by its last word, as on a shirt.
    scrollingTextController->UpdateData(member.Name, member.Name.section(' ', -1, -1, QString::SectionSkipEmpty));
    txtPreferenceRate->SetText(Culture::Percent(Culture::Fixed(member.PreferenceRate, 2)));
    txtValue->SetText(FormatPrice(member.Price));
    ShowRemotePicture(imgPlayer, member.ImageUrl, Days(90));
    ShowRemotePicture(imgTeamIcon, member.TeamImageUrl, Days(90));
}

void SquadMember::ShowMissingPictures()
{
    if (!_filled)
        return;
    const SquadPlayer member = Occupant();
    if (imgPlayer->Image().isNull())
        ShowRemotePicture(imgPlayer, member.ImageUrl, Days(90));
    if (imgTeamIcon->Image().isNull())
        ShowRemotePicture(imgTeamIcon, member.TeamImageUrl, Days(90));
}

void SquadMember::DrawEmpty(const QString& captionKey, bool pulsing)
{
    const PanelFormation* pitch = Pitch();
    SetFilled(false);
    SetVacant(true);
    SetPressable(!pitch || !pitch->IsOnPastWeek());
    // The home screen's pitch leads to the squad screen, so this week's empty places invite there too.
    SetEditable(!_showsPoints);
    SetPulsing(pulsing && pitch && pitch->Type() == PanelFormation::Default);
    SetCaptionKey(captionKey);
    SetAccessibleName(Texts::Get(captionKey));
    scrollingTextController->Clear();
    for (Label* label : {txtPreferenceRate, txtValue, txtTotalPoint})
        label->SetText({});
    ClearRemotePicture(imgPlayer);
    ClearRemotePicture(imgTeamIcon);
}

void SquadMember::SetPulsing(bool pulsing)
{
    SetUpdating(pulsing);
    SetPulse(1);
}

/// Taken from the frame time, so that all empty cards pulse in step.
void SquadMember::OnUpdate(Seconds)
{
    // Under a screen that covers it, a swell would only ask for frames that show nothing new.
    if (!IsDrawn(this))
        return;
    const double swell = std::fmod(FrameLoop::Instance()->Time().count(), PulsePeriod.count()) / PulseSwell.count();
    SetPulse(swell < 1 ? 1 + PulseGrowth * std::pow(std::sin(swell * std::numbers::pi), 2) : 1);
}

} // namespace kestrova
