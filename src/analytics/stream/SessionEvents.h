#pragma once

#include "analytics/Json.h"
#include "core/Task.h"
#include "protocol/Enumerations.h"
#include "protocol/Record.h"

// The fields of the data-stream events that have to be looked up. Each of these fails when a lookup does.
namespace kestrova {

/// Waits for the attribution data and the installation id, for as long as `owner` lives and two minutes at most.
Task<Json> BuildSessionEvent(const QObject* owner, OptionalText username, OptionalText partnerCardNumber);
Task<Json> BuildSignUpEvent(RegistrationTypes registrationType);
Json BuildConsentEvent(const QString& consentType, const OptionalText& screen);

} // namespace kestrova
