#pragma once

#include "core/Guid.h"
#include "protocol/Codec.h"

#include <QList>
#include <gtest/gtest.h>

#include <string>

namespace kestrova {

// "93 01 C0*2": hexadecimal bytes, where "*N" repeats a word and 'text' stands for the bytes of its letters.
inline QByteArray Bytes(const std::string& notation)
{
    QByteArray bytes;
    for (const QByteArray& word : QByteArray::fromStdString(notation).split(' ')) {
        const QList<QByteArray> parts = word.split('*');
        const QByteArray unit = word.startsWith('\'') ? parts[0].mid(1).chopped(1) : QByteArray::fromHex(parts[0]);
        bytes += unit.repeated(parts.value(1, "1").toInt());
    }
    return bytes;
}

inline std::string Hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

// The value encodes as exactly these bytes, and they decode to the value.
template <typename T>
void ExpectWire(const T& value, const std::string& notation)
{
    EXPECT_EQ(Hex(Encode(value)), Hex(Bytes(notation)));
    EXPECT_TRUE(Decode<T>(Bytes(notation)) == value) << notation;
}

template <typename T>
std::string DecodeFailure(const std::string& notation)
{
    try {
        Decode<T>(Bytes(notation));
    } catch (const DecodeError& error) {
        return error.what();
    }
    return "decoded";
}

inline const Guid SampleId = *Guid::ParseAscii("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
inline const std::string SampleIdBytes = " D9 24 '0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9' ";

} // namespace kestrova
