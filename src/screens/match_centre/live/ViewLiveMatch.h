#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/SeasonRecords.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// A match that is not over: the countdown to its kick-off, and from then on the score and a button that opens its
/// live widget. A row whose countdown runs out turns into a started one.
class ViewLiveMatch : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtHomeTeamAbbreviation)
    FIELD(Label, txtHomeTeamScore)
    FIELD(Picture, imgHomeTeamLogo)
    FIELD(Label, txtAwayTeamAbbreviation)
    FIELD(Label, txtAwayTeamScore)
    FIELD(Picture, imgAwayTeamLogo)
    FIELD(Label, txtTime)
    FIELD(QQuickItem, timeContent)
    FIELD(QQuickItem, objRemainingText)
    FIELD(Button, btnLiveMacth)
    FIELD_LIST(QQuickItem, listLiveMatchObj)

public:
    const ReceiveDataWeeklyFixtures& Data() const { return _data; }
    void SetData(const ReceiveDataWeeklyFixtures& data);
    bool HasStarted() const { return _started; }

    /// A tap on a started row, while the session allows the live widget.
    static inline Event<ReceiveDataWeeklyFixtures> LiveMatchOpen;

protected:
    void Registration() override;
    void OnUpdate(Seconds delta) override;

private:
    void OnBtnLiveMatchClicked();
    void ShowKickOffState(bool upcoming, bool started);

    ReceiveDataWeeklyFixtures _data;
    std::int64_t _matchDate = 0;
    bool _started = false;
};

/// The line between two matches of the live tab.
class ViewLiveMatchLine : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
};

} // namespace kestrova
