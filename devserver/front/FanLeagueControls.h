#pragma once

#include "core/Guid.h"
#include "devserver/front/Controls.h"

#include <optional>

namespace kestrova::devserver {

// A player's tribune, set without a request, so that the fan league's chooser can be seen again.
class FanLeagueControls : public Controls
{
public:
    explicit FanLeagueControls(DevServer& server) : Controls(server) {}

    // Joins the club's tribune, or leaves any for none; the changes made so far start again from nothing. Pushes the
    // initial data, which carries the tribune.
    void SetTribune(const Guid& userId, std::optional<int> club);
};

} // namespace kestrova::devserver
