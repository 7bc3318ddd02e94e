#pragma once

#include "core/Service.h"
#include "protocol/records/CustomisationRecords.h"

namespace kestrova {

/// Loads the pictures of the stadium and emblem editors at the start of a session, so that the editors find them on
/// the disk. Every such list, whoever asked for it, also tells whether the user has made a choice from it.
class CachePriorityImages : public Service<CachePriorityImages>
{
public:
    CachePriorityImages();

private:
    void RequestLists();
    void OnGetStadiumData(const std::optional<DataStadiumLogoList>& lists);
    void OnGetArmaData(const std::optional<DataEmblemListNew>& lists);
};

} // namespace kestrova
