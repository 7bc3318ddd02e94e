/*
 * Maps the error byte of a join answer to the text that its dialog shows.
 */
#include "screens/leagues/join/JoinErrors.h"

#include "foundation/language/Language.h"
#include "protocol/ErrorCodes.h"
#include "ui/dialogs/Dialogs.h"

namespace kestrova {

QString JoinErrorText(std::uint8_t code)
{
    switch (LeagueErrorCodes(code)) {
    case LeagueErrorCodes::NotExists:
        return Language::GetValue("NotExists");
    case LeagueErrorCodes::UserAlreadyJoinedToSpecifiedLeague:
        return Language::GetValue("UserAlreadyJoinedToSpecifiedLeague");
    case LeagueErrorCodes::NotALegend:
        return Language::GetValue("NotALegend");
    case LeagueErrorCodes::PasswordsNotMatch:
        return Language::GetValue("PasswordsNotMatch");
    // Any code without a case above ends here, so a new server error still gives a message, though
    // a general one.
    default:
        return Dialogs::RefusalText();
    }
}

} // namespace kestrova
