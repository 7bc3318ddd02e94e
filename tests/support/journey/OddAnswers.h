#pragma once

#include "protocol/AllRecords.h"
#include "protocol/Catalogue.h"
#include "protocol/Frames.h"

#include <tuple>
#include <utility>
#include <vector>

/// Well-formed but odd payloads of every message, made from the records' own lists of members: nil in each nullable
/// member in turn, empty lists, lists of up to 10,000 items, numbers that no enumerator names, texts of up to 10,000
/// characters, and the first and last moments that a time can hold.
namespace kestrova::odd {

enum class Oddity
{
    Filled,
    Nil,
    Empty,
    Huge,
    UnnamedEnum,
    LongText,
    Earliest,
    Latest
};

inline constexpr int HugeCount = 10'000;

struct OddPayload
{
    QString what;
    QByteArray bytes;
};

namespace detail {

template <typename T>
struct Kind
{
    static constexpr bool optional = false, vector = false, map = false, tuple = false;
};
template <typename T>
struct Kind<std::optional<T>> : Kind<void>
{
    static constexpr bool optional = true;
};
template <typename T>
struct Kind<std::vector<T>> : Kind<void>
{
    static constexpr bool vector = true;
};
template <typename K, typename V>
struct Kind<OrderedMap<K, V>> : Kind<void>
{
    static constexpr bool map = true;
};
template <typename... T>
struct Kind<std::tuple<T...>> : Kind<void>
{
    static constexpr bool tuple = true;
};

template <typename T>
concept Record = requires
{
    T::KeyNames;
};

/// Where the shaping stands: lists below the first are of one item, so that a huge payload stays near 10,000 items,
/// and `nilTurn` counts the nullable members of the outermost records.
struct Context
{
    Oddity kind;
    int nilTurn = -1;
    int listDepth = 0;
    int recordDepth = 0;
    int nullableCount = 0;
    /// The length of a huge list and of a long text, which shrink until the payload fits into a frame.
    int size = HugeCount;
};

inline QString LongText(int length)
{
    static const QString text = [] {
        const QString piece = QStringLiteral("Çağrı İlgüz Şükrü Öztürk ğüşiöç ");
        QString built;
        while (built.size() < HugeCount)
            built += piece;
        return built.left(HugeCount);
    }();
    return text.left(length);
}

template <typename T>
void Shape(T& value, Context& context);

struct Members
{
    Context& context;

    // A secret member comes wrapped, as a temporary.
    template <typename... Entries>
    void operator()(Entries&&... entries)
    {
        (Member(entries), ...);
    }

