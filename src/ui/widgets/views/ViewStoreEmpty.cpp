#include "ui/widgets/views/ViewStoreEmpty.h"

#include "user/UserManager.h"

namespace kestrova {

void ViewStoreEmpty::OnShown()
{
    const bool allowed = UserManager::Instance()->IsCountryAllowed().value_or(false);
    content->setVisible(allowed);
    disallowedContent->setVisible(!allowed);
}

} // namespace kestrova
