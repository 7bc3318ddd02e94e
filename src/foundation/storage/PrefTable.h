#pragma once

#include <QJsonDocument>
#include <QStringList>

#include <optional>

namespace kestrova {

/// Texts by key, in the order in which the keys came. Its JSON, the parallel arrays "keys" and "values", is the layout
/// of the preference file and of the preferences that the server stores.
class PrefTable
{
public:
    /// Nothing if `json` is no such record. Surplus elements are ignored, and a repeated key takes its later value.
    static std::optional<PrefTable> FromJson(const QByteArray& json);
    QByteArray ToJson(QJsonDocument::JsonFormat format = QJsonDocument::Indented) const;

    const QStringList& Keys() const { return _keys; }
    std::optional<QString> Find(const QString& key) const;
    void Set(const QString& key, const QString& value);
    /// Whether it was there.
    bool Remove(const QString& key);

private:
    QStringList _keys;
    QStringList _values;
};

} // namespace kestrova
