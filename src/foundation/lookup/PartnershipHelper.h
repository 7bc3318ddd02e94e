#pragma once

#include "foundation/lookup/Lookup.h"
#include "protocol/records/PartnerRecords.h"

namespace kestrova {

/// The entries of the partner carousel, in their order, and which of them the user has seen.
class PartnershipHelper : public Lookup<PartnershipHelper, DataPartnershipResult>
{
public:
    static void SetSeen(const QString& id);
    /// Zero while no entries are held.
    static int GetUnSeenCount();
    static void ResetSeenPartnerships();
    /// Whether `url` is an absolute HTTP or HTTPS address.
    static bool IsValidUrl(const QString& url);

private:
    Task<std::optional<DataPartnershipResult>> Request() override;
    void LoadSeenPartnerships();

    QStringList _seenImages;
};

} // namespace kestrova
