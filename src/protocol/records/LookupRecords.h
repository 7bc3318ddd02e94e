#pragma once

#include "protocol/Record.h"

namespace kestrova {

// A country of the pickers.
struct ReceiveDataCountry
{
    Guid id{};
    OptionalText name{};
    OptionalText abbreviation{};
    OptionalText phoneCode{}; // without the plus sign

    WIRE_RECORD(ReceiveDataCountry, id, name, abbreviation, phoneCode)
};

// A city of one country.
struct ReceiveDataCity
{
    std::optional<Guid> id{};
    OptionalText name{};

    WIRE_RECORD(ReceiveDataCity, id, name)
};

// A gender of the profile form.
struct ReceiveDataGender
{
    int id{};
    OptionalText name{};

    WIRE_RECORD(ReceiveDataGender, id, name)
};

// A car brand of the profile form.
struct ReceiveDataCarBrand
{
    std::optional<Guid> id{};
    OptionalText name{};

    WIRE_RECORD(ReceiveDataCarBrand, id, name)
};

// A club that a user can say they support.
struct ReceiveDataSupportableTeam
{
    std::optional<Guid> id{};
    OptionalText name{};

    WIRE_RECORD(ReceiveDataSupportableTeam, id, name)
};

} // namespace kestrova
