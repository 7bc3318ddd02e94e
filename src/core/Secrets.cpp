#include "core/Secrets.h"

#include "core/Build.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace kestrova::Secrets {

namespace {

// Shorter values would mask common words and numbers.
constexpr qsizetype MinLength = 3;
// Below this a value is masked only as a whole word: a four-digit code, not the same digits inside a time.
constexpr qsizetype WordLength = 8;
// The masking of a line costs as many searches as there are forms kept, so their number is bounded. A peer that sends
// more new secrets than that must not push out one still in use, to be logged in clear: past the bound the logs are
// withheld instead.
constexpr std::size_t MaxValues = 512;
constexpr qsizetype MaxLength = 16 << 10;
constexpr QStringView Withheld = u"*** withheld: more secrets than the log can mask";

QMutex guard;
// The forms of the kept values, longest first, so that a value that holds another is masked whole.
std::vector<QString> kept;
bool overflowed = false;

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

void Insert(const QString& form)
{
    if (std::ranges::find(kept, form) != kept.end())
        return;
    if (kept.size() == MaxValues) {
        overflowed = true;
        return;
    }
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
    if (overflowed)
        return Withheld.toString();
    for (const QString& value : kept) {
        if (value.size() >= WordLength)
            text.replace(value, Mask.toString());
        else
            MaskWord(text, value);
    }
    return text;
}

} // namespace kestrova::Secrets
