#pragma once

#include <QByteArrayList>
#include <QString>

#include <optional>

/// Authenticated encryption of a text into a text, with keys from the KeyStore.
namespace kestrova::Sealing {

bool IsSealed(const QString& text);
QString Seal(const QString& text, const QByteArray& key);
/// Nothing if `sealed` was altered or none of `keys` is its key.
std::optional<QString> Open(const QString& sealed, const QByteArrayList& keys);

} // namespace kestrova::Sealing
