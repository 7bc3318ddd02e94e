/*
 * Writes one breakdown row into its labels and marks it as negative only when its points are below
 * zero.
 */
#include "screens/footballer_details/points/ViewElementPlayerPointsDetails.h"

namespace kestrova {

void ViewElementPlayerPointsDetails::SetData(const PointBreakdown::Row& row)
{
    txtTitle->SetTextKey(row.titleKey);
    txtValue->SetText(QString::number(row.value));
    txtPoint->SetText(QString::number(row.point));
    SetIsNegative(row.point < 0);
}

} // namespace kestrova
