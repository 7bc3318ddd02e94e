#include "core/Secrets.h"

#include <algorithm>
#include <utility>

namespace kestrova::Secrets {

namespace {

// Shorter values would mask common words and numbers.
constexpr qsizetype MinLength = 3;
// Below this a value is masked only as a whole word: a four-digit code, not the same digits inside a longer number.
constexpr qsizetype WordLength = 8;
constexpr qsizetype MaxLength = 16 << 10;
// Where the digits of a line are broken by something that no number is written with.
constexpr QChar Break = u'\x1f';

bool IsNumberSeparator(QChar c)
{
    return QStringView(u"-.()/+").contains(c);
}

bool JoinsNumbers(QChar c)
{
    return QStringView(u"-:./").contains(c);
}

// What a character is for matching: its letter case-folded and without its accent, the dotted and the dotless i as
// one, any decimal digit as its ASCII one.
QChar Folded(QChar c)
{
    if (c == u'\u0130' || c == u'\u0131')
        return u'i';
    if (c.isDigit())
        return QChar(u'0' + c.digitValue());
    while (c.decompositionTag() == QChar::Canonical)
        c = c.decomposition().front();
    return c.toCaseFolded();
}

int HexAt(const QString& text, qsizetype at)
{
    const auto digit = [&](qsizetype place) {
        return place < text.size() ? int(QStringView(u"0123456789abcdef").indexOf(text[place].toLower())) : -1;
    };
    const int high = digit(at);
    const int low = digit(at + 1);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

/// A character written as %-hex in UTF-8 at `at`, and how long it stands; nothing for a lone '%'.
std::optional<std::pair<QChar, qsizetype>> PercentEncoded(const QString& text, qsizetype at)
{
    const int lead = HexAt(text, at + 1);
    if (lead < 0)
        return std::nullopt;
    if (lead < 0x80)
        return std::pair(QChar(lead), qsizetype(3));
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0)
        return std::nullopt;
    char32_t point = lead & (0xFF >> (length + 1));
    for (int byte = 1; byte < length; ++byte) {
        const qsizetype place = at + 3 * byte;
        const int next = place < text.size() && text[place] == u'%' ? HexAt(text, place + 1) : -1;
        if (next < 0x80 || next > 0xBF)
            return std::nullopt;
        point = point << 6 | char32_t(next & 0x3F);
    }
    // No value that the logs mask is found by a character beyond the first plane.
    return std::pair(point > 0xFFFF ? QChar(QChar::ReplacementCharacter) : QChar(char16_t(point)),
                     qsizetype(3 * length));
}

/// A character escaped as JSON writes it at `at`, however many times the text was escaped, and how long it stands.
std::pair<QChar, qsizetype> JsonEscaped(const QString& text, qsizetype at)
{
    qsizetype next = at;
    while (next < text.size() && text[next] == u'\\')
        ++next;
    if (next == text.size())
        return {u'\\', next - at};
    if (text[next] == u'u') {
        const int high = HexAt(text, next + 1);
        const int low = HexAt(text, next + 3);
        if (high >= 0 && low >= 0)
            return {QChar(char16_t(high << 8 | low)), next + 5 - at};
    }
    constexpr QStringView escapes = u"\"/bfnrt";
    constexpr QStringView meanings = u"\"/\b\f\n\r\t";
    if (const qsizetype kind = escapes.indexOf(text[next]); kind >= 0)
        return {meanings[kind], next + 1 - at};
    return {u'\\', next - at};
}

/// A line as it is matched: its characters folded, white space left out, each with the place in the line that it
/// stands for; and its digits alone, broken where anything but a number's separator stands between them.
struct Projection
{
    QString chars;
    std::vector<qsizetype> from;
    std::vector<qsizetype> to;
    QString digits;
    std::vector<qsizetype> digitChar;

    Projection(const QString& text, bool readsEscapes)
    {
        for (qsizetype at = 0; at < text.size();) {
            QChar c = text[at];
            qsizetype length = 1;
            bool isSpace = c.isSpace();
            if (readsEscapes && c == u'%') {
                if (const auto encoded = PercentEncoded(text, at))
                    std::tie(c, length) = *encoded;
            } else if (readsEscapes && c == u'\\') {
                std::tie(c, length) = JsonEscaped(text, at);
            } else if (readsEscapes && c == u'+') {
                isSpace = true;
            }
            Add(c, at, at + length, isSpace || c.isSpace());
            at += length;
        }
    }

    bool Adjacent(qsizetype first, qsizetype second) const { return to[first] == from[second]; }

    /// Whether the `length` characters from `at` stand apart from the letters and digits around them.
    bool Alone(qsizetype at, qsizetype length) const
    {
        const qsizetype end = at + length;
        return (at == 0 || !chars[at - 1].isLetterOrNumber() || !Adjacent(at - 1, at)) &&
               (end == chars.size() || !chars[end].isLetterOrNumber() || !Adjacent(end - 1, end));
    }

