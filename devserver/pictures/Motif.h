#pragma once

#include <QString>

namespace kestrova::devserver {

// The named motif as an SVG fragment, centred on (x, y). Empty for an unknown name.
QString DrawMotif(const QString& name, const QString& colour, double x, double y, double size);

} // namespace kestrova::devserver
