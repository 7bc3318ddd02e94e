#pragma once

#include "protocol/OrderedMap.h"

#include <QString>

#include <variant>

namespace kestrova {

/// The value of an analytics parameter; `std::monostate` stands for an absent one.
using EventValue = std::variant<std::monostate, QString, qint64, quint64, float, double, bool>;

using ValueTable = OrderedMap<QString, EventValue>;
using TextTable = OrderedMap<QString, QString>;

} // namespace kestrova
