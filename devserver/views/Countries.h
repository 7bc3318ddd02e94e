/*
 * Holds a fixed table of countries with their phone codes and cities, and turns an identifier back
 * into a row number. A row's place is its identity, so a row inserted before others shifts the
 * numbers of those after it.
 */
#pragma once

#include "devserver/Ids.h"

namespace kestrova::devserver {

struct Country
{
    const char* code;
    const char* phoneCode;
    const char* cities; // separated by commas
};

inline constexpr Country Countries[] = {
    {"TR", "90",
     "Adana,Ankara,Antalya,Bursa,Çanakkale,Diyarbakır,Eskişehir,Gaziantep,Iğdır,İstanbul,İzmir,Konya,Samsun,Şanlıurfa,"
     "Trabzon"},
    {"DE", "49", "Berlin,Frankfurt,Hamburg,Köln,München"},
    {"NL", "31", "Amsterdam,Rotterdam,Utrecht"},
    {"GB", "44", "Birmingham,London,Manchester"},
    {"FR", "33", "Lyon,Paris,Strasbourg"},
    {"AT", "43", "Graz,Wien"},
    {"AZ", "994", "Bakı,Gəncə"},
    {"US", "1", "Chicago,New York"},
};

inline std::optional<int> CountryOf(const Guid& id)
{
    return NumberOf(IdKind::Country, id, 0, static_cast<int>(std::size(Countries)) - 1);
}

} // namespace kestrova::devserver
