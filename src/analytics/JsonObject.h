#pragma once

#include "analytics/Json.h"
#include "core/Format.h"

#include <nlohmann/json.hpp>

namespace kestrova {

/// A number, a boolean, a JSON value or anything that ToText() takes, as JSON. An absent value is null.
template <class T>
Json JsonValue(const T& value)
{
    if constexpr (std::is_same_v<T, float>)
        return ToText(value).toDouble(); // plain widening would turn 0.1 into 0.10000000149
    else if constexpr (std::is_arithmetic_v<T> || std::is_null_pointer_v<T> || std::is_same_v<T, Json>)
        return value;
    else if constexpr (requires { value.has_value(); })
        return value ? JsonValue(*value) : Json();
    else
        return ToText(value).toStdString();
}

struct JsonField
{
    template <class T>
    JsonField(const char* name, const T& content) : key(name), value(JsonValue(content))
    {}

    const char* key;
    Json value;
};

/// An object of `fields`, in their order.
inline Json JsonObject(std::initializer_list<JsonField> fields = {})
{
    Json object = Json::object();
    for (const JsonField& field : fields)
        object[field.key] = field.value;
    return object;
}

/// A text as it is; any other value as compact JSON.
inline QString TextOf(const Json& value)
{
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
}

} // namespace kestrova
