// Reads captured payloads. Each input line "RecordName HEX" gives one line of JSON: the record by member name with
// its bytes encoded again, or why it does not decode.

#include "protocol/Codec.h"
#include "protocol/RecordTypes.h"

#include <iostream>
#include <sstream>

using namespace kestrova;

namespace {

// QByteArray::fromHex would silently pass over typing mistakes.
QByteArray ReadHex(std::istream& words)
{
    QByteArray digits;
    for (std::string word; words >> word;)
        digits.append(word.data(), static_cast<qsizetype>(word.size()));
    const QByteArray bytes = QByteArray::fromHex(digits);
    if (bytes.toHex() != digits.toLower())
        throw std::invalid_argument("the payload is not pairs of hexadecimal digits");
    return bytes;
}

QString Describe(const std::string& line)
{
    std::istringstream words(line);
    std::string name;
    words >> name;
    try {
        const RecordType* type = FindRecordType(name);
        if (!type)
            throw std::invalid_argument("there is no record named '" + name + "'");
        const auto [json, bytes] = type->transcribe(ReadHex(words));
        return QStringLiteral(R"({"value": %1, "hex": "%2"})").arg(json, QString::fromLatin1(bytes.toHex()));
    } catch (const std::exception& error) {
        return QStringLiteral(R"({"error": %1})").arg(ToJson(QString::fromUtf8(error.what())));
    }
}

} // namespace

int main(int argc, char*[])
{
    if (argc > 1) {
        std::cerr << "Usage: echo 'DataJersey 94 01 02 03 00' | kestrova-wire\n";
        return 2;
    }
    for (std::string line; std::getline(std::cin, line);)
        std::cout << Describe(line).toStdString() << std::endl;
    return 0;
}
