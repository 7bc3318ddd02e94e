#pragma once

#include "core/Event.h"
#include "core/Service.h"

namespace kestrova {

/// The links of our own scheme that the system hands to the application.
class AppLinks : public Service<AppLinks>
{
public:
    explicit AppLinks(QString launchLink) : _launchLink(std::move(launchLink)) {}

    /// The link that the application was started with, or an empty text.
    QString LaunchLink() const { return _launchLink; }

    /// A link that arrived while the application runs.
    Event<QString> LinkReceived;

private:
    QString _launchLink;
};

} // namespace kestrova
