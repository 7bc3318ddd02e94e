/*
 * Gives a number's bytes with the most significant first, as many as its type has, whatever the
 * machine's own order: a 16-bit 258 becomes 01 02.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace kestrova::wire {

template <typename Number>
QByteArray BigEndian(Number value)
{
    QByteArray bytes(sizeof value, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

} // namespace kestrova::wire
