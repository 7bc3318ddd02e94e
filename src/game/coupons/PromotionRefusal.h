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

/// The description of a code refused by an error: that of "PROMOTION_" and the error's name, or any refusal's for an
/// error that has none.
QString PromotionErrorText(std::uint8_t error);

} // namespace kestrova
