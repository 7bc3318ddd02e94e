#pragma once

#include "devserver/World.h"
#include "protocol/records/CustomisationRecords.h"

namespace kestrova::devserver {

// What the editors offer, each part by its place: emblem icons and background shapes, and stadiums, whose picture
// and two masks stand at the same place in three parallel lists.
struct Offer
{
    static constexpr std::array IconMotifs{"bolt",  "ball", "star", "anchor", "bird",  "flame",
                                           "waves", "pine", "sun",  "tower",  "crown", "mountain"};
    static constexpr std::array BackgroundShapes{"shield", "halves", "chevron", "cross", "hoops", "stripes"};
    static constexpr int StadiumCount = 5;

    static Guid IconId(int place);
    static Guid BackgroundId(int place);
    enum class StadiumLayer
    {
        Picture,
        MaskOne,
        MaskTwo
    };
    static Guid StadiumId(int place, StadiumLayer layer = StadiumLayer::Picture);
};

// The account's emblem and stadium as every screen draws them.
DataGetUserEmblem EmblemRecord(const World& world, const Account& account);
DataGetUserStadiumLogo StadiumRecord(const World& world, const Account& account);

// The editors' offers, with the account's choice marked.
DataEmblemListNew EmblemOffer(const World& world, const Account& account);
DataStadiumLogoList StadiumOffer(const World& world, const Account& account);
std::vector<ReceiveDataStadium> StadiumList(const World& world, const Account& account, AvailableLanguages language);

// Stores a choice of the editors; false when it names no part of the offer or no palette colour.
bool ChooseEmblem(Account& account, const DataSetUserEmblem& choice);
bool ChooseStadium(Account& account, const DataSetUserStadium& choice);

} // namespace kestrova::devserver
