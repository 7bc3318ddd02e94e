#pragma once

#include "core/Task.h"
#include "protocol/records/LeagueRecords.h"

#include <QObject>

namespace kestrova {

class PanelLeagueDetail;

/// The look of the standings: a sponsor's logo and colours, and the user's own crest at the foot, which follows the
/// crest's colours and design as they change.
class LeagueSponsorLook : public QObject
{
    Q_OBJECT

public:
    explicit LeagueSponsorLook(PanelLeagueDetail& standings) : _standings(standings) {}

    /// Draws the user's crest once it is known.
    Task<> DrawOwnCrest();
    /// Follows the changes of the user's crest.
    void FollowOwnCrest();
    void DrawSponsor(const MySponsoredLeague& sponsor);

private:
    PanelLeagueDetail& _standings;
};

} // namespace kestrova
