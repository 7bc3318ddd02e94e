#pragma once

#include "core/Service.h"
#include "platform/PlatformServices.h"

#include <QSize>

namespace kestrova {

/// The whole client: it owns all process-wide state, creates it layer by layer and destroys it in reverse.
/// It runs on the FrameLoop, which must outlive it.
class Client
{
public:
    /// `addFakes` lets a test put its own platform services in front of the desktop's.
    Client(const PlatformOptions& options, QSize windowSize, const std::function<void(ServiceStack&)>& addFakes = {});
    ~Client();

    /// Puts the curtain up and loads the first scene behind it.
    void Start();

private:
    ServiceStack _services;
};

} // namespace kestrova
