#pragma once

#include "engine/controls/Controls.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// One closed ball of the joker box. It opens to show the reward inside, or drops away.
class JokerBoxBall : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btn)
    FIELD(QQuickItem, rewardHolder)
    /// 0 while closed; towards 1 the ball opens (or drops away, if `dropping`).
    STATE(double, progress, Progress, 0)
    STATE(bool, dropping, Dropping, false)
    STATE(bool, opened, Opened, false)

public:
    Button* ButtonObject() const { return btn; }
    QQuickItem* RewardHolder() const { return rewardHolder; }
    /// Opens the ball; the event follows when it is open.
    void Open() { Play(false); }
    void Down() { Play(true); }

    /// The animation reached its point of report.
    Event<> AnimationStateChanged;

private:
    Task<> Play(bool drop);
};

/// The reward inside an opened ball: a joker or a code as its picture, budget or fuel as an amount.
class JokerBoxReward : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, picture)
    FIELD(Label, txtReward)

public:
    void Show(const QString& art, const QString& text)
    {
        picture->SetArt(art);
        txtReward->SetText(text);
    }
};

} // namespace kestrova
