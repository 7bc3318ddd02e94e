#pragma once

#include "core/Cancellation.h"
#include "engine/controls/Controls.h"
#include "protocol/records/DailyLoginRecords.h"
#include "screens/banners/ViewBannerSource.h"
#include "ui/panels/base/BaseView.h"
#include "ui/panels/base/StandalonePanel.h"

namespace kestrova {

/// One day of the sign-in streak: its prize, its number and whether it was collected.
class DailyLoginPrizes : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, dailyLoginPrize)
    FIELD(Label, dayTitle)
    FIELD(QQuickItem, bgImage)
    /// 0 shows the day as open, 1 as collected; values between cross-fade.
    STATE(double, claimedLook, ClaimedLook, 0)

public:
    int Index = 0;

    /// Today's tile turns before it shows its prize and day; the others take their look and texts at once.
    Task<> Update(bool isClaimed, bool isToday, QString prize, QString day);
    /// Cross-fades to the collected or open look with a little jump; ends when the animation has.
    Task<> SetClaimed(bool isClaimed);
    void SetClaimedImmediately(bool isClaimed);
    void ShowPrize(const QString& prize, const QString& day);
    QString PrizeText() const { return dailyLoginPrize->Text(); }
};

/// An event card of the daily-login screen, which leads to another screen.
class ViewDailyOpeningEvent : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, eventBackgroundImage)
    FIELD(Label, eventTitle)
    FIELD(Label, eventContext)
    FIELD(Label, eventInfoText)
    FIELD(Button, buttonEvent)

public:
    void SetView(const DatDailyLoginPopupItem& item, CancellationToken token);
    PanelTypes PanelOpenType() const { return panelOpenType; }

protected:
    void Registration() override;

private:
    Task<> LoadPicture(QString url, CancellationToken token);
    Task<> OpenEvent();

    PanelTypes panelOpenType = PanelTypes::Default;
};

/// Greets the player once a day with the sign-in streak: seven days and their prizes, what has been collected against
/// the week's total, cards that lead to other features, and a popup that offers an advert for more budget.
class PanelDailyLogin : public StandalonePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, backButton)
    FIELD(ViewBannerSource, bannerSource)
    FIELD(Picture, dailyLoginBackgroundImage)
    FIELD(Label, dailyLoginTitleText)
    FIELD(QQuickItem, dailyLoginCanvasGroup)
    FIELD_LIST(DailyLoginPrizes, dailyLoginPrizes)
    FIELD_LIST(ViewDailyOpeningEvent, events)
    FIELD(QQuickItem, collectedPopup)
    FIELD(Label, popupTitle)
    FIELD(Label, popupDesc)
    FIELD(Label, popupAdText)
    FIELD(Picture, popupAdIcon)
    FIELD(Button, popupAdBtn)
    FIELD(Button, popupOkBtn)
    FIELD(QQuickItem, sliderHandle)
    FIELD(Label, claimedBudgetText)
    FIELD(Label, totalBudgetText)
    FIELD(Label, sliderHeaderText)
    /// No streak came with the record: the days and the budget give way to the empty look.
    STATE(bool, empty, Empty, false)

public:
    bool NavbarEnabled() const override { return false; }
    bool IgnoreJoinStack() const override { return true; }

    /// Fills the screen from the record and shows it; the provider calls it once, right after creating it.
    Task<> SetData(DataDailyLoginPopup data);

    const DataDailyLoginPopup& Data() const { return data; }
    qint64 TotalClaimedBudget() const { return _totalClaimedBudget; }
    qint64 TotalBudget() const { return _totalBudget; }

protected:
    void Registration() override;
    void OnShown() override;
    void OnHidden() override;

private:
    Task<> ShowItems(OptionalList<DatDailyLoginPopupItem> items);
    Task<> ShowStreak(DataFollowUp streak);
    void MoveSlider();
    void ShowAdvertPopup();
    Task<> OnAdvertButton();
    void OnAdvertReward(const std::optional<DataDailyLoginAdPopup>& reward, ErrorByte error);

    DataDailyLoginPopup data;
    CancellationSource cts;
    bool _isButtonClicked = false;
    qint64 _totalClaimedBudget = 0;
    qint64 _totalBudget = 0;
    qint64 _shownClaimedBudget = 0;
    qint64 _shownTotalBudget = 0;
};

} // namespace kestrova
