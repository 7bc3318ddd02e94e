#pragma once

#include <QString>

#include <optional>

namespace kestrova::devserver {

// A background shape of the emblem editor: white, for the client to tint, over the shield that it draws itself.
std::optional<QString> DrawEmblemBackground(const QString& name);

// A stadium of the stadium editor by its place, "3", with its own colours; or one of its two masks, "3-stands" and
// "3-roof", white, for the client to tint.
std::optional<QString> DrawStadium(const QString& name);

} // namespace kestrova::devserver
