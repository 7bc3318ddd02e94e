/*
 * Finds a tutorial's finished flag by its text name, so that callers can read or set it without
 * knowing the member.
 */
#include "protocol/records/InitialDataRecords.h"

namespace kestrova {

// The result points into this object, so writing through it changes the record, and it must not
// outlive the record.
bool* DataSideTutorials::FlagNamed(const QString& name)
{
    // Built on each call because the addresses belong to this instance. Some keys differ from
    // their members: "PanelMatchCenter" leads to isPanelMatchesTutorialFinished, and "WomenLeague"
    // and "PanelWomenLeague" lead to two separate flags.
    const OrderedMap<QStringView, bool*> flags{
        {u"Main", &isMainTutorialFinished},
        {u"Joker", &isJokerTutorialFinished},
        {u"WomenLeague", &isWomanLeagueSeerTutorialFinished},
        {u"PanelMission", &isPanelMissionsTutorialFinished},
        {u"PanelStore", &isPanelStoreTutorialFinished},
        {u"PanelEvents", &isPanelEventsTutorialFinished},
        {u"PanelStarHunter", &isPanelStarHunterTutorialFinished},
        {u"PanelTenToTen", &isPanelTenToTenTutorialFinished},
        {u"PanelSeer", &isPanelSeerTutorialFinished},
        {u"PanelOneOnOne", &isPanelOnOneOnTutorialFinished},
        {u"PanelFanLeague", &isPanelFanLeagueTutorialFinished},
        {u"PanelWomenLeague", &isPanelWomanLeagueTutorialFinished},
        {u"PanelLeague", &isPanelLeagueTutorialFinished},
        {u"PanelMatchCenter", &isPanelMatchesTutorialFinished},
    };
    return flags.Value(name);
}

} // namespace kestrova
