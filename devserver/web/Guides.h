#pragma once

#include "devserver/web/WebServices.h"

namespace kestrova::devserver {

// The page that the client's web view shows under /guides/LANGUAGE/NAME.
WebAnswer ServeGuide(const QString& name, bool turkish);

} // namespace kestrova::devserver
