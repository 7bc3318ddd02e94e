#pragma once

#include "core/DateTime.h"

#include <QByteArray>

namespace kestrova::wire {

// The MessagePack extension that carries a time.
inline constexpr char TimestampType = static_cast<char>(-1);

// The extension's body, in the shortest of its three forms: 4, 8 or 12 bytes.
QByteArray FormatTimestamp(DateTime time);
std::optional<DateTime> ParseTimestamp(QByteArrayView body);

} // namespace kestrova::wire
