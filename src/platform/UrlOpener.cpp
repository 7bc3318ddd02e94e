#include "platform/UrlOpener.h"

#include "core/Log.h"

#include <QUrl>

namespace kestrova {

bool UrlOpener::Open(const QString& address)
{
    const QUrl url(address.trimmed());
    // The system would take an address without a scheme for a path.
    if (!url.isValid() || url.isRelative() || url.isLocalFile()) {
        Log::Warning("[UrlOpener] Refused to open: {0}", address);
        return false;
    }
    return Launch(url);
}

} // namespace kestrova
