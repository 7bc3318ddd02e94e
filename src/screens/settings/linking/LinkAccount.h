#pragma once

#include "core/Event.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/SignInRecords.h"

/// What the ways of keeping a guest account share.
namespace kestrova::LinkAccount {

/// A guest account has been linked to a phone number; it carries the server's answer.
inline Event<DataLinkGuest> LinkAccountWithGSMActionCompleted;

/// The text of a link error: "ErrLinkYourGSM" followed by the code's name.
QString ErrorText(LinkGuestAccountErrorCodes code);
/// Tells the player that the account is linked, with the server's gift message as it stands.
void ShowGift(const std::optional<DataLinkGuest>& answer);

} // namespace kestrova::LinkAccount
