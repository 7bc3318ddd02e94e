/*
 * Each time the view is shown it picks one of two items, and a country without an answer counts as
 * disallowed.
 */
#include "ui/widgets/views/ViewStoreEmpty.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

void ViewStoreEmpty::OnShown()
{
    const bool allowed = UserIdentity::Instance()->IsCountryAllowed().value_or(false);
    content->setVisible(allowed);
    disallowedContent->setVisible(!allowed);
}

} // namespace kestrova
