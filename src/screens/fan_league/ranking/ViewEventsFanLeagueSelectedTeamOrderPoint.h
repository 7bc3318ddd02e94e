#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/TribuneRecords.h"
#include "ui/widgets/views/ViewBaseUserOrderingScript.h"

namespace kestrova {

/// A tribune's row in the ranking: place, club, fans and their average point. A tap opens the tribune's fans.
class ViewEventsFanLeagueSelectedTeamOrderPoint : public ViewBaseUserOrderingScript
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnSelf)
    FIELD(Label, txtUserRanking)
    FIELD(Label, txtTeamName)
    FIELD(Label, txtNumberOfFans)
    FIELD(Label, txtAveragePoint)
    FIELD(Picture, imgTeamLogo)

public:
    const DataTribuneRanking& Data() const { return _data; }
    void SetData(const DataTribuneRanking& data);
    void SetUserRanking(int ranking);

    static inline Event<ViewEventsFanLeagueSelectedTeamOrderPoint*> Selected;

protected:
    void Registration() override;

private:
    DataTribuneRanking _data;
};

} // namespace kestrova
