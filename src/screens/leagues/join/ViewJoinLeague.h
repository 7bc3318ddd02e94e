#pragma once

#include "screens/leagues/rows/LeagueRow.h"

namespace kestrova {

/// A league of the search, with its join button, or the mark that the user is a member, and its details button.
class ViewJoinLeague : public LeagueRow
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnDetails)
    FIELD(Button, btnJoinLeague)
    FIELD(QQuickItem, btnJoinedLeague)

public:
    const ReceiveDataJoinLeagueView& Data() const { return _data; }
    void SetData(const ReceiveDataJoinLeagueView& league);
    void ChangeButtonActiveStatus(bool status);
    void OnIsUserInThisLeagueChanged(bool isMember) { ChangeButtonActiveStatus(isMember); }

    /// After the user joined a league from a row: the leagues list and the joined row follow.
    static inline Event<Guid> Joined;

protected:
    void Registration() override;

private:
    Task<> OpenStandings();
    void StartJoin();
    Task<> Join(QString password);

    ReceiveDataJoinLeagueView _data;
    std::uint32_t _userRanking = 0;
};

} // namespace kestrova
