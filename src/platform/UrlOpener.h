#pragma once

#include "core/Service.h"

class QUrl;

namespace kestrova {

/// Hands an address to the system, which opens it in the browser or in another application.
class UrlOpener : public Service<UrlOpener>
{
public:
    /// Whether the system took it. Addresses come from the server, so one that names a local file is refused.
    bool Open(const QString& address);

private:
    virtual bool Launch(const QUrl& url) = 0;
};

} // namespace kestrova
