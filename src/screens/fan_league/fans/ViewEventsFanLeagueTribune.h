#pragma once

#include "protocol/records/TribuneRecords.h"
#include "screens/rankings/rows/ViewUserRankingDetail.h"

namespace kestrova {

/// A fan's row in a tribune: place, emblem, team name and points, on a gold ground for a legend. A tap opens the
/// fan's team; until it opens, no row takes another tap.
class ViewEventsFanLeagueTribune : public ViewUserRankingDetail
{
    Q_OBJECT
    QML_ELEMENT

public:
    const DataTribuneFan& Fan() const { return _fan; }
    void SetFan(const DataTribuneFan& fan);

    static const QList<QPointer<ViewEventsFanLeagueTribune>>& ViewsFanLeagueTribune() { return _views; }

protected:
    void Registration() override;
    void OnShown() override;
    void OnDestroy() override;
    void OnBtnClicked() override;

private:
    static void SetAllInteractable(bool interactable);

    DataTribuneFan _fan;
    static inline QList<QPointer<ViewEventsFanLeagueTribune>> _views;
};

} // namespace kestrova
