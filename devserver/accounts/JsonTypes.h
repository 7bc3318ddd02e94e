/*
 * Teaches the JSON library to convert Qt's texts and bytes and the project's ids, which the
 * account types use as members. The conversions throw on a value of the wrong kind, and whoever
 * loads the document has to catch that.
 */
#pragma once

#include "core/Guid.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

// How the stores of the data folder write Qt's texts, bytes and identifiers.
namespace nlohmann {

template <>
struct adl_serializer<QString>
{
    static void to_json(json& out, const QString& text) { out = text.toStdString(); }
    static void from_json(const json& in, QString& text) { text = QString::fromStdString(in.get<std::string>()); }
};

template <>
struct adl_serializer<QByteArray>
{
    // JSON text has to be valid UTF-8, which arbitrary bytes need not be, hence Base64.
    static void to_json(json& out, const QByteArray& bytes) { out = bytes.toBase64().toStdString(); }
    static void from_json(const json& in, QByteArray& bytes)
    {
        bytes = QByteArray::fromBase64(in.get<QString>().toLatin1());
    }
};

template <>
struct adl_serializer<kestrova::Guid>
{
    static void to_json(json& out, const kestrova::Guid& id) { out = id.ToString(); }
    // A text that Parse rejects makes value() throw, so a damaged id fails the load.
    static void from_json(const json& in, kestrova::Guid& id) { id = kestrova::Guid::Parse(in.get<QString>()).value(); }
};

} // namespace nlohmann
