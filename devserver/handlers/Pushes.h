#pragma once

#include "devserver/handlers/Call.h"

namespace kestrova::devserver {

// Signs the connection in, and sends what follows: the authentication answer, the initial data, the greetings.
void OpenSession(const Caller& caller, Account& account);

// Sends a believable message of a kind that the server pushes unasked. False when there is none for the
// opcode, or when it needs a signed-in caller.
bool PushSample(const Caller& caller, Opcodes opcode);

// Sends the week's total budget, after a change that the client does not make itself.
void TellTotalBudget(const Caller& caller);

// What an announcement of that category gives as it is pushed: the protection card of the open week for its gift.
void GiveAnnouncedGift(const Caller& caller, int category);

} // namespace kestrova::devserver
