/*
 * Turns the looks an account stores into emblem and stadium records, builds the editors' offers,
 * and writes an accepted choice back. Stored looks are places in the lists of Offer, and a
 * negative place means that nothing is chosen yet; readers replace it with a starting look without
 * storing it. Identifiers are computed from places, and a choice is resolved by trying each place,
 * so an offer and a later choice agree without a table of identifiers. Both choosing functions
 * check the whole choice before they write to account.looks, so a refused one changes nothing.
 */
#include "devserver/views/CustomisationViews.h"

#include "devserver/Ids.h"

namespace kestrova::devserver {

namespace {

// The client's palette has this many colours, and a colour travels as its index in decimal.
constexpr int PaletteSize = 16;

// Turkish first, then English: StadiumList unpacks the pairs in this order.
constexpr std::array StadiumNames{
    std::pair{"Kıyı Arena", "Shore Arena"},      std::pair{"Kemer Park", "Arch Park"},
    std::pair{"Işıklı Tepe", "Floodlight Hill"}, std::pair{"Saçak Stadı", "Canopy Ground"},
    std::pair{"Taç Arena", "Crown Arena"},
};
// StadiumList indexes the names by place, so a stadium added to the offer needs a name here before
// the code compiles.
static_assert(StadiumNames.size() == Offer::StadiumCount);

// Printing the parsed index again and comparing lets only one spelling of each colour through: "7"
// passes, while "07" parses to 7 but prints differently and is refused. Empty text does not parse,
// and "16" is past the palette.
bool IsColour(const OptionalText& id)
{
    bool isNumber = false;
    const int index = Text(id).toInt(&isNumber);
    return isNumber && index >= 0 && index < PaletteSize && QString::number(index) == Text(id);
}

// The fallback is computed on each call, so until an icon is chosen it follows the account's
// registration type.
int IconOf(const Account& account)
{
    if (account.looks.icon >= 0)
        return account.looks.icon;
    return account.registration == RegistrationTypes::Guest ? 1 : 0; // the ball, else the bolt
}

int BackgroundOf(const Account& account)
{
    return std::max(account.looks.background, 0);
}

int StadiumOf(const Account& account)
{
    return std::max(account.looks.stadium, 0);
}

// A player who has the main tutorial ahead has chosen no crest or stadium until the tutorial's editors send one; the
// tutorial then leads to them.
bool HasChosenEmblem(const Account& account)
{
    // Once the tutorial is no longer ahead, the starting look counts as chosen although the stored
    // icon is still negative, so the offer marks it.
    return account.looks.icon >= 0 || !account.HasAhead(MainTutorialName);
}

bool HasChosenStadium(const Account& account)
{
    return account.looks.stadium >= 0 || !account.HasAhead(MainTutorialName);
}

QString ColourOr(const QString& chosen, const char* starting)
{
    return chosen.isEmpty() ? QString(starting) : chosen;
}

// Places past the last stadium wrap around for the path, while the full place goes to Picture as
// well to give the repeat its own address. Place 7 with MaskOne gives "stadiums/2-stands" and
// passes 7 along. Endings is indexed by StadiumLayer's value, so its order must follow the enum.
QString StadiumPicture(const World& world, int place, Offer::StadiumLayer layer)
{
    static constexpr std::array Endings{"", "-stands", "-roof"};
    const QString path =
        QString("stadiums/%1%2").arg(place % Offer::StadiumCount).arg(Endings[static_cast<int>(layer)]);
    return place < Offer::StadiumCount ? world.Picture(path) : world.Picture(path, place);
}

// A part of a list made long by a control repeats the parts, each at an address of its own.
template <std::size_t Count>
QString EmblemPicture(const World& world, const std::array<const char*, Count>& parts, int place)
{
    const QString path = QString("emblems/") + parts[place % Count];
    return place < int(Count) ? world.Picture(path) : world.Picture(path, place);
}

// The inverse of idOf by linear search. An identifier of a place at or past count gives no result,
// even if idOf can produce it.
std::optional<int> PlaceOf(const Guid& id, int count, const std::function<Guid(int)>& idOf)
{
    for (int place = 0; place < count; ++place)
        if (idOf(place) == id)
            return place;
    return std::nullopt;
}

} // namespace

// Icons and backgrounds share one kind of identifier: icons number from 1 and backgrounds from
// 101, so the two stay distinct for up to a hundred icons.
Guid Offer::IconId(int place)
{
    return IdOf(IdKind::Emblem, 1 + place);
}

Guid Offer::BackgroundId(int place)
{
    return IdOf(IdKind::Emblem, 101 + place);
}

// Layers are a hundred numbers apart: place 2 is 3 as a picture, 103 as the first mask and 203 as
// the second.
Guid Offer::StadiumId(int place, StadiumLayer layer)
{
    return IdOf(IdKind::Stadium, 100 * static_cast<int>(layer) + 1 + place);
}

DataGetUserEmblem EmblemRecord(const World& world, const Account& account)
{
    // at() throws on a stored place beyond the list instead of reading past its end.
    return {.Background = world.Picture(QString("emblems/") + Offer::BackgroundShapes.at(BackgroundOf(account))),
            .Icon = world.Picture(QString("emblems/") + Offer::IconMotifs.at(IconOf(account))),
            .BackgroundColor = ColourOr(account.looks.backgroundColor, "1"),
            .IconColor = ColourOr(account.looks.iconColor, "0")};
}

DataGetUserStadiumLogo StadiumRecord(const World& world, const Account& account)
{
    const int place = StadiumOf(account);
    return {.Stadiumlogo = StadiumPicture(world, place, Offer::StadiumLayer::Picture),
            .ColorOne = ColourOr(account.looks.stadiumColorOne, "2"),
            .ColorTwo = ColourOr(account.looks.stadiumColorTwo, "14"),
            .MaskOne = StadiumPicture(world, place, Offer::StadiumLayer::MaskOne),
            .MaskTwo = StadiumPicture(world, place, Offer::StadiumLayer::MaskTwo)};
}

// The colours are filled even when no part is marked as chosen. Only one place can equal the
// account's, so the repeats in a lengthened list stay unmarked.
DataEmblemListNew EmblemOffer(const World& world, const Account& account)
{
    const DataGetUserEmblem worn = EmblemRecord(world, account);
    DataEmblemListNew offer{.Icons = std::vector<DataEmblemList>(),
                            .Backgrounds = std::vector<DataEmblemList>(),
                            .IconColor = worn.IconColor,
                            .BackgroundColor = worn.BackgroundColor};
    for (int place = 0; place < World::Entries(int(Offer::IconMotifs.size()), world.longEditorLists); ++place) {
        offer.Icons->push_back({Offer::IconId(place), EmblemType::Icon, EmblemPicture(world, Offer::IconMotifs, place),
                                HasChosenEmblem(account) && place == IconOf(account)});
    }
    for (int place = 0; place < World::Entries(int(Offer::BackgroundShapes.size()), world.longEditorLists); ++place) {
        offer.Backgrounds->push_back({Offer::BackgroundId(place), EmblemType::Background,
                                      EmblemPicture(world, Offer::BackgroundShapes, place),
                                      HasChosenEmblem(account) && place == BackgroundOf(account)});
    }
    return offer;
}

DataStadiumLogoList StadiumOffer(const World& world, const Account& account)
{
    const DataGetUserStadiumLogo worn = StadiumRecord(world, account);
    // The lists are optional in the record, so they start as empty vectors; left unset, they could
    // not be dereferenced for the pointers below.
    const std::vector<DataStadiumLogo> none;
    DataStadiumLogoList offer{
        .Logos = none, .MaskOne = none, .MaskTwo = none, .ColorOne = worn.ColorOne, .ColorTwo = worn.ColorTwo};
    using Layer = Offer::StadiumLayer;
    // Indexed by StadiumLayer's value, so the order must follow the enum. The pointers lead into
    // offer itself, which must stay in place until the loop is done.
    const std::array lists{&*offer.Logos, &*offer.MaskOne, &*offer.MaskTwo};
    for (int place = 0; place < World::Entries(Offer::StadiumCount, world.longEditorLists); ++place) {
        for (const Layer layer : {Layer::Picture, Layer::MaskOne, Layer::MaskTwo}) {
            lists[static_cast<int>(layer)]->push_back({Offer::StadiumId(place, layer),
                                                       StadiumPicture(world, place, layer),
                                                       StadiumLogoType(static_cast<int>(layer) + 1),
                                                       HasChosenStadium(account) && place == StadiumOf(account)});
        }
    }
    return offer;
}

std::vector<ReceiveDataStadium> StadiumList(const World& world, const Account& account, AvailableLanguages language)
{
    std::vector<ReceiveDataStadium> stadiums;
    for (int place = 0; place < Offer::StadiumCount; ++place) {
        const auto [turkish, english] = StadiumNames[place];
        ReceiveDataStadium stadium;
        stadium.StadiumId = Offer::StadiumId(place);
        stadium.StadiumIndex = std::int16_t(place);
        stadium.StadiumName = QString::fromUtf8(language == AvailableLanguages::English ? english : turkish);
        stadium.url = StadiumPicture(world, place, Offer::StadiumLayer::Picture);
        stadium.IsSelected = HasChosenStadium(account) && place == StadiumOf(account);
        stadiums.push_back(stadium);
    }
    return stadiums;
}

// Only places inside the lists are stored, which keeps the at() calls of EmblemRecord in range.
bool ChooseEmblem(Account& account, const DataSetUserEmblem& choice)
{
    const auto icon = PlaceOf(choice.IconId, int(Offer::IconMotifs.size()), &Offer::IconId);
    const auto background = PlaceOf(choice.BackgroundId, int(Offer::BackgroundShapes.size()), &Offer::BackgroundId);
    if (!icon || !background || !IsColour(choice.IconColor) || !IsColour(choice.BackgroundColor))
        return false;
    account.looks.icon = *icon;
    account.looks.background = *background;
    account.looks.iconColor = Text(choice.IconColor);
    account.looks.backgroundColor = Text(choice.BackgroundColor);
    return true;
}

bool ChooseStadium(Account& account, const DataSetUserStadium& choice)
{
    // The lambda fixes the layer to Picture, since a pointer to StadiumId would still take two
    // arguments. Identifiers of the masks therefore match nothing and the choice is refused.
    const auto stadium =
        PlaceOf(choice.StadiumLogoId, Offer::StadiumCount, [](int place) { return Offer::StadiumId(place); });
    if (!stadium || !IsColour(choice.ColorOne) || !IsColour(choice.ColorTwo))
        return false;
    account.looks.stadium = *stadium;
    account.looks.stadiumColorOne = Text(choice.ColorOne);
    account.looks.stadiumColorTwo = Text(choice.ColorTwo);
    return true;
}

} // namespace kestrova::devserver
