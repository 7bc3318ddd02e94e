#include "foundation/http/RegionHelper.h"

#include "core/Async.h"
#include "core/Log.h"
#include "core/Secrets.h"
#include "foundation/http/Util.h"
#include "foundation/storage/LocalPrefs.h"
#include "platform/BuildSettings.h"

namespace kestrova::RegionHelper {

namespace {

constexpr Seconds RequestTimeout = 5s;
constexpr int MaxTries = 3;

/// One of the things that the service tells, and what the log calls it.
struct Fact
{
    const char* field;
    const char* key;
    const char* placeholder;
    const char* nameWhenCached;
    const char* nameWhenFound;
    const char* question;
    // The address and the city tell where the player is.
    bool isPersonal;

    QString Stored() const { return LocalPrefs::GetString(key, placeholder); }

    /// How the log tells the value: a personal one as the mask, by its place. Its value is not kept for the logs to
    /// mask: a city is an entry of the lists that every player gets, and masked wherever they name it, it would be
    /// pointed out there. The requests that carry it mask it by its place as well.
    QString Told(const QString& value) const { return isPersonal ? Secrets::Mask.toString() : value; }
};

constexpr Fact Ip{"ip", PlayerPrefConstants::IP_CACHE, UNKNOWN_IP, "IP", "IP", "GetIp", true};
constexpr Fact Region{"country", PlayerPrefConstants::REGION_CACHE, UNKNOWN_REGION, "Region", "Region", "GetRegion",
                      false};
constexpr Fact City{"city", PlayerPrefConstants::CITY_CACHE, UNKNOWN_CITY, "City", "CITY", "GetCity", true};

void Store(const QJsonObject& answer)
{
    for (const Fact& fact : {Ip, Region, City})
        if (answer.contains(fact.field))
            LocalPrefs::Set(fact.key, answer[fact.field].toVariant().toString());
}

/// An error status, "too many requests" among them, fails the request and is not tried again.
Task<> LookUp()
{
    try {
        for (int attempt = 0; attempt < MaxTries; ++attempt) {
            const Util::Payload answer = co_await Util::SendGetRequest(BuildSettings::Instance()->geoIpUrl);
            if (answer.statusCode == 200)
                co_return Store(answer.response.value_or(QJsonObject()));
            Log::Error("[RegionHelper] GetRegion request failed with error code ({0})!", answer.statusCode);
        }
    } catch (const Error& error) {
        Log::Error("[RegionHelper] GetRegion request failed: {0}", error);
    }
}

/// The lookup outlasts a time-out or a cancellation, so that a later question finds its answer.
Task<QString> Ask(Fact fact, CancellationToken token)
{
    try {
        co_await WithCancellation(WithTimeout(LookUp(), RequestTimeout), token);
        Log::Info("[RegionHelper] {0}: {1}", fact.nameWhenFound, fact.Told(fact.Stored()));
    } catch (const TimeoutError&) {
        Log::Error("[RegionHelper]  {0} request timeout!", fact.question);
    }
    co_return fact.Stored();
}

Task<QString> StoredOrAsk(const Fact& fact, CancellationToken token)
{
    const QString stored = fact.Stored();
    if (stored == fact.placeholder)
        return Ask(fact, std::move(token));
    Log::Info("[RegionHelper] {0} from cache: {1}", fact.nameWhenCached, fact.Told(stored));
    return Completed(stored);
}

} // namespace

Task<QString> GetRegion(CancellationToken token)
{
    return StoredOrAsk(Region, std::move(token));
}

Task<QString> GetRegionAndUpdate(CancellationToken token)
{
    Fact update = Region;
    update.nameWhenFound = "UPDATE Region";
    return Ask(update, std::move(token));
}

Task<QString> GetPublicIp(CancellationToken token)
{
    return StoredOrAsk(Ip, std::move(token));
}

Task<QString> GetCity(CancellationToken token)
{
    return StoredOrAsk(City, std::move(token));
}

} // namespace kestrova::RegionHelper
