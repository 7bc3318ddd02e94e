#include "protocol/codec/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace kestrova::wire {

JsonWriter::JsonWriter() : _root(std::make_unique<nlohmann::ordered_json>()) {}

JsonWriter::~JsonWriter() = default;

void JsonWriter::BeginObject()
{
    _open.push_back(&(NextValue() = nlohmann::ordered_json::object()));
}

void JsonWriter::BeginArray()
{
    _open.push_back(&(NextValue() = nlohmann::ordered_json::array()));
}

void JsonWriter::End()
{
    _open.pop_back();
}

void JsonWriter::Name(std::string_view name)
{
    _name = name;
}

void JsonWriter::WriteNull()
{
    NextValue() = nullptr;
}

void JsonWriter::WriteBool(bool value)
{
    NextValue() = value;
}

void JsonWriter::WriteInteger(std::int64_t value)
{
    NextValue() = value;
}

// Goes through the float's shortest text, so that 0.3 is not shown as 0.30000001192092896.
void JsonWriter::WriteFloat(float value)
{
    char text[32];
    double widened = value;
    std::from_chars(text, std::to_chars(std::begin(text), std::end(text), value).ptr, widened);
    WriteDouble(widened);
}

void JsonWriter::WriteDouble(double value)
{
    NextValue() = value;
}

void JsonWriter::WriteText(QStringView text)
{
    NextValue() = text.toUtf8().toStdString();
}

QString JsonWriter::ToString(JsonStyle style) const
{
    const int indent = style == JsonStyle::Indented ? 2 : -1;
    return QString::fromStdString(_root->dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

nlohmann::ordered_json& JsonWriter::NextValue()
{
    if (_open.empty())
        return *_root;
    nlohmann::ordered_json& parent = *_open.back();
    return parent.is_object() ? parent[_name] : parent.emplace_back();
}

} // namespace kestrova::wire
