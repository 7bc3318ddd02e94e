#pragma once

#include "engine/controls/Label.h"
#include "screens/footballer_details/points/PointBreakdown.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// The table of scoring events and their total, which the season and the week both show.
class ViewPointBreakdown : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, contentParent)
    FIELD(Label, txtTotalPoint)
    STATE(bool, filled, Filled, false)
    STATE(bool, hasRows, HasRows, false)

public:
    /// Each replaces all that was drawn before.
    void Draw(const ReceiveDataPlayerSeasonlyPointDetails& data);
    void Draw(const ReceiveDataCoachPointDetails& data);

private:
    void Draw(const PointBreakdown& breakdown);
};

} // namespace kestrova
