/*
 * Asks for a promo code, sends it to the server and tells the player the outcome. A tap on yes
 * passes through SendCode to OnPromotionCodeResponse, which sorts the answer into an error, a
 * refusal inside the record, or success. Only success goes on to close the dialog.
 */
#include "screens/settings/coupons/DialogEnterPromoCode.h"

#include "foundation/language/Language.h"
#include "game/coupons/PromotionRefusal.h"
#include "net/ServerFetchHelper.h"
#include "protocol/ErrorCodes.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

DialogEnterPromoCode& DialogEnterPromoCode::Show()
{
    DialogEnterPromoCode& dialog = Require(
        PanelService::CreateDialog<DialogEnterPromoCode>(DialogYesNoType::EnterPromoCode), "The promo-code dialog");
    // Cancel, the cross and an accepted code close it; a refused code leaves it open with what was typed.
    dialog.SetAutoClose(true);
    return dialog;
}

void DialogEnterPromoCode::OnBtnYesClicked()
{
    // The trimming serves this test alone: three blanks are dropped without a request, while " AB1
    // " is sent with its blanks.
    if (IfText().trimmed().isEmpty())
        return;
    // As typed: the server decides what blanks mean.
    SendCode(IfText());
}

Task<> DialogEnterPromoCode::SendCode(QString code)
{
    const auto answer =
        co_await ServerFetchHelper::Fetch<Opcodes::SendPromotionCode>(DataSendPromotionCode{.Code = code});
    OnPromotionCodeResponse(answer.data, answer.error);
}

void DialogEnterPromoCode::OnPromotionCodeResponse(const std::optional<DataPromotionCodeResponse>& data,
                                                   ErrorByte error)
{
    if (error) {
        Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_ERROR_TITLE"),
                      PromotionErrorText(*error));
        return;
    }
    // A refusal can also come inside a record, without an error. The dereference below relies on
    // IsRefused being true only when there is a record.
    if (IsRefused(data)) {
        Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_ERROR_TITLE"),
                      PromotionRefusalText(*data));
        return;
    }
    // An accepted answer without a record is shown with an empty message.
    Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_SUCCESSFUL_TITLE"),
                  data ? Text(data->Message) : QString());
    CloseIfAutomatic();
}

} // namespace kestrova
