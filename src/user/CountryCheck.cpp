/*
 * Decides from the server's JSON list whether the user's region is allowed; a missing or empty
 * setting allows every region.
 */
#include "user/CountryCheck.h"

#include "core/Log.h"
#include "foundation/http/RegionHelper.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kestrova {

Task<bool> ParseAllowedCountries(OptionalMap<QString, OptionalText> additionalConfigs)
{
    const QString json = Text(Items(additionalConfigs).Value("allowedCountries"));
    if (json.isEmpty())
        co_return true;

    const QJsonDocument countries = QJsonDocument::fromJson(json.toUtf8());
    // A bare null is no array either, but it passes as an empty list and so allows everyone.
    // Broken text or an object is logged and refused.
    if (!countries.isArray() && json.trimmed() != "null") {
        Log::Error("[UserManager] allowedCountries is not a list: {0}", json);
        co_return false;
    }

    const QString region = co_await RegionHelper::GetRegion();
    // With ["TR","DE"], the region "DE" is allowed and "FR" is not.
    const bool allowed = countries.array().isEmpty() || countries.array().contains(region);
    Log::Info("IsCountryAllowed: {0}, CurrentRegion: {1}, AllowedCountries: {2}", allowed, region, json);
    co_return allowed;
}

} // namespace kestrova
