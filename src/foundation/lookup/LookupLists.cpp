/*
 * Requests the lists that the Lookup base class holds in memory. FetchList turns an answer's error
 * into a ServerFetchException, on which Lookup drops the value held and passes the failure on to
 * its callers. CityHelper builds on the list of CountryHelper.
 */
#include "foundation/lookup/LookupLists.h"

#include "core/Log.h"
#include "net/ServerFetchHelper.h"

namespace kestrova {

namespace {

template <Opcodes Opcode, class... Request>
Task<AnswerOf<Opcode>> FetchList(const char* errorLine, Request... request)
{
    auto answer = co_await ServerFetchHelper::Fetch<Opcode>(request..., SendOptions{.force = true});
    if (answer.HasError()) {
        Log::Error(errorLine, answer.error);
        throw ServerFetchException(answer.error);
    }
    co_return std::move(answer.data);
}

} // namespace

Task<OptionalList<ReceiveDataCountry>> CountryHelper::Request()
{
    return FetchList<Opcodes::GetCountryList>("Error on GetCountryList: {0}");
}

Task<OptionalList<ReceiveDataGender>> GenderHelper::Request()
{
    return FetchList<Opcodes::GetGenderList>("Error on GetGenderList: {0}");
}

Task<OptionalList<ReceiveDataCarBrand>> CarBrandsHelper::Request()
{
    return FetchList<Opcodes::GetCarBrandList>("Error on GetCardBrandList: {0}");
}

Task<OptionalList<ReceiveDataSupportableTeam>> SupportableTeamHelper::Request()
{
    return FetchList<Opcodes::GetSupportableTeamList>("Error on SupportableTeam: {0}");
}

Task<std::optional<CitiesByCountry>> CityHelper::Request()
{
    const std::vector<ReceiveDataCountry> countries = co_await CountryHelper::Get();
    // Without countries nothing is held, so the next Get asks again instead of serving an empty
    // map.
    if (countries.empty())
        co_return std::nullopt;

    CitiesByCountry cities;
    // One request at a time: a country that fails throws out of the loop, and the cities gathered
    // so far are discarded.
    for (const ReceiveDataCountry& country : countries)
        cities[country.id] = Items(co_await FetchList<Opcodes::GetCityList>("Error on GetCityList: {0}", country.id));
    co_return cities;
}

} // namespace kestrova
