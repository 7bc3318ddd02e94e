#include "session/SessionReports.h"

#include "analytics/EventPublisher.h"
#include "analytics/outlets/HardalObserver.h"
#include "foundation/language/Language.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "user/UserManager.h"

#include <QDateTime>

namespace kestrova::SessionReports {

void AppOpened(const ReceiveDataInitial& data, bool isRegistration)
{
    EventPublisher::NotifyObservers(EventsConstants::APP_OPEN, {{"TeamId", data.userId}});
    EventPublisher::NotifyObservers(
        Format(isRegistration ? "{0}_register" : "{0}_login", UserManager::Instance()->RegistrationType()));
}

void Identify(const ReceiveDataInitial& data)
{
    UserManager& user = *UserManager::Instance();
    const DeviceFacts device = Device::Instance()->Facts();
    const QDateTime registered = user.AccountDetails().RegistrationDate().ToQDateTime();
    const TextTable identity{{"af_registration_method", ToText(user.RegistrationType())},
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
    EventPublisher::NotifyObservers(EventsConstants::APP_CLOSE, {{"TeamId", UserManager::Instance()->UserId()}});
}

} // namespace kestrova::SessionReports
