#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/BadgeRecords.h"
#include "screens/profile/ProfileDetailsCard.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// One badge kind of the strip: its picture, greyed while not owned, and a count above one.
class ViewUserTeamDetailBadges : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgBadge)
    FIELD(Label, txtBadgeCount)
    STATE(bool, isBadgeOwned, IsBadgeOwned, false)
    /// Neighbours alternate between a high and a low place.
    STATE(bool, isEvenIndex, IsEvenIndex, true)
    STATE(int, count, CountValue, 0)

public:
    void SetCount(int count);
    void SetImageUrl(const OptionalText& url);
};

/// The team-detail card of the shown user's badges in this general season. It listens for badge answers until its
/// first one is drawn, and leads to the badge screen.
class InnerPanelUserTeamDetailBadges : public ProfileDetailsCard
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, contentPanel)
    FIELD(Label, txtOwnedBadges)

public:
    void SetOwnedBadges(int owned, int total);
    const std::optional<ReceiveDataBadge>& Data() const { return _data; }

protected:
    void Registration() override;
    void AfterInitialize() override;
    void OnBtnDetailsClicked() override;

private:
    Task<> OnBadges(std::optional<ReceiveDataBadge> badges, ErrorByte error);

    Subscription _registerAction;
    std::optional<ReceiveDataBadge> _data;
};

} // namespace kestrova
