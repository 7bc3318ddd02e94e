/*
 * Serves the fixed lists that the client chooses from, such as countries, cities and clubs,
 * together with the partner slides. Most ids are made from a kind and a position in a list, so the
 * order of the source lists is part of what the client relies on.
 */
#include "devserver/handlers/Router.h"
#include "devserver/views/Countries.h"
#include "protocol/PanelTypes.h"
#include "protocol/records/LookupRecords.h"
#include "protocol/records/PartnerRecords.h"

#include <QStringList>

namespace kestrova::devserver {

namespace {

// Ids follow the order of the names: starting at 200, the third name gets number 202. Inserting a
// name in the middle therefore shifts the ids of those after it.
template <typename Entry>
std::vector<Entry> NumberedEntries(IdKind kind, int firstNumber, const QStringList& names)
{
    std::vector<Entry> entries;
    for (const QString& name : names)
        entries.push_back({IdOf(kind, firstNumber++), name});
    return entries;
}

void ListGenders(const Call<Opcodes::GetGenderList>& call)
{
    // The names are keys of the client's texts.
    call.Answer(std::vector<ReceiveDataGender>{{1, "Female"}, {2, "Male"}, {3, "Unspecified"}});
}

void ListSupportableClubs(const Call<Opcodes::GetSupportableTeamList>& call)
{
    QStringList names;
    for (const Club& club : Clubs())
        names << club.name;
    call.Answer(NumberedEntries<ReceiveDataSupportableTeam>(IdKind::Club, 0, names));
}

void ListCountries(const Call<Opcodes::GetCountryList>& call)
{
    std::vector<ReceiveDataCountry> countries;
    for (const Country& country : Countries) {
        // The name is a key of the client's texts.
        countries.push_back({IdOf(IdKind::Country, int(countries.size())), QString("COUNTRY_") + country.code,
                             country.code, country.phoneCode});
    }
    call.Answer(countries);
}

void ListCities(const Call<Opcodes::GetCityList>& call)
{
    const auto country = CountryOf(call.request);
    if (!country)
        return call.Refuse(CannotServe);
    // Each country has a block of 100 numbers: index 2 starts its cities at 200. A list of more
    // than 100 cities would run into the next country's ids.
    call.Answer(
        NumberedEntries<ReceiveDataCity>(IdKind::City, *country * 100, QString(Countries[*country].cities).split(',')));
}

void ListCarBrands(const Call<Opcodes::GetCarBrandList>& call)
{
    call.Answer(NumberedEntries<ReceiveDataCarBrand>(IdKind::CarBrand, 0,
                                                     {"Alaca", "Boratek", "Doruk Motor", "Karayel", "Ventara"}));
}

void ListPartnerships(const Call<Opcodes::GetPartnerships>& call)
{
    const World& world = call.world;
    const std::vector<DataPartnership> own{
        {world.Picture("icons/drop-sky"), world.Picture("billboards/partner-" + call.Say("tr", "en")),
         world.webAddress + "/pages/partner", 1, 5, 0},
        {world.Picture("icons/ball-lime"), world.Picture("billboards/squad-" + call.Say("tr", "en")), QString(), 2, 5,
         EnumNumber(PanelTypes::CreateTeam)},
        {world.Picture("icons/drop-gold"), world.Picture("billboards/fuel-" + call.Say("tr", "en")), QString(), 3, 6,
         EnumNumber(PanelTypes::ViRivo)}};
    std::vector<DataPartnership> slides = own;
    // Fills the list up to the length that World::Entries gives by repeating the three slides in
    // turn. Place 3 copies the first slide and gets order 4; a length of 3 or less adds nothing.
    for (int place = int(own.size()); place < World::Entries(int(own.size()), world.longPartnerList); ++place) {
        DataPartnership slide = own[place % own.size()];
        slide.BackgroundImageUrl = world.Picture("billboards/squad-" + call.Say("tr", "en"), place);
        slide.Order = place + 1;
        slides.push_back(slide);
    }
    call.Answer(DataPartnershipResult{slides});
}

} // namespace

void AddLookupHandlers(Router& router)
{
    // None of these handlers reads call.User(), unlike many that are registered with Add.
    router.AddPublic(ListGenders);
    router.AddPublic(ListSupportableClubs);
    router.AddPublic(ListCountries);
    router.AddPublic(ListCities);
    router.AddPublic(ListCarBrands);
    router.AddPublic(ListPartnerships);
}

} // namespace kestrova::devserver
