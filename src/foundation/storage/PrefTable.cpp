#include "foundation/storage/PrefTable.h"

#include <QJsonArray>
#include <QJsonObject>

namespace kestrova {

std::optional<PrefTable> PrefTable::FromJson(const QByteArray& json)
{
    const QJsonObject record = QJsonDocument::fromJson(json).object();
    if (!record["keys"].isArray() || !record["values"].isArray())
        return std::nullopt;

    const QJsonArray keys = record["keys"].toArray();
    const QJsonArray values = record["values"].toArray();
    PrefTable table;
    for (qsizetype index = 0; index < std::min(keys.size(), values.size()); ++index) {
        if (!keys[index].isString())
            return std::nullopt;
        table.Set(keys[index].toString(), values[index].toVariant().toString());
    }
    return table;
}

QByteArray PrefTable::ToJson(QJsonDocument::JsonFormat format) const
{
    const QJsonObject record{{"keys", QJsonArray::fromStringList(_keys)},
                             {"values", QJsonArray::fromStringList(_values)}};
    return QJsonDocument(record).toJson(format);
}

std::optional<QString> PrefTable::Find(const QString& key) const
{
    const qsizetype index = _keys.indexOf(key);
    return index < 0 ? std::nullopt : std::optional(_values[index]);
}

void PrefTable::Set(const QString& key, const QString& value)
{
    if (const qsizetype index = _keys.indexOf(key); index >= 0) {
        _values[index] = value;
    } else {
        _keys.append(key);
        _values.append(value);
    }
}

bool PrefTable::Remove(const QString& key)
{
    const qsizetype index = _keys.indexOf(key);
    if (index < 0)
        return false;
    _keys.removeAt(index);
    _values.removeAt(index);
    return true;
}

} // namespace kestrova
