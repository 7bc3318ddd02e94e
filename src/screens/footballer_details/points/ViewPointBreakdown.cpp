/*
 * Converts a points record into a breakdown and redraws the list from it. The two overloads for
 * records differ only in the conversion and end in the third, which does the drawing.
 */
#include "screens/footballer_details/points/ViewPointBreakdown.h"

#include "foundation/views/Factory.h"
#include "screens/footballer_details/PanelPlayerDetails.h"
#include "screens/footballer_details/points/ViewElementPlayerPointsDetails.h"

namespace kestrova {

void ViewPointBreakdown::Draw(const ReceiveDataPlayerSeasonlyPointDetails& data)
{
    // The position comes from the member shown at this moment; without one, the row titles are
    // those for a non-defender.
    const SquadPlayer* member = PanelPlayerDetails::Around(this).SquadMemberData();
    Draw(PointBreakdown::Of(data, member && member->Position() == PositionType::Defender));
}

void ViewPointBreakdown::Draw(const ReceiveDataCoachPointDetails& data)
{
    Draw(PointBreakdown::Of(data));
}

void ViewPointBreakdown::Draw(const PointBreakdown& breakdown)
{
    // The old rows go first, so that a redraw does not append to them.
    DestroyChildren(contentParent);
    for (const PointBreakdown::Row& row : breakdown.rows)
        Require(Factory::GetObject<ViewElementPlayerPointsDetails>(contentParent), "The row").SetData(row);
    txtTotalPoint->SetText(QString::number(breakdown.total));
    // Filled is set even without rows, so an empty breakdown differs from one not yet drawn.
    SetHasRows(!breakdown.rows.empty());
    SetFilled(true);
}

} // namespace kestrova
