/*
 * Finds the text to show for a promotion code that was turned down, either from the server's
 * message or from the error's name.
 */
#include "game/coupons/PromotionRefusal.h"

#include "foundation/language/Language.h"
#include "protocol/ErrorCodes.h"
#include "ui/dialogs/Dialogs.h"

namespace kestrova {

QString PromotionRefusalText(const DataPromotionCodeResponse& answer)
{
    // Trimming makes a message of mere blanks count as none.
    const QString message = Text(answer.Message).trimmed();
    return message.isEmpty() ? Language::GetValue("PROMOTION_ServerError") : message;
}

QString PromotionErrorText(std::uint8_t error)
{
    return Dialogs::RefusalText("PROMOTION_" + EnumName(static_cast<PromotionErrorCodes>(error)));
}

} // namespace kestrova
