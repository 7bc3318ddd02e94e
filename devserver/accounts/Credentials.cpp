/*
 * Makes and checks the secrets that accounts and one-time codes use. Passwords get a salted hash
 * from libsodium, while tokens get a plain SHA-256, because an account is found by comparing token
 * hashes.
 */
#include "devserver/accounts/Credentials.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <sodium.h>
#include <stdexcept>

namespace kestrova::devserver {

QString HashPassword(const QString& password)
{
    // The cheapest parameters: every test starts a server, and no real password belongs here.
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    // sodium_init may be called repeatedly and is negative only on failure. The resulting text
    // carries its own salt and parameters, so checking a password needs nothing else stored.
    if (sodium_init() < 0 || crypto_pwhash_str(hash, bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_MIN,
                                               crypto_pwhash_MEMLIMIT_MIN) != 0)
        throw std::runtime_error("The password cannot be hashed");
    return QString::fromLatin1(hash);
}

bool PasswordMatches(const QString& password, const QString& hash)
{
    const QByteArray bytes = password.toUtf8();
    // An account without a password has an empty hash, which no password matches.
    return sodium_init() >= 0 && !hash.isEmpty() &&
           crypto_pwhash_str_verify(hash.toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
}

QString NewToken()
{
    // Six words of 32 bits are 24 bytes, so a token is 48 hexadecimal characters.
    quint32 words[6];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}

QString HashToken(const QString& token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString RandomDigits(int count)
{
    QString digits;
    // The first digit is drawn from 1 to 9 and the others from 0 to 9, so the text never starts
    // with a zero.
    while (digits.size() < count)
        digits += QString::number(QRandomGenerator::system()->bounded(digits.isEmpty() ? 1 : 0, 10));
    return digits;
}

bool LooksLikeEmail(const QString& text)
{
    static const QRegularExpression Form(R"(^[^@\s]+@[^@\s.]+(\.[^@\s.]+)+$)");
    return Form.match(text).hasMatch();
}

} // namespace kestrova::devserver
