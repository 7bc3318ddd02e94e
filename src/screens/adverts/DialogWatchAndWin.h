#pragma once

#include "core/Property.h"
#include "engine/controls/Controls.h"
#include "game/adverts/IronSourceManager.h"
#include "screens/adverts/DialogWatchAndWinView.h"

namespace kestrova {

/// Leads through watching one advert for budget: the offer, the advert, its report to the server, and the result.
/// Between its views it shows only a spinner. The flow is over when it closes.
class DialogWatchAndWin : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, waiting, Waiting, false)

public:
    /// `source` tells analytics where the flow began: "FromSquad", "FromBudgetManagement" or "FromMissions".
    static DialogWatchAndWin& Open(const QString& source, AdScreenName screen);
    /// Open() from a button, which stays off until the advert has started or failed or the flow has closed. Meanwhile
    /// `title` says that the advert is coming, unless the pass is offered first; the caller then puts its own text
    /// back.
    static Task<> OpenFromButton(QString source, AdScreenName screen, QPointer<Button> button, QPointer<Label> title);

    PROPERTY(QString, AdSource)
    /// Whether the advert that was asked for has started or failed.
    bool AdLoaded() const { return _adLoaded; }

protected:
    void Registration() override;
    void OnDestroy() override;

private:
    void ShowView(WatchAndWinState state);
    void CloseView();
    Task<> ShowRewardedAd();
    void OnAdStarted();
    Task<> ReportWatch();
    Task<> ExplainRefusal();
    Task<> OnAdFailed();
    Task<> OnPurchaseAttemptEnded();

    QPointer<DialogWatchAndWinView> _view;
    bool _adLoaded = false;
    bool _isKPassExist = false;
    /// Keeps an advert that is still loading from starting after the dialog has gone.
    CancellationSource _loading;
};

} // namespace kestrova
