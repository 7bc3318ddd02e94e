#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

namespace kestrova {

// Says why a payload does not decode, and at which member. It never quotes the payload's texts.
class DecodeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The payload of a message without data: written as nil, and whatever arrives in its place is ignored.
struct NoData
{
    bool operator==(const NoData&) const = default;
};

enum class JsonStyle
{
    Compact,
    Indented
};

namespace wire {

// Compiled once, in codec/Payloads.cpp, for every record and every other shape that a message carries.
template <typename T>
struct Payload
{
    static QByteArray Encode(const T& value);
    static T Decode(QByteArrayView bytes);
    static QString ToJson(const T& value, JsonStyle style);
};

template <>
struct Payload<NoData>
{
    static QByteArray Encode(NoData) { return QByteArrayLiteral("\xC0"); }
    static NoData Decode(QByteArrayView) { return {}; }
    static QString ToJson(NoData, JsonStyle) { return QStringLiteral("null"); }
};

template <typename T>
struct Payload<std::optional<T>>
{
    static QByteArray Encode(const std::optional<T>& value)
    {
        return value ? Payload<T>::Encode(*value) : Payload<NoData>::Encode({});
    }
    static std::optional<T> Decode(QByteArrayView bytes)
    {
        if (bytes.startsWith('\xC0'))
            return std::nullopt;
        return Payload<T>::Decode(bytes);
    }
    static QString ToJson(const std::optional<T>& value, JsonStyle style)
    {
        return value ? Payload<T>::ToJson(*value, style) : Payload<NoData>::ToJson({}, style);
    }
};

} // namespace wire

// The value as one MessagePack payload.
template <typename T>
QByteArray Encode(const T& value)
{
    return wire::Payload<T>::Encode(value);
}

// Reads one payload, or throws DecodeError. Ask for a std::optional where nil may arrive.
template <typename T>
T Decode(QByteArrayView bytes)
{
    return wire::Payload<T>::Decode(bytes);
}

// The value as JSON, records by member name and secret members as "***"; so is a `SecretText`, but not a bare
// QString: log whole messages through MessageJson.h.
template <typename T>
QString ToJson(const T& value, JsonStyle style = JsonStyle::Compact)
{
    return wire::Payload<T>::ToJson(value, style);
}

} // namespace kestrova
