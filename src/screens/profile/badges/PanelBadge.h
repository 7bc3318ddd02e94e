#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/BadgeRecords.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/base/BaseView.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/headers/SeasonAndWeekSelectionHeaderView.h"

namespace kestrova {

/// A badge of the screen: its picture, greyed until owned, its name, its points and how often it was earned.
class ViewBadge : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnSelf)
    FIELD(Picture, imgBadge)
    FIELD(Label, txtBadgeTitle)
    FIELD(Label, txtBadgePoint)
    FIELD(Label, txtLayoutIcon)
    STATE(bool, owned, Owned, false)
    STATE(bool, timesShown, TimesShown, false)

public:
    const ReceiveDataBadgeView& Data() const { return _data; }
    void SetData(const ReceiveDataBadgeView& data);

protected:
    void Registration() override;

private:
    ReceiveDataBadgeView _data;
};

/// What a badge is and what it is worth.
class DialogPanelBadgeInfo : public DialogOkay
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgBadge)
    FIELD(Label, _badgePoint)

public:
    void SetDialogBadge(const ReceiveDataBadgeView& data);
    void SetBadgeImage(const QImage& image);

protected:
    /// Its OK button is the one that closes it.
    void Initialize() override;
};

/// One user's badges in a general season or a week, chosen in the header, with the count owned and their points.
class PanelBadge : public StandalonePanel, public ISeasonAndWeekSelectionHeader
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, contentPanel)
    FIELD(Label, txtNumberOfOwnedBadgesAndTotalBadges)
    FIELD(Label, txtTotalPoint)
    /// No badge to show for the period: the grid gives way to the empty look.
    STATE(bool, empty, Empty, false)

public:
    void SetData(const ReceiveDataBadge& data);
    const ReceiveDataBadge& Data() const { return _data; }
    Guid UserId() const { return _userId; }
    void SetUserId(Guid id) { _userId = id; }

    bool NavbarEnabled() const override { return true; }
    SeasonAndWeekSelectionHeaderView::Data SeasonAndWeekHeaderData() override;

    /// The text of a badge's name, description or points.
    static QString Title(int id);
    static QString Description(int id);
    static QString PointText(int points);

protected:
    void Registration() override;

private:
    void OnSelected(const QString& id, bool isGeneral);

    Guid _userId;
    ReceiveDataBadge _data;
    std::optional<ReceiveDataBadge> _generalData;
};

} // namespace kestrova
