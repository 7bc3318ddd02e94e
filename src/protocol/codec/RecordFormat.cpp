#include "protocol/codec/RecordFormat.h"

namespace kestrova::wire {

std::string_view KeyNameCursor::Next()
{
    const std::string_view entry = _rest.substr(0, _rest.find(','));
    _rest.remove_prefix(std::min(entry.size() + 1, _rest.size()));

    // The last word of the entry: " name" and "Secret(name)" both give "name".
    const std::string_view name = entry.substr(0, entry.find_last_not_of(" )") + 1);
    return name.substr(name.find_last_of(" (") + 1);
}

std::string_view KeyNameCursor::At(int entry)
{
    for (; entry > 0; --entry)
        Next();
    return Next();
}

void RecordReader::AddMemberTo(ReadFailure& failure, std::string_view keyNames) const
{
    failure.path.insert(0, '.' + std::string(KeyNameCursor(keyNames).At(_entry)));
}

} // namespace kestrova::wire
