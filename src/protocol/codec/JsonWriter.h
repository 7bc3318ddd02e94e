#pragma once

#include "core/Secrets.h"
#include "protocol/Codec.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace kestrova::wire {

// What stands in the JSON for a secret.
inline constexpr QStringView SecretMask = Secrets::Mask;

// Builds one JSON document value by value, keeping the order of an object's members.
class JsonWriter
{
public:
    JsonWriter();
    ~JsonWriter();

    void BeginObject();
    void BeginArray();
    void End();
    // Names the next value of the open object.
    void Name(std::string_view name);

    void WriteNull();
    void WriteBool(bool value);
    void WriteInteger(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteText(QStringView text);

    QString ToString(JsonStyle style) const;

private:
    nlohmann::ordered_json& NextValue();

    std::unique_ptr<nlohmann::ordered_json> _root;
    std::vector<nlohmann::ordered_json*> _open;
    std::string _name;
};

} // namespace kestrova::wire
