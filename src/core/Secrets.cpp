#include "core/Secrets.h"

#include "core/Build.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QUrl>

#include <algorithm>
#include <deque>
#include <vector>

namespace kestrova::Secrets {

namespace {

// Shorter values would mask common words and numbers.
constexpr qsizetype MinLength = 3;
// Below this a value is masked only as a whole word: a four-digit code, not the same digits inside a time.
constexpr qsizetype WordLength = 8;
// A peer that sends ever new secrets makes the longest unseen give way, so the masking costs the same however long
// the play.
constexpr std::size_t MaxValues = 512;
constexpr qsizetype MaxLength = 16 << 10;

QMutex guard;
// The forms of the kept values in the order they came, and longest first, so that a value that holds another is
// masked whole.
std::deque<QString> arrived;
std::vector<QString> kept;

bool IsWordCharacter(const QString& text, qsizetype at)
{
    return at >= 0 && at < text.size() && text[at].isLetterOrNumber();
}

// How a value stands in a JSON text and in an address, besides as itself.
QStringList FormsOf(const QString& value)
{
    QString json = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    json = json.mid(2, json.size() - 4);
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(value));
    QStringList forms{value, json, encoded};
    forms.removeDuplicates();
    return forms;
}

// A value seen again counts as new, so that one in use outlasts a flood of others.
void Insert(const QString& form)
{
    if (const auto seen = std::ranges::find(arrived, form); seen != arrived.end()) {
        arrived.erase(seen);
        arrived.push_back(form);
        return;
    }
    if (arrived.size() == MaxValues) {
        std::erase(kept, arrived.front());
        arrived.pop_front();
    }
    arrived.push_back(form);
    const auto at = std::ranges::find_if(kept, [&](const QString& other) { return other.size() <= form.size(); });
    kept.insert(at, form);
}

void MaskWord(QString& text, const QString& value)
{
    for (qsizetype at = text.indexOf(value); at >= 0; at = text.indexOf(value, at + 1)) {
        if (IsWordCharacter(text, at - 1) || IsWordCharacter(text, at + value.size()))
            continue;
        text.replace(at, value.size(), Mask.toString());
    }
}

} // namespace

void Keep(const QString& value)
{
    if constexpr (!DevelopmentBuild)
        return;
    const QString trimmed = value.trimmed();
    if (trimmed.size() < MinLength || trimmed.size() > MaxLength)
        return;
    const QMutexLocker lock(&guard);
    for (const QString& form : FormsOf(trimmed))
        Insert(form);
}

QString Masked(QString text)
{
    const QMutexLocker lock(&guard);
    for (const QString& value : kept) {
        if (value.size() >= WordLength)
            text.replace(value, Mask.toString());
        else
            MaskWord(text, value);
    }
    return text;
}

} // namespace kestrova::Secrets
