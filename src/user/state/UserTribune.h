#pragma once

#include "core/Event.h"
#include "core/Guid.h"
#include "core/Property.h"
#include "core/Service.h"

#include <optional>

namespace kestrova {

/// The club tribune that the user supports in the fan league.
class UserTribune : public Service<UserTribune>
{
public:
    const std::optional<Guid>& TribuneId() const { return _tribuneId; }
    void SetTribuneId(std::optional<Guid> id)
    {
        _tribuneId = id;
        TribuneIdChanged.Raise(id.value_or(Guid()));
    }
    /// With the empty id when there is none.
    Event<Guid> TribuneIdChanged;
    OBSERVED_PROPERTY(int, RemainingTribuneChangeRight, RemainingTribuneChangeRightChanged)

private:
    std::optional<Guid> _tribuneId;
};

} // namespace kestrova
