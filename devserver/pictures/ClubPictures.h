#pragma once

#include <QString>

namespace kestrova::devserver {

// What a club looks like, as square SVG documents on a transparent ground.
QString DrawShirt(int club);
QString DrawKeeperShirt(int club);
QString DrawCoach(int club);
QString DrawCrest(int club);

} // namespace kestrova::devserver
