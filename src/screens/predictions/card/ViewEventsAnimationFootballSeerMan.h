#pragma once

#include "core/Task.h"
#include "engine/controls/Controls.h"
#include "protocol/records/PredictionRecords.h"
#include "screens/banners/ViewBannerSource.h"
#include "screens/predictions/card/RateView.h"
#include "screens/predictions/card/TeamInfoTableContentMan.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// The card of one match to predict: both teams, the crowd's shares, the dots of the week's matches and three
/// choices. A choice writes the pick into the screen's list and hands it back, which brings the next card or sends
/// the picks. Only one card lives at a time.
class ViewEventsAnimationFootballSeerMan : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(TeamInfoTableContentMan, contentHomeTeam)
    FIELD(TeamInfoTableContentMan, contentAwayTeam)
    FIELD(Label, txtDrawRate)
    FIELD(Button, btnHomeTeam)
    FIELD(Button, btnAwayTeam)
    FIELD(Button, btnDraw)
    FIELD(QQuickItem, homeAnimatedPart)
    FIELD(QQuickItem, awayAnimatedPart)
    FIELD(QQuickItem, drawAnimatedPart)
    FIELD(QQuickItem, face)
    FIELD(ViewBannerSource, banner)
    FIELD(RateView, rateView)
    STATE(double, drawShare, DrawShare, 0)
    // The index dots: how many, which is the current one, and whether those after it are done.
    STATE(int, dotCount, DotCount, 0)
    STATE(int, currentDot, CurrentDot, -1)
    STATE(bool, dotsCompleted, DotsCompleted, false)

public:
    static ViewEventsAnimationFootballSeerMan* Instance() { return _instance; }
    static bool HasInstance() { return _instance != nullptr; }

    const DataOracleMatchEstimationDetails& Data() const { return _data; }
    const QString& Estimation() const { return _estimation; }
    void InitData(const DataOracleMatchEstimationDetails& data, bool isMan);
    void SetIndexView(int count, int index, bool completed);

    void OnHomeTeamBtnSelfClicked() { Choose(homeAnimatedPart, "home"); }
    void OnAwayTeamBtnSelfClicked() { Choose(awayAnimatedPart, "away"); }
    void OnBtnDrawCLicked() { Choose(drawAnimatedPart, "draw"); }
    /// At the end of the card's send animation.
    void OnSendAnimationCompleted();

protected:
    void Initialize() override;
    void Registration() override;
    void AfterInitialize() override;
    void OnDestroy() override;

private:
    Task<> Choose(QQuickItem* part, QString estimation);
    void SendSelectionRequest();
    void SetButtonsInteractable(bool interactable);

    DataOracleMatchEstimationDetails _data;
    QString _estimation;
    bool _isCountryAllowed = false;
    bool _chosen = false;
    static inline QPointer<ViewEventsAnimationFootballSeerMan> _instance;
};

} // namespace kestrova
