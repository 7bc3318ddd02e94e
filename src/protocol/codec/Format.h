#pragma once

#include "protocol/codec/JsonWriter.h"
#include "protocol/codec/Reader.h"
#include "protocol/codec/Writer.h"

#include "core/EnumNames.h"

#include <concepts>

namespace kestrova::wire {

// How one type is read, written and shown as JSON. This header covers the plain values; ContainerFormats.h and
// RecordFormat.h build on them.
template <typename T>
struct Format;

template <>
struct Format<bool>
{
    static void Read(Reader& in, bool& value) { value = in.ReadBool(); }
    static void Write(Writer& out, bool value) { out.WriteBool(value); }
    static void Show(JsonWriter& json, bool value) { json.WriteBool(value); }
};

template <std::integral T>
struct Format<T>
{
    static void Read(Reader& in, T& value)
    {
        value = static_cast<T>(in.ReadInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void Write(Writer& out, T value) { out.WriteInteger(value); }
    static void Show(JsonWriter& json, T value) { json.WriteInteger(value); }
};

template <NamedEnum T>
struct Format<T>
{
    static void Read(Reader& in, T& value)
    {
        int number = 0;
        Format<int>::Read(in, number);
        value = static_cast<T>(number);
    }
    static void Write(Writer& out, T value) { out.WriteInteger(EnumNumber(value)); }
    static void Show(JsonWriter& json, T value) { json.WriteInteger(EnumNumber(value)); }
};

template <>
struct Format<float>
{
    static void Read(Reader& in, float& value) { value = static_cast<float>(in.ReadReal()); }
    static void Write(Writer& out, float value) { out.WriteFloat(value); }
    static void Show(JsonWriter& json, float value) { json.WriteFloat(value); }
};

template <>
struct Format<double>
{
    static void Read(Reader& in, double& value) { value = in.ReadReal(); }
    static void Write(Writer& out, double value) { out.WriteDouble(value); }
    static void Show(JsonWriter& json, double value) { json.WriteDouble(value); }
};

template <>
struct Format<QString>
{
    static void Read(Reader& in, QString& value) { value = in.ReadText(); }
    static void Write(Writer& out, const QString& value) { out.WriteText(value); }
    static void Show(JsonWriter& json, const QString& value) { json.WriteText(value); }
};

template <>
struct Format<Guid>
{
    static void Read(Reader& in, Guid& value) { value = in.ReadGuid(); }
    static void Write(Writer& out, const Guid& value) { out.WriteText(value.ToString()); }
    static void Show(JsonWriter& json, const Guid& value) { json.WriteText(value.ToString()); }
};

template <>
struct Format<DateTime>
{
    static void Read(Reader& in, DateTime& value) { value = in.ReadDateTime(); }
    static void Write(Writer& out, DateTime value) { out.WriteDateTime(value); }
    static void Show(JsonWriter& json, DateTime value) { json.WriteText(value.ToIsoString()); }
};

// Shown as a text, because a JSON number would not stay exact.
template <>
struct Format<Decimal>
{
    static void Read(Reader& in, Decimal& value) { value = in.ReadDecimal(); }
    static void Write(Writer& out, const Decimal& value) { out.WriteText(value.ToString()); }
    static void Show(JsonWriter& json, const Decimal& value) { json.WriteText(value.ToString()); }
};

} // namespace kestrova::wire
