#pragma once

#include "engine/controls/Button.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

enum class WatchAndWinState
{
    KpassActivePreWatch,
    KpassActivePostWatch,
    KpassPassivePostWatch
};

/// The advert counters, the watch button and the offer of the pass. DialogWatchAndWin shows it.
class DialogWatchAndWinView : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnWatchAd)
    FIELD(Button, btnBuyKpass)
    FIELD(Button, btnClose)
    STATE(QString, title, Title, QString())
    STATE(QString, description, Description, QString())
    STATE(QString, dailyLimit, DailyLimit, QString())
    STATE(QString, weeklyLimit, WeeklyLimit, QString())
    // What is left of each limit, from 0 to 1.
    STATE(double, dailyShare, DailyShare, 0)
    STATE(double, weeklyShare, WeeklyShare, 0)
    STATE(bool, kPassActive, KPassActive, false)
    STATE(QString, kPassDescription, KPassDescription, QString())

public:
    using VariantType = WatchAndWinState;

    void UpdateDescriptionTexts();
    /// Makes the buttons usable again.
    void SetWatchButtonWatchNowText();

    Event<> OnBtnWatchAdClicked;
    Event<> OnClose;

protected:
    void Registration() override;

private:
    WatchAndWinState State() const { return static_cast<WatchAndWinState>(Variant()); }
    void UpdateBuyButton();
    void OnWatch();
    void OnBuy();

    std::optional<QString> _kPassProductId;
    bool _isAdRequested = false;
};

} // namespace kestrova