    /// Whether the digits from `at` are written together, and no date, time or dotted number holds them.
    bool StandsAsANumber(qsizetype at, qsizetype length) const
    {
        const qsizetype end = at + length;
        for (qsizetype place = at; place + 1 < end; ++place)
            if (!Adjacent(place, place + 1))
                return false;
        const auto joins = [&](qsizetype mark, qsizetype digit) {
            return mark >= 0 && digit >= 0 && digit < chars.size() && JoinsNumbers(chars[mark]) &&
                   chars[digit].isDigit() && Adjacent(std::min(mark, digit), std::max(mark, digit));
        };
        const bool joinedBefore = at >= 2 && Adjacent(at - 1, at) && joins(at - 1, at - 2);
        const bool joinedAfter = end + 1 < chars.size() && Adjacent(end - 1, end) && joins(end, end + 1);
        return !joinedBefore && !joinedAfter;
    }

private:
    void Add(QChar c, qsizetype begin, qsizetype end, bool isSpace)
    {
        if (isSpace)
            return;
        // A combining accent belongs to the letter before it.
        if (c.isMark()) {
            if (!to.empty())
                to.back() = end;
            return;
        }
        const QChar folded = Folded(c);
        if (folded.isDigit()) {
            digits += folded;
            digitChar.push_back(chars.size());
        } else if (!IsNumberSeparator(folded) && !digits.isEmpty() && digits.back() != Break) {
            digits += Break;
            digitChar.push_back(-1);
        }
        chars += folded;
        from.push_back(begin);
        to.push_back(end);
    }
};

using Span = std::pair<qsizetype, qsizetype>;

void Find(const Projection& line, const Store::Value& value, std::vector<Span>& spans)
{
    const qsizetype length = value.form.size();
    if (value.kind == Store::Kind::Number) {
        for (qsizetype at = line.digits.indexOf(value.form); at >= 0; at = line.digits.indexOf(value.form, at + 1))
            spans.emplace_back(line.from[line.digitChar[at]], line.to[line.digitChar[at + length - 1]]);
        return;
    }
    for (qsizetype at = line.chars.indexOf(value.form); at >= 0; at = line.chars.indexOf(value.form, at + 1)) {
        if (value.kind != Store::Kind::Text && !line.Alone(at, length))
            continue;
        if (value.kind == Store::Kind::Code && !line.StandsAsANumber(at, length))
            continue;
        spans.emplace_back(line.from[at], line.to[at + length - 1]);
    }
}

} // namespace

void Store::Keep(const QString& value, Origin origin)
{
    const QString trimmed = value.trimmed();
    if (trimmed.size() < MinLength || trimmed.size() > MaxLength)
        return;
    const Projection projection(trimmed, false);
    const bool isNumber =
        std::ranges::all_of(projection.chars, [](QChar c) { return c.isDigit() || IsNumberSeparator(c); });
    Value kept{projection.chars, Kind::Text};
    if (isNumber && projection.digits.size() >= WordLength)
        kept = {projection.digits, Kind::Number};
    else if (kept.form.size() < MinLength ||
             std::ranges::none_of(kept.form, [](QChar c) { return c.isLetterOrNumber(); }))
        return;
    else if (kept.form.size() < WordLength)
        kept.kind = std::ranges::all_of(kept.form, [](QChar c) { return c.isDigit(); }) ? Kind::Code : Kind::Word;

    const QMutexLocker lock(&_guard);
    const auto same = [&](const Value& other) { return other.form == kept.form && other.kind == kept.kind; };
    if (std::ranges::any_of(_own, same) || std::ranges::any_of(_peer, same))
        return;
    std::vector<Value>& pool = origin == Origin::Own ? _own : _peer;
    if (pool.size() < MaxValues)
        pool.push_back(std::move(kept));
}

QString Store::Masked(QString text) const
{
    const QMutexLocker lock(&_guard);
    if (_own.empty() && _peer.empty())
        return text;
    std::vector<Span> spans;
    const bool hasEscapes = text.contains(u'%') || text.contains(u'\\') || text.contains(u'+');
    for (const bool readsEscapes : {false, true}) {
        if (readsEscapes && !hasEscapes)
            break;
        const Projection line(text, readsEscapes);
        for (const std::vector<Value>* pool : {&_own, &_peer})
            for (const Value& value : *pool)
                Find(line, value, spans);
    }
    if (spans.empty())
        return text;
    std::ranges::sort(spans);
    std::vector<Span> merged{spans.front()};
    for (const Span& span : spans) {
        if (span.first < merged.back().second)
            merged.back().second = std::max(merged.back().second, span.second);
        else if (span != merged.back())
            merged.push_back(span);
    }
    for (auto span = merged.rbegin(); span != merged.rend(); ++span)
        text.replace(span->first, span->second - span->first, Mask.toString());
    return text;
}

void Keep(const QString& value, Origin origin)
{
    if (Store* store = Store::Instance())
        store->Keep(value, origin);
}

QString Masked(QString text)
{
    const Store* store = Store::Instance();
    return store ? store->Masked(std::move(text)) : text;
}

} // namespace kestrova::Secrets
