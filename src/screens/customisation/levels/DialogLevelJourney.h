#pragma once

#include "engine/controls/Controls.h"
#include "ui/dialogs/Dialog.h"
#include "user/details/LevelJourneyData.h"

#include <QPointF>

namespace kestrova {

/// One level of the journey: its tag and points, its reward's picture, green once reached and glowing while current.
class LevelJourneyItem : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, titleText)
    FIELD(Label, pointText)
    FIELD(QQuickItem, rewardContainer)
    FIELD(Picture, rewardImage)
    /// The drop shadow of the title: shown for the current level, its spread from 0 to 1.
    STATE(bool, titleShadow, TitleShadow, false)
    STATE(double, titleShadowSpread, TitleShadowSpread, 0)
    STATE(bool, completed, Completed, false)

public:
    void SetData(const QString& title, int point, const QString& rewardUrl, bool isCurrentLevel, bool isCompleted,
                 double animationPeriod, QPointF spreadRange);

private:
    Task<> ShowReward(QString url);
};

/// The level ladder, lowest first: the levels reached are green and the current one glows.
class DialogLevelJourney : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD_LIST(LevelJourneyItem, items)
    FIELD(Button, closeButton)
    FIELD(Button, infoButton)
    SETTING(double, animationPeriod, 1)
    SETTING(QPointF, spreadRange, QPointF(0.521, 0.75))

public:
    void SetData(std::shared_ptr<LevelJourneyData> data) { _data = std::move(data); }
    void OnInfoButtonClick();

protected:
    void AfterInitialize() override;

private:
    Task<> FillItems();

    std::shared_ptr<LevelJourneyData> _data;
};

} // namespace kestrova
