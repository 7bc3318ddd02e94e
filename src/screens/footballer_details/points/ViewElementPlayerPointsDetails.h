#pragma once

#include "engine/controls/Label.h"
#include "screens/footballer_details/points/PointBreakdown.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// One scoring event of a breakdown: its name, how often it happened and the points that it brought.
class ViewElementPlayerPointsDetails : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtTitle)
    FIELD(Label, txtValue)
    FIELD(Label, txtPoint)
    STATE(bool, negative, IsNegative, false)

public:
    void SetData(const PointBreakdown::Row& row);
};

} // namespace kestrova
