/*
 * Shows a badge's picture from its address; SetData() takes just the address from the record, so
 * SetImage() serves callers that have no record.
 */
#pragma once

#include "engine/controls/Picture.h"
#include "foundation/pictures/RemotePicture.h"
#include "protocol/records/BadgeRecords.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// A badge's picture among a week's points.
class ViewPanelCreateTeamWeeklyPointDetail : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgBadge)

public:
    void SetData(const DataBadge& badge) { SetImage(badge.Url); }
    void SetImage(const OptionalText& url) { ShowRemotePicture(imgBadge, url, Days(90)); }
};

} // namespace kestrova
