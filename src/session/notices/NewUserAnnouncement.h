#pragma once

#include "core/Service.h"
#include "protocol/records/AnnouncementRecords.h"

namespace kestrova {

/// The extra budget that an announcement has promised a new user, which the main tutorial hands over.
class NewUserAnnouncement : public Service<NewUserAnnouncement>, public NewUserAnnouncementData
{
public:
    /// Nothing is promised until such an announcement arrives: the server grants no budget without one.
    NewUserAnnouncement() { Budget = 0; }
};

} // namespace kestrova
