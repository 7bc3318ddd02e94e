#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/BadgeRecords.h"
#include "protocol/records/StoreRecords.h"
#include "protocol/records/TournamentRecords.h"
#include "screens/banners/ViewBannerSource.h"
#include "session/time/TimeManager.h"
#include "ui/panels/base/InnerPanel.h"
#include "ui/widgets/gestures/PanelSlideAction.h"

namespace kestrova {

class ViewMatch;

/// The sum of a week whose matches all have a result: the matches won out of the week's, and the dare badge, which
/// slides out when the user holds it.
class InnerPanelTournamentMatchesBadgeInfo : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtNumberOfSuccessfullMatches)
    FIELD(Label, txtTotalMatch)
    FIELD(Picture, imgBadgeLogo)
    FIELD(Label, txtBadgeTitle)
    FIELD(Label, txtBadgeName)
    FIELD(QQuickItem, arrowImg)
    FIELD(PanelSlideAction, panelSlideAction)
    FIELD(Label, txtDareBadge)
    /// The address of the badge's picture.
    SETTING(QString, url, QString())

public:
    static constexpr std::uint8_t DareBadge = 10;

    void Init(const DataTournamentDetails& data, const Guid& weekId);
    /// The matches of the list that the user won.
    static int Wins(const std::vector<DataTournamentMatch>& matches, const Guid& userId);
    bool BadgeShown() const { return _badgeShown; }

protected:
    void Initialize() override;
    void Registration() override;

private:
    void OnBadges(const std::optional<ReceiveDataBadge>& badges, ErrorByte error);
    void ShowBadge(bool shown);

    bool _badgeShown = false;
};

/// The user's matches of one week, one card per slot: five, and a sixth with the extra-match joker, which a button
/// offers while the current week lacks it. Under them the banner of the tournament, and for the current week a line
/// on whether squads may still change.
class InnerPanelTournamentMatches : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, canvasGroup)
    FIELD(Button, legendMatchButton)
    FIELD(QQuickItem, matchesContent)
    FIELD(InnerPanelTournamentMatchesBadgeInfo, badgeInfoPanel)
    FIELD(ViewBannerSource, viewBannerSource)
    FIELD(Label, informationDescriptionText)

public:
    static constexpr int LEGEND_MATCH_COUNT = 1;

    void Init(const Guid& weekId, bool hasBanner);
    Task<> GetTournamentMatches(Guid weekId);
    void CreateMatches(DataTournamentDetails payloadData);
    QList<ViewMatch*> Matches() const;
    const Guid& SelectedWeekId() const { return _selectedWeekId; }

protected:
    void Registration() override;
    void OnUpdate(Seconds delta) override;
    void OnHidden() override;

private:
    bool IsCurrentWeek(const Guid& weekId) const;
    void CheckInformationTexts();
    void StopCountdown();
    void OnLegendMatchClicked();
    void OnPurchaseCompleted(const DataBuyStoreProduct& product);

    Guid _selectedWeekId;
    TimeManager _timeManager;
    bool _counting = false;
    bool isChecked = false;
    Subscription _countdown;
    Subscription _purchases;
};

} // namespace kestrova
