#pragma once

#include "foundation/lookup/Lookup.h"
#include "protocol/records/LookupRecords.h"

namespace kestrova {

/// The countries, with their dialling codes.
class CountryHelper : public Lookup<CountryHelper, std::vector<ReceiveDataCountry>>
{
    Task<OptionalList<ReceiveDataCountry>> Request() override;
};

/// The genders that the account form offers.
class GenderHelper : public Lookup<GenderHelper, std::vector<ReceiveDataGender>>
{
    Task<OptionalList<ReceiveDataGender>> Request() override;
};

/// The car brands that the account form offers.
class CarBrandsHelper : public Lookup<CarBrandsHelper, std::vector<ReceiveDataCarBrand>>
{
    Task<OptionalList<ReceiveDataCarBrand>> Request() override;
};

/// The clubs that a user may support.
class SupportableTeamHelper : public Lookup<SupportableTeamHelper, std::vector<ReceiveDataSupportableTeam>>
{
    Task<OptionalList<ReceiveDataSupportableTeam>> Request() override;
};

using CitiesByCountry = OrderedMap<Guid, std::vector<ReceiveDataCity>>;

/// The cities of every country, in the order of the countries. Nothing is held until all of them have answered.
class CityHelper : public Lookup<CityHelper, CitiesByCountry>
{
    Task<std::optional<CitiesByCountry>> Request() override;
};

} // namespace kestrova
