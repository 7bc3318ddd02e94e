#pragma once

#include <QByteArray>
#include <QString>

#include <span>
#include <string_view>

namespace kestrova {

// A decoded payload in both of its forms: its masked JSON, and its bytes encoded again.
struct RecordTranscript
{
    QString json;
    QByteArray bytes;
};

// A record type for tools that choose one at run time.
struct RecordType
{
    std::string_view name;
    // Throws DecodeError.
    RecordTranscript (*transcribe)(QByteArrayView payload);
};

std::span<const RecordType> RecordTypes();
const RecordType* FindRecordType(std::string_view name);

} // namespace kestrova
