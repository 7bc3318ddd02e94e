/*
 * Fetches the partnerships, sorted by their Order, and counts those whose ids are not marked as
 * seen. The seen ids live in _seenImages and, joined by commas, in LocalPrefs, from which Request
 * reloads them.
 */
#include "foundation/lookup/PartnershipHelper.h"

#include "foundation/storage/LocalPrefs.h"
#include "net/ServerFetchHelper.h"

#include <QUrl>

namespace kestrova {

void PartnershipHelper::SetSeen(const QString& id)
{
    QStringList& seen = Instance()->_seenImages;
    seen.append(id);
    LocalPrefs::Set(PlayerPrefConstants::PARTNERSHIP_SEEN_DATA, seen.join(','));
}

int PartnershipHelper::GetUnSeenCount()
{
    const PartnershipHelper& self = *Instance();
    if (!self.Held())
        return 0;
    const auto isUnseen = [&](const DataPartnership& entry) { return !self._seenImages.contains(entry.Id()); };
    return static_cast<int>(std::ranges::count_if(Items(self.Held()->PartnershipList), isUnseen));
}

void PartnershipHelper::ResetSeenPartnerships()
{
    Instance()->_seenImages.clear();
    LocalPrefs::Delete(PlayerPrefConstants::PARTNERSHIP_SEEN_DATA);
}

bool PartnershipHelper::IsValidUrl(const QString& url)
{
    const QUrl parsed(url.trimmed());
    // QUrl gives the scheme in lower case, so an address that starts with HTTPS in capitals passes
    // as well.
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

Task<std::optional<DataPartnershipResult>> PartnershipHelper::Request()
{
    auto [result, error] = co_await ServerFetchHelper::Fetch<Opcodes::GetPartnerships>({.force = true});
    // Comes before the error check, so the seen ids are restored even when the answer carries an
    // error.
    LoadSeenPartnerships();
    if (error)
        throw ServerFetchException(error);
    // The sort is stable: entries of equal Order keep the sequence in which they came.
    if (result && result->PartnershipList)
        std::ranges::stable_sort(*result->PartnershipList, {}, &DataPartnership::Order);
    co_return result;
}

void PartnershipHelper::LoadSeenPartnerships()
{
    // An empty preference leaves _seenImages as it is.
    if (const QString stored = LocalPrefs::GetString(PlayerPrefConstants::PARTNERSHIP_SEEN_DATA); !stored.isEmpty())
        _seenImages = stored.split(',', Qt::SkipEmptyParts);
}

} // namespace kestrova
