#pragma once

#include "engine/controls/Controls.h"
#include "ui/panels/base/BaseView.h"
#include "ui/panels/data/LeaguePanelData.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

/// What the rows of the league lists share: the league's name, size and average, its lock, and a sponsor's look.
/// The legend variant (1) has a look of its own. Binding another league restores the variant's own look first.
class LeagueRow : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtLeagueName)
    FIELD(Label, txtNumberOfTeamsInLeague)
    FIELD(Label, txtAveragePoint)
    FIELD(QQuickItem, imgLock)
    FIELD(Picture, imgIconMySponsoredLeague)
    /// The sponsor's colours; a clear one leaves the template's own.
    STATE(bool, sponsored, Sponsored, false)
    STATE(QColor, groundColor, GroundColor, Qt::transparent)
    STATE(QColor, titleColor, TitleColor, Qt::transparent)
    STATE(QColor, arrowColor, ArrowColor, Qt::transparent)

public:
    LeagueState State() const { return Variant() == 1 ? LeagueState::Legend : LeagueState::Default; }

protected:
    void ShowLeague(const ReceiveDataMyLeagues& league);
    /// Opens the league's standings as seen from this row, with the signed-in user's name.
    /// Opens the league's standings; the task ends with them open.
    PanelTask OpenStandings(const ReceiveDataMyLeagues& league, bool isMember, int ranking, bool hasPassword) const;

private:
    void DrawMySponsoredLeague(const MySponsoredLeague& sponsor);
};

} // namespace kestrova
