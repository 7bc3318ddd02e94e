/*
 * Turns moments of the session into analytics events. Opening, closing and low memory go to the
 * observers of EventPublisher, while Identify sends a table of user and device facts to
 * HardalObserver. Part of the data comes from the record passed in and part from the user's state,
 * so that state must be filled before the opening is reported.
 */
#include "session/SessionReports.h"

#include "analytics/EventPublisher.h"
#include "analytics/outlets/HardalObserver.h"
#include "foundation/language/Language.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

#include <QDateTime>

namespace kestrova::SessionReports {

void AppOpened(const ReceiveDataInitial& data, bool isRegistration)
{
    EventPublisher::NotifyObservers(EventsConstants::APP_OPEN, {{"TeamId", data.userId}});
    // The second event's name starts with the registration type: a type printed as Guest gives
    // Guest_register or Guest_login.
    EventPublisher::NotifyObservers(
        Format(isRegistration ? "{0}_register" : "{0}_login", UserIdentity::Instance()->RegistrationType()));
}

void Identify(const ReceiveDataInitial& data)
{
    const DeviceFacts device = Device::Instance()->Facts();
    // The date comes from the profile and not from the record, which is why GameManager calls this
    // after SetInitialData.
    const QDateTime registered = UserProfile::Instance()->AccountDetails().RegistrationDate().ToQDateTime();
    // In creation_time the month precedes the day and the hours run from 00 to 23.
    const TextTable identity{{"af_registration_method", ToText(UserIdentity::Instance()->RegistrationType())},
                             {"userID", data.userId.ToString()},
                             {"username", Text(data.username)},
                             {"creation_time", registered.toString("MM/dd/yyyy HH:mm:ss")},
                             {"device_type", device.deviceType},
                             {"device_model", device.model},
                             {"device_os", device.operatingSystem},
                             {"app_version", BuildSettings::Instance()->version},
                             {"device_language", ToText(Language::CurrentLanguages())},
                             {"device_platform", device.platformName},
                             {"partner_card_number", Text(data.viRivoIntegration)}};
    HardalObserver::SendEventAsync({}, identity, true);
}

void LowMemory(int cachedPictures)
{
    EventPublisher::NotifyObservers(EventsConstants::LOW_MEMORY,
                                    {{EventsConstants::CACHE_OBJECT_COUNT, cachedPictures}});
}

void AppClosed()
{
    // No initial data is at hand when the scene ends, so the id is read from the user's state.
    EventPublisher::NotifyObservers(EventsConstants::APP_CLOSE, {{"TeamId", UserIdentity::Instance()->UserId()}});
}

} // namespace kestrova::SessionReports
