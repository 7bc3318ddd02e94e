#pragma once

#include "protocol/records/AccountRecords.h"

#include <QString>

namespace kestrova {

/// Whether the server turned a promotion code down in its answer rather than by an error.
inline bool IsRefused(const std::optional<DataPromotionCodeResponse>& answer)
{
    return answer && !answer->IsSuccess;
}

/// The description of such a refusal: the server's own message, or the general one when it gives none.
QString PromotionRefusalText(const DataPromotionCodeResponse& answer);

} // namespace kestrova
