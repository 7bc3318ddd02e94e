#include "foundation/storage/PlayerPrefConstants.h"

#include "foundation/storage/LocalPrefs.h"

namespace kestrova::PlayerPrefConstants {

void AddDeleteOnUserChanged(const QString& key)
{
    QStringList& keys = LocalPrefs::Instance()->deleteOnUserChanged;
    if (!keys.contains(key))
        keys.append(key);
}

void DeleteOnUserChangedPrefs()
{
    for (const QString& key : std::exchange(LocalPrefs::Instance()->deleteOnUserChanged, {}))
        LocalPrefs::Delete(key);
}

} // namespace kestrova::PlayerPrefConstants
