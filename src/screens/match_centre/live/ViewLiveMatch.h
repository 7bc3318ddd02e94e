#pragma once

#include "screens/home/fixtures/MatchRow.h"

namespace kestrova {

/// A match that is not over: the countdown to its kick-off, and from then on the score and a button that opens its
/// live widget. A row whose countdown runs out turns into a started one.
class ViewLiveMatch : public MatchRow
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, objRemainingText)
    FIELD(Button, btnLiveMacth)
    FIELD_LIST(QQuickItem, listLiveMatchObj)

public:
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
