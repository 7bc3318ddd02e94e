#pragma once

#include "core/Format.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kestrova {

/// How a preference holds a text, a flag, a number, an enumerator (by name), or a JSON object or array (as the one
/// member, `wrapperMember`, of an object).
template <class T>
QString PrefText(const T& value, const char* wrapperMember)
{
    constexpr bool isJsonObject = requires
    {
        value.toVariantMap();
    };
    constexpr bool isJsonArray = requires
    {
        value.toVariantList();
    };
    if constexpr (isJsonObject || isJsonArray)
        return QJsonDocument(QJsonObject{{wrapperMember, value}}).toJson(QJsonDocument::Compact);
    else if constexpr (std::is_floating_point_v<T>)
        return QString::number(value, 'g', std::numeric_limits<T>::max_digits10);
    else
        return ToText(value);
}

} // namespace kestrova
