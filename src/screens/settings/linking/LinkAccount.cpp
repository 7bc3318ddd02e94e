/*
 * Builds the error texts and the confirmation dialog that the ways of linking a guest account
 * share.
 */
#include "screens/settings/linking/LinkAccount.h"

#include "foundation/language/Language.h"
#include "ui/dialogs/Dialogs.h"

namespace kestrova {

QString LinkAccount::ErrorText(LinkGuestAccountErrorCodes code)
{
    // The name completes the key: GoogleIdAlreadyExists gives
    // "ErrLinkYourGSMGoogleIdAlreadyExists".
    return Dialogs::RefusalText("ErrLinkYourGSM" + EnumName(code));
}

QString LinkAccount::GamesLinkErrorText(LinkGuestAccountErrorCodes code)
{
    return code == LinkGuestAccountErrorCodes::GoogleIdAlreadyExists
               ? Language::GetValue("ErrLinkYourGSMGoogleIdAlreadyExists", "Google")
               : ErrorText(code);
}

void LinkAccount::ShowGift(const std::optional<DataLinkGuest>& answer)
{
    // Without a record the dialog still confirms the link, with an empty message.
    Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_OTP_ACOOUNT_SETTINGS_VERIFY"),
                  answer ? Text(answer->LinkedGiftMessage) : QString());
}

} // namespace kestrova
