#include "devserver/Ids.h"

#include <cstdio>

namespace kestrova::devserver {

Guid IdOf(IdKind kind, int number)
{
    char text[48];
    std::snprintf(text, sizeof text, "de5e0000-%04d-4000-8000-%012d", static_cast<int>(kind), number);
    return Guid::ParseAscii(text).value_or(Guid());
}

std::optional<int> NumberOf(IdKind kind, const std::optional<Guid>& id, int first, int last)
{
    const int number = id ? id->ToString().right(12).toInt() : 0;
    if (number < first || number > last || IdOf(kind, number) != id)
        return std::nullopt;
    return number;
}

} // namespace kestrova::devserver
