#pragma once

#include "protocol/Enumerations.h"
#include "protocol/Record.h"

namespace kestrova {

// A team's jersey: a design and three indexes into the jersey palette.
struct DataJersey
{
    int Index{};
    int Color1Index{};
    int Color2Index{};
    int LogoIndex{};

    WIRE_RECORD(DataJersey, Index, Color1Index, Color2Index, LogoIndex)
};

// A user's crest as shown: two picture addresses and two palette indexes as decimal text.
struct DataGetUserEmblem
{
    OptionalText Background{};
    OptionalText Icon{};
    OptionalText BackgroundColor{};
    OptionalText IconColor{};

    WIRE_RECORD(DataGetUserEmblem, Background, Icon, BackgroundColor, IconColor)
};

// One part that the crest editor offers.
struct DataEmblemList
{
    Guid Id{};
    EmblemType Type{};
    OptionalText ImageUrl{};
    bool IsSelected{};

    WIRE_RECORD(DataEmblemList, Id, Type, ImageUrl, IsSelected)
};

// Everything the crest editor offers, with the user's colours.
struct DataEmblemListNew
{
    OptionalList<DataEmblemList> Icons{};
    OptionalList<DataEmblemList> Backgrounds{};
    OptionalText IconColor{};
    OptionalText BackgroundColor{};

    WIRE_RECORD(DataEmblemListNew, Icons, Backgrounds, IconColor, BackgroundColor)
};

// The user's crest choice. Its colours stand in the opposite order to those of DataGetUserEmblem.
struct DataSetUserEmblem
{
    Guid BackgroundId{};
    Guid IconId{};
    OptionalText IconColor{};
    OptionalText BackgroundColor{};

    WIRE_RECORD(DataSetUserEmblem, BackgroundId, IconId, IconColor, BackgroundColor)
};

// One picture that the stadium editor offers.
struct DataStadiumLogo
{
    Guid Id{};
    OptionalText ImageUrl{};
    StadiumLogoType Type{};
    bool IsSelected{};

    WIRE_RECORD(DataStadiumLogo, Id, ImageUrl, Type, IsSelected)
};

// Everything the stadium editor offers, with the user's palette indexes as decimal text.
struct DataStadiumLogoList
{
    OptionalList<DataStadiumLogo> Logos{};
    OptionalList<DataStadiumLogo> MaskOne{};
    OptionalList<DataStadiumLogo> MaskTwo{};
    OptionalText ColorOne{};
    OptionalText ColorTwo{};

    WIRE_RECORD(DataStadiumLogoList, Logos, MaskOne, MaskTwo, ColorOne, ColorTwo)
};

// The user's stadium choice.
struct DataSetUserStadium
{
    Guid StadiumLogoId{};
    OptionalText ColorOne{};
    OptionalText ColorTwo{};

    WIRE_RECORD(DataSetUserStadium, StadiumLogoId, ColorOne, ColorTwo)
};

// A user's stadium as shown: a picture and two masks, each with its palette index.
struct DataGetUserStadiumLogo
{
    OptionalText Stadiumlogo{};
    OptionalText ColorOne{};
    OptionalText ColorTwo{};
    OptionalText MaskOne{};
    OptionalText MaskTwo{};

    WIRE_RECORD(DataGetUserStadiumLogo, Stadiumlogo, ColorOne, ColorTwo, MaskOne, MaskTwo)
};

// A stadium of the earlier stadium list.
struct ReceiveBaseDataStadium
{
    Guid StadiumId{};
    std::int16_t StadiumIndex{};
    OptionalText StadiumName{};
    OptionalText url{};

    WIRE_RECORD(ReceiveBaseDataStadium, StadiumId, StadiumIndex, StadiumName, url)
};

// A stadium of that list with its price and state.
struct ReceiveDataStadium : ReceiveBaseDataStadium
{
    int StadiumPrize{};
    bool IsStadiumLocked{};
    bool IsSelected{};

    WIRE_RECORD(ReceiveDataStadium, StadiumId, StadiumIndex, StadiumName, url, StadiumPrize, IsStadiumLocked,
                IsSelected)
};

// One customisable item: a picture and two colours.
struct CustomizeData
{
    int FirstImageIndex = 1;
    int FirstColorIndex = 1;
    int SecondColorIndex = 1;

    WIRE_RECORD(CustomizeData, FirstImageIndex, FirstColorIndex, SecondColorIndex)
};

// The crest, team logo and stadium of a profile.
struct PanelProfileCustomizationData
{
    std::optional<CustomizeData> ArmaData{}; // picture 0 means that nothing was saved yet
    std::optional<CustomizeData> TeamBackgroundData{};
    std::optional<CustomizeData> StadiumData{};

    WIRE_RECORD(PanelProfileCustomizationData, ArmaData, TeamBackgroundData, StadiumData)
};

// No message of this client carries the records below.

struct ReceiveDataJerseyDetail : DataJersey
{
    Guid UserId{};

    WIRE_RECORD(ReceiveDataJerseyDetail, Index, Color1Index, Color2Index, LogoIndex, UserId)
};

struct SendDataSetJersey
{
    int Index{};
    int Color1Index{};
    int Color2Index{};
    int LogoIndex{};

    WIRE_RECORD(SendDataSetJersey, Index, Color1Index, Color2Index, LogoIndex)
};

struct SendDataStadium
{
    Guid StadiumId{};
    OptionalText StadiumName{};

    WIRE_RECORD(SendDataStadium, StadiumId, StadiumName)
};

} // namespace kestrova
