/*
 * Seals a text with libsodium's secret-key box and opens it again. Seal() puts the nonce, the
 * authentication tag and the ciphertext into one buffer and writes it as prefixed Base64; Open()
 * splits the same layout and tries the given keys in turn.
 */
#include "foundation/storage/Sealing.h"

#include "core/Error.h"

#include <sodium.h>

namespace kestrova::Sealing {

namespace {

/// What follows it is the nonce and the box, in Base64.
constexpr QLatin1String Prefix("sealed:1:");
constexpr qsizetype NonceSize = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of tag, so a text of 5 bytes makes a box of 45.
constexpr qsizetype Overhead = NonceSize + crypto_secretbox_MACBYTES;

uchar* Bytes(QByteArray& array)
{
    return reinterpret_cast<uchar*>(array.data());
}

const uchar* Bytes(const QByteArray& array)
{
    return reinterpret_cast<const uchar*>(array.constData());
}

bool CanUse(const QByteArray& key)
{
    // sodium_init() may be repeated: it returns 1 once it has run, and only a negative result is a
    // failure.
    return key.size() == crypto_secretbox_KEYBYTES && sodium_init() >= 0;
}

} // namespace

bool IsSealed(const QString& text)
{
    return text.startsWith(Prefix);
}

QString Seal(const QString& text, const QByteArray& key)
{
    if (!CanUse(key))
        throw Error("The key cannot be used.");
    const QByteArray plain = text.toUtf8();
    QByteArray box(Overhead + plain.size(), '\0');
    // A fresh nonce for each call: one key must not use the same nonce for two texts.
    randombytes_buf(Bytes(box), NonceSize);
    crypto_secretbox_easy(Bytes(box) + NonceSize, Bytes(plain), plain.size(), Bytes(box), Bytes(key));
    return Prefix + QString::fromLatin1(box.toBase64());
}

std::optional<QString> Open(const QString& sealed, const QByteArrayList& keys)
{
    // The prefix is cut off by length and not compared, so the caller asks IsSealed() first.
    const QByteArray box = QByteArray::fromBase64(sealed.mid(Prefix.size()).toLatin1());
    if (box.size() < Overhead)
        return std::nullopt;
    QByteArray plain(box.size() - Overhead, '\0');
    // A key of the wrong size is skipped here, whereas Seal() throws.
    for (const QByteArray& key : keys)
        if (CanUse(key) && crypto_secretbox_open_easy(Bytes(plain), Bytes(box) + NonceSize, box.size() - NonceSize,
                                                      Bytes(box), Bytes(key)) == 0)
            return QString::fromUtf8(plain);
    return std::nullopt;
}

} // namespace kestrova::Sealing
