/*
 * Finds the profile screen by searching upwards from the section, at each call.
 */
#include "screens/profile/ProfileSection.h"

#include "engine/scene/Items.h"
#include "screens/profile/PanelProfile.h"

namespace kestrova {

PanelProfile& ProfileSection::Profile() const
{
    return Require(FindAbove<PanelProfile>(this), "The profile screen around the section");
}

} // namespace kestrova