    template <typename T>
    void Member(T& member)
    {
        if constexpr (Kind<T>::optional) {
            if (context.recordDepth == 1 && context.nilTurn == context.nullableCount++) {
                member.reset();
                return;
            }
        }
        Shape(member, context);
    }
    template <typename T, bool IsKept>
    void Member(wire::SecretKey<T, IsKept>& secret)
    {
        Member(secret.member);
    }
    template <int Count>
    void Member(const wire::GapKeys<Count>&)
    {}
};

template <typename T>
void Shape(T& value, Context& context)
{
    const Oddity kind = context.kind;
    if constexpr (Kind<T>::optional) {
        using Inner = typename T::value_type;
        if (kind == Oddity::Nil || context.recordDepth > 6) {
            value.reset();
            return;
        }
        Inner inner{};
        Shape(inner, context);
        value = std::move(inner);
    } else if constexpr (Kind<T>::vector) {
        using Item = typename T::value_type;
        value.clear();
        if (kind == Oddity::Empty)
            return;
        ++context.listDepth;
        Item item{};
        Shape(item, context);
        --context.listDepth;
        value.assign(kind == Oddity::Huge && context.listDepth == 0 ? context.size : 1, item);
    } else if constexpr (Kind<T>::map) {
        value = T();
        if (kind == Oddity::Empty)
            return;
        ++context.listDepth;
        auto& entry = value.AppendNew({});
        Shape(entry, context);
        --context.listDepth;
    } else if constexpr (Kind<T>::tuple) {
        std::apply([&](auto&... parts) { (Shape(parts, context), ...); }, value);
    } else if constexpr (Record<T>) {
        ++context.recordDepth;
        const int outerCount = context.nullableCount;
        context.nullableCount = 0;
        value.VisitKeys(Members{context});
        context.nullableCount = context.recordDepth == 1 ? std::max(outerCount, context.nullableCount) : outerCount;
        --context.recordDepth;
    } else if constexpr (std::same_as<T, QString>) {
        value = kind == Oddity::LongText ? LongText(context.size) : QStringLiteral("Ab");
    } else if constexpr (std::same_as<T, DateTime>) {
        value = kind == Oddity::Earliest ? DateTime::Min()
                : kind == Oddity::Latest ? DateTime::Max()
                                         : DateTime::FromUtc(2026, 12, 29, 12);
    } else if constexpr (NamedEnum<T>) {
        if (kind == Oddity::UnnamedEnum) {
            int number = 4242;
            while (IsNamed(static_cast<T>(number)))
                ++number;
            value = static_cast<T>(number);
        }
    }
    // Numbers, flags and ids keep their defaults: their edges are the decoder's to refuse.
}

/// A frame carries at most 64 kB, so a huge list or a long text is as long as fits, up to 10,000.
template <typename T>
QByteArray Made(Oddity kind, int nilTurn, int* nullableCount = nullptr)
{
    for (int size = HugeCount;; size = size * 3 / 4) {
        T value{};
        Context context{.kind = kind, .nilTurn = nilTurn, .size = size};
        Shape(value, context);
        if (nullableCount)
            *nullableCount = context.nullableCount;
        QByteArray bytes = Encode(value);
        if (bytes.size() <= AnswerFrame::MaxPayloadSize || size == 0)
            return bytes;
    }
}

} // namespace detail

/// `T` with every member that can be so made odd in one way.
template <typename T>
QByteArray OddPayloadOf(Oddity kind)
{
    return detail::Made<T>(kind, -1);
}

/// Every odd payload of `T`, each with what is odd about it.
template <typename T>
std::vector<OddPayload> OddPayloads()
{
    using enum Oddity;
    int nullableCount = 0;
    std::vector<OddPayload> payloads{{"filled", detail::Made<T>(Filled, -1, &nullableCount)}};
    for (int turn = 0; turn < nullableCount; ++turn)
        payloads.push_back({QStringLiteral("nil in member %1").arg(turn), detail::Made<T>(Filled, turn)});
    const std::pair<Oddity, const char*> others[] = {{Nil, "nil everywhere"},  {Empty, "empty lists"},
                                                     {Huge, "10,000 items"},   {UnnamedEnum, "unnamed numbers"},
                                                     {LongText, "long texts"}, {Earliest, "earliest times"},
                                                     {Latest, "latest times"}};
    for (const auto& [kind, what] : others) {
        QByteArray bytes = detail::Made<T>(kind, -1);
        if (std::ranges::none_of(payloads, [&](const OddPayload& made) { return made.bytes == bytes; }))
            payloads.push_back({what, std::move(bytes)});
    }
    return payloads;
}

/// Calls `visit.template operator()<Opcode>()` for every message whose answer or push carries data.
template <typename Visitor>
void ForEachAnswer(Visitor&& visit)
{
    static constexpr auto opcodes = EnumValues<Opcodes>();
    [&]<std::size_t... Index>(std::index_sequence<Index...>)
    {
        (
            [&] {
                constexpr Opcodes opcode = opcodes[Index];
                if constexpr (!std::same_as<AnswerOf<opcode>, NoData>)
                    visit.template operator()<opcode>();
            }(),
            ...);
    }
    (std::make_index_sequence<opcodes.size()>());
}

} // namespace kestrova::odd
