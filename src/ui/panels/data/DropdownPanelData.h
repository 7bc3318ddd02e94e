#pragma once

#include "core/EnumNames.h"
#include "protocol/OrderedMap.h"

#include <functional>

// What dropdown lists open with.
namespace kestrova {

/// What a dropdown chooses from. It is also the variant of the list's template.
// clang-format off
KESTROVA_ENUM(PanelDropdownType,
    Default = 0,
    Tournament = 1,
    Createteamchooseweek = 2,
    Createteamtactics = 3,
    Filterplayervalue = 4,
    Gender = 5,
    Country = 6,
    Carselect = 7,
    Cityselect = 8,
    Teamselect = 9,
    Footballerseer = 10,
    Chooseteam = 11,
    Choosecontactsubject = 12,
    Choosecontactdetail = 13,
    Fanleague = 14,
    Language = 15,
    Chatfontsettings = 16,
    Chatfontcolorsettings = 17,
    Chatwindowcolorsettings = 18,
    Contactdetail = 19,
    Contactsubject = 20,
    Filterplayerspecial = 21,
    WomanSeerWeekSelected = 22,
    GeneralSeasonSelected = 23,
    ArenaSelection = 24)
// clang-format on

/// Shown texts by key, in the order of the list.
using DropdownOptions = OrderedMap<QString, QString>;

namespace PanelDropdownProvider {
struct Data
{
    PanelDropdownType Type{};
    QString Value{}; // the key of the current choice
    DropdownOptions Options{};
    std::function<void(const QString& key)> Selected{};

    void InvokeSelected(const QString& key) const
    {
        if (Selected)
            Selected(key);
    }
};
} // namespace PanelDropdownProvider

} // namespace kestrova
