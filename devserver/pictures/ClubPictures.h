#pragma once

#include <QString>

namespace kestrova::devserver {

// What a club looks like, as square SVG documents on a transparent ground.
QString DrawShirt(int club);
QString DrawKeeperShirt(int club);
QString DrawCoach(int club);
QString DrawCrest(int club);

// A plain white shield, which the client tints as the ground of a player's own emblem.
QString DrawEmblemShield();

} // namespace kestrova::devserver
