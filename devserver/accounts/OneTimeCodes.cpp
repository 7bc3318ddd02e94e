/*
 * Holds at most one code for each recipient, with its expiry and the tries left. Issue overwrites
 * the entry and so resets both.
 */
#include "devserver/accounts/OneTimeCodes.h"

#include "devserver/Time.h"
#include "devserver/accounts/Credentials.h"

namespace kestrova::devserver {

QString OneTimeCodes::Issue(const QString& recipient, std::chrono::seconds lifetime, int digits)
{
    _last = RandomDigits(digits);
    _issued[recipient] = {_last, Now().addSecs(lifetime.count())};
    return _last;
}

CodeVerdict OneTimeCodes::Check(const QString& recipient, const QString& code)
{
    const auto found = _issued.find(recipient);
    if (found == _issued.end())
        return CodeVerdict::NotIssued;
    Issued& issued = found->second;
    // An expired code uses up no try. Five codes are compared; the sixth attempt gets Expired even
    // if it is right, until a new code is issued.
    if (Now() > issued.expiry || issued.attemptsLeft-- <= 0)
        return CodeVerdict::Expired;
    if (code != issued.code)
        return CodeVerdict::Wrong;
    _issued.erase(found);
    return CodeVerdict::Accepted;
}

} // namespace kestrova::devserver
