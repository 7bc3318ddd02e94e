#pragma once

#include "devserver/World.h"
#include "devserver/web/WebAnswer.h"

#include <QUrlQuery>

namespace kestrova::devserver {

// The pages of the match centre's live widget under /client/LiveMatchWidget: the wrapper's own page, and
// /LANGUAGE/TOKEN/MATCH for a match as it stands. The token must be a signed-in player's.
WebAnswer ServeLiveMatchWidget(World& world, const QString& path, const QUrlQuery& query);

} // namespace kestrova::devserver
