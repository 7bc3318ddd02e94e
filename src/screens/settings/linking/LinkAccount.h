#pragma once

#include "core/Event.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/SignInRecords.h"

/// What the ways of keeping a guest account share.
namespace kestrova::LinkAccount {

/// A guest account has been linked to a phone number; it carries the server's answer.
inline Event<DataLinkGuest> LinkAccountWithGSMActionCompleted;

/// The text of a link error: that of "ErrLinkYourGSM" followed by the code's name, or any refusal's for a code without
/// one.
QString ErrorText(LinkGuestAccountErrorCodes code);
/// The same for a link to the games account, whose taken account is named.
QString GamesLinkErrorText(LinkGuestAccountErrorCodes code);
/// Tells the player that the account is linked, with the server's gift message as it stands.
void ShowGift(const std::optional<DataLinkGuest>& answer);

} // namespace kestrova::LinkAccount
