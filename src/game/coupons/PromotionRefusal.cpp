#include "game/coupons/PromotionRefusal.h"

#include "foundation/language/Language.h"

namespace kestrova {

QString PromotionRefusalText(const DataPromotionCodeResponse& answer)
{
    const QString message = Text(answer.Message).trimmed();
    return message.isEmpty() ? Language::GetValue("PROMOTION_ServerError") : message;
}

} // namespace kestrova
