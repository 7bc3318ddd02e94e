#pragma once

#include "platform/UrlOpener.h"

#include <QDesktopServices>

namespace kestrova {

/// Opens addresses with the desktop's preferred applications.
class DesktopUrlOpener : public UrlOpener
{
    bool Launch(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

} // namespace kestrova
