#pragma once

#include "screens/leagues/rows/LeagueRow.h"

namespace kestrova {

/// A league that the user belongs to, in the leagues list. A tap opens its standings.
class ViewMyLeagues : public LeagueRow
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnSelf)

public:
    const ReceiveDataMyLeagues& Data() const { return _data; }
    void SetData(const ReceiveDataMyLeagues& league);

protected:
    void Registration() override;

private:
    void OpenStandings();

    ReceiveDataMyLeagues _data;
    DateTime _leagueStartWeek;
};

} // namespace kestrova
