#include "protocol/codec/Writer.h"

#include "protocol/codec/BigEndian.h"
#include "protocol/codec/Timestamp.h"

#include <msgpack.hpp>

namespace kestrova::wire {

void Writer::WriteNil()
{
    msgpack::packer<Stream>(_stream).pack_nil();
}

void Writer::WriteBool(bool value)
{
    msgpack::pack(_stream, value);
}

void Writer::WriteInteger(std::int64_t value)
{
    msgpack::packer<Stream>(_stream).pack_int64(value);
}

// The packer would turn 2.0 into the integer 2, but the wire always carries the floating-point forms.
void Writer::WriteFloat(float value)
{
    _stream.bytes.append('\xCA').append(BigEndian(value));
}

void Writer::WriteDouble(double value)
{
    _stream.bytes.append('\xCB').append(BigEndian(value));
}

void Writer::WriteText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const auto size = static_cast<std::uint32_t>(utf8.size());
    msgpack::packer<Stream>(_stream).pack_str(size).pack_str_body(utf8.constData(), size);
}

void Writer::WriteDateTime(DateTime time)
{
    const QByteArray body = FormatTimestamp(time);
    const auto size = static_cast<std::uint32_t>(body.size());
    msgpack::packer<Stream>(_stream).pack_ext(size, TimestampType).pack_ext_body(body.constData(), size);
}

void Writer::WriteArrayHeader(std::size_t count)
{
    msgpack::packer<Stream>(_stream).pack_array(static_cast<std::uint32_t>(count));
}

void Writer::WriteMapHeader(std::size_t count)
{
    msgpack::packer<Stream>(_stream).pack_map(static_cast<std::uint32_t>(count));
}

} // namespace kestrova::wire
