#pragma once

#include "devserver/DevServer.h"
#include "devserver/web/WebAnswer.h"

#include <QUrlQuery>

namespace kestrova::devserver {

// Stands in for the services that the client reaches over HTTP. Throws for a request that it cannot read.
WebAnswer ServeWebService(DevServer& server, const WebRequest& request, const QUrlQuery& query);

} // namespace kestrova::devserver
