/*
 * Supplies the push token and referral number for request forms, and reports completed
 * registrations to AppsFlyer together with their method.
 */
#include "screens/onboarding/forms/SignIn.h"

#include "analytics/outlets/ServiceOutlets.h"
#include "foundation/storage/LocalPrefs.h"
#include "foundation/storage/PlayerPrefConstants.h"
#include "session/GameManager.h"

namespace kestrova {

namespace {

// Lets a form tell a missing value from a text, so an empty string is not sent as one.
OptionalText AbsentIfEmpty(const QString& text)
{
    return text.isEmpty() ? OptionalText() : text;
}

} // namespace

OptionalText SignIn::PushToken()
{
    return AbsentIfEmpty(LocalPrefs::GetString(PlayerPrefConstants::FCM_PREF));
}

OptionalText SignIn::ReferralNumber()
{
    return AbsentIfEmpty(GameManager::Instance()->UserRefCodeRegister());
}

void SignIn::ReportRegistration(const QString& method)
{
    AppsFlyerObserver::SendEvent("af_complete_registration", {{"af_registration_method", method}});
}

} // namespace kestrova
