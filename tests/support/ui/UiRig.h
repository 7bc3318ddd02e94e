#pragma once

#include "support/online/OnlineRig.h"

namespace kestrova {

/// An OnlineRig with the services up to the interface layer, and the canvases. No panel number has a provider yet.
class UiRig : public OnlineRig
{
public:
    UiRig();
    ~UiRig() override;
};

} // namespace kestrova
