#pragma once

#include "core/DateTime.h"

#include <QByteArray>

namespace kestrova::wire {

// Appends MessagePack values to a payload, each in its shortest form.
class Writer
{
public:
    void WriteNil();
    void WriteBool(bool value);
    void WriteInteger(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteText(const QString& text);
    void WriteDateTime(DateTime time);
    void WriteArrayHeader(std::size_t count);
    void WriteMapHeader(std::size_t count);

    QByteArray Bytes() const { return _stream.bytes; }

private:
    // What the MessagePack packer writes to.
    struct Stream
    {
        void write(const char* data, std::size_t size) { bytes.append(data, static_cast<qsizetype>(size)); }
        QByteArray bytes;
    };

    Stream _stream;
};

} // namespace kestrova::wire
