/*
 * Renders a message's payload as JSON for its opcode, or tells why it does not decode. A table
 * built at compile time holds, for each named opcode, functions made for its request, answer and
 * error types, and every public function but IsUndecodableJson looks its opcode up there. An
 * opcode outside the table gets the default entry, whose functions report an unknown type.
 * Decoding failures become a text of a fixed shape, which IsUndecodableJson recognises again.
 */
#include "protocol/MessageJson.h"

#include "protocol/AllRecords.h"
#include "protocol/Catalogue.h"
#include "protocol/codec/JsonWriter.h"

namespace kestrova {
namespace {

using Renderer = QString (*)(QByteArrayView payload, JsonStyle style);
using Check = std::optional<QString> (*)(QByteArrayView payload);

// Shared by Undecodable, which writes it, and IsUndecodableJson, which looks for it; the two must
// agree.
constexpr QStringView UndecodableMark = u" bytes: ";

QString Undecodable(QByteArrayView payload, const char* reason)
{
    // Twelve bytes of an unknown type become "<12 bytes: no known type>", quotes included. The
    // reason is put in last, so that a percent sign with a number in it is not taken for a place
    // to fill.
    return ToJson(QStringLiteral("<%1%2%3>").arg(payload.size()).arg(UndecodableMark).arg(QString::fromUtf8(reason)));
}

QString RenderUnknown(QByteArrayView payload, JsonStyle)
{
    return Undecodable(payload, "no known type");
}

template <typename T>
QString Render(QByteArrayView payload, JsonStyle style)
{
    // Only a DecodeError is turned into text; it is caught here so that a malformed payload still
    // gives the log a line.
    try {
        return ToJson(Decode<T>(payload), style);
    } catch (const DecodeError& error) {
        return Undecodable(payload, error.what());
    }
}

// NotSent stands in the place of a message type that an opcode lacks, so there is nothing to
// decode by and the payload is described as unknown.
template <>
QString Render<NotSent>(QByteArrayView payload, JsonStyle style)
{
    return RenderUnknown(payload, style);
}

template <typename T>
std::optional<QString> Undecoded(QByteArrayView payload)
{
    try {
        // The decoded value is dropped; only whether decoding throws matters.
        Decode<T>(payload);
        return std::nullopt;
    } catch (const DecodeError& error) {
        return QString::fromUtf8(error.what());
    }
}

std::optional<QString> UnknownType(QByteArrayView)
{
    return QStringLiteral("no known type");
}

// One row of the table. The defaults make an empty row usable, so the lookup never hands out a
// null function.
struct Renderers
{
    Opcodes opcode{};
    Renderer request = RenderUnknown;
    Renderer answer = RenderUnknown;
    Renderer error = RenderUnknown;
    Check answerCheck = UnknownType;
    Check errorCheck = UnknownType;
};

template <Opcodes Opcode>
constexpr Renderers RenderersOf{
    .opcode = Opcode,
    .request = Render<RequestOf<Opcode>>,
    .answer = Render<AnswerOf<Opcode>>,
    .error = Render<ErrorOf<Opcode>>,
    .answerCheck = Undecoded<AnswerOf<Opcode>>,
    .errorCheck = Undecoded<ErrorOf<Opcode>>,
};

constexpr auto AllOpcodes = EnumValues<Opcodes>();

// The opcode is a template argument, so an ordinary loop cannot fill the table. The lambda is
// called at once with the indices 0 to size - 1 and expands to one row for each opcode.
constexpr auto AllRenderers = []<std::size_t... Index>(std::index_sequence<Index...>)
{
    return std::array<Renderers, sizeof...(Index)>{RenderersOf<AllOpcodes[Index]>...};
}
(std::make_index_sequence<AllOpcodes.size()>());

Renderers RenderersFor(Opcodes opcode)
{
    // The row is returned by value because the fallback for an unknown opcode is a temporary.
    const auto found = std::ranges::find(AllRenderers, opcode, &Renderers::opcode);
    return found == AllRenderers.end() ? Renderers() : *found;
}

} // namespace

QString RequestJson(Opcodes opcode, QByteArrayView payload, JsonStyle style)
{
    return RenderersFor(opcode).request(payload, style);
}

QString AnswerJson(Opcodes opcode, QByteArrayView payload, JsonStyle style)
{
    return RenderersFor(opcode).answer(payload, style);
}

QString ErrorJson(Opcodes opcode, QByteArrayView payload)
{
    return RenderersFor(opcode).error(payload, JsonStyle::Compact);
}

// Expects the complete JSON with its quotes, as the functions above return it: "<12 bytes: no
// known type>" passes all three tests, while an object fails the first, as it starts with a brace.
bool IsUndecodableJson(const QString& json)
{
    return json.startsWith(u"\"<") && json.endsWith(u">\"") && json.contains(UndecodableMark);
}

std::optional<QString> WhyUndecodable(Opcodes opcode, bool hasError, QByteArrayView payload)
{
    // An answer that carries an error has the error's type as its payload, so the flag picks the
    // type to check against.
    const Renderers forms = RenderersFor(opcode);
    return hasError ? forms.errorCheck(payload) : forms.answerCheck(payload);
}

} // namespace kestrova
