#pragma once

#include "devserver/DevServer.h"
#include "devserver/web/WebAnswer.h"

#include <QUrlQuery>

namespace kestrova::devserver {

// The server's controls for a person, as docs/devserver.md lists them. Throws for a bad parameter.
WebAnswer ServeControl(DevServer& server, const WebRequest& request, const QUrlQuery& query);

} // namespace kestrova::devserver
