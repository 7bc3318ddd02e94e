#pragma once

#include "devserver/Options.h"
#include "devserver/accounts/AccountStore.h"
#include "devserver/accounts/OneTimeCodes.h"
#include "devserver/leagues/LeagueStore.h"
#include "devserver/season/Season.h"

#include <functional>

namespace kestrova::devserver {

class Connection;

// The state that all handlers share.
struct World
{
    explicit World(Options settings);

    // The address of a picture, by its path without ".svg"; see DrawPicture.
    QString Picture(const QString& path) const;
    // The same picture at an address of its own for each entry of a list, so that a client caches each apart.
    QString Picture(const QString& path, int entry) const
    {
        return Picture("many/" + QString::number(entry) + '/' + path);
    }
    // How many entries a list of pictures holds that has `own` of its own.
    static int Entries(int own, int longer) { return std::max(own, longer); }
    // Tells the person at the console what a real server would send by SMS or e-mail.
    void Print(const QString& line) const;

    Options options;
    AccountStore accounts;
    LeagueStore leagues;
    Season season;
    OneTimeCodes codes;
    QString webAddress;
    // Where a control spreads the pictures: over so many loopback hosts, each address named anew.
    struct PictureAddresses
    {
        int hosts = 1;
        bool areFresh = false;
        // Every second address lies on one of these loopback hosts and ports instead, in turn.
        std::vector<std::pair<QString, std::uint16_t>> slowPorts;
        bool areVersioned = false;
        mutable std::uint64_t named = 0;
    } pictureAddresses;
    std::uint64_t autoFills = 0; // so that each one turns out differently
    // The special offers end one after another, an hour apart, the first at this moment (Unix seconds): a day and
    // more after the start, unless a control moves it.
    std::int64_t firstOfferEnd = 0;
    // A control makes the lists of pictures this long, each entry with a picture address of its own: the editors'
    // parts and the partner slides. 0 leaves them as they are.
    int longEditorLists = 0;
    int longPartnerList = 0;
    static constexpr int MostListEntries = 100;
    // The open connections, for what one player's request tells others.
    std::function<std::vector<Connection*>()> connections = [] { return std::vector<Connection*>(); };
};

} // namespace kestrova::devserver
