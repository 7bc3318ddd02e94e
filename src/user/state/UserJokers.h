#pragma once

#include "core/Property.h"
#include "core/Service.h"
#include "protocol/records/JokerRecords.h"

namespace kestrova {

/// The jokers that the user has used this week, the pass and the tickets.
class UserJokers : public Service<UserJokers>
{
public:
    PROPERTY(std::optional<kestrova::DataJokerUsages>, DataJokerUsages)
    PROPERTY(int, KPassAmount)
    PROPERTY(bool, HasKpass)
    PROPERTY(int, TicketCount)
    PROPERTY(bool, TicketAvailable)
};

} // namespace kestrova
