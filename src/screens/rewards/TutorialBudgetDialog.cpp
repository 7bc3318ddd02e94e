/*
 * Shows the welcome budget and, once the reveal is over, flies a copy of the amount along a curve
 * to the squad screen's budget text. Landing hides the copy, refreshes that text and creates an
 * effect on it. The button may be pressed before the flight ends, so OnOk stops the flight and
 * refreshes the text itself. The squad screen is looked up anew at each step, because it may not
 * be there.
 */
#include "screens/rewards/TutorialBudgetDialog.h"

#include "core/Log.h"
#include "engine/scene/Templates.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "game/squad/ISquadScreen.h"
#include "session/notices/NewUserAnnouncement.h"

namespace kestrova {

namespace {

/// The point at `share` of a smooth curve that runs from `start` through `via` to `end`.
QPointF AlongCurve(QPointF start, QPointF via, QPointF end, double share)
{
    const double firstLeg = QLineF(start, via).length();
    // The split shares the way out by leg length. With legs of 100 and 299 it is 100/400 = 0.25,
    // so a share of 0.5 lies on the second leg at t = 0.25/0.75, a third of the way. The added 1
    // avoids a division by zero when all points coincide and keeps the split below 1.
    const double split = firstLeg / (firstLeg + QLineF(via, end).length() + 1);
    const bool onFirst = share < split;
    const double t = onFirst ? share / split : (share - split) / (1 - split);
    // A Catmull-Rom piece runs from b to c and needs a neighbour on either side, so the end points
    // are doubled. Both pieces pass through `via`, where they join smoothly.
    const auto [a, b, c, d] = onFirst ? std::array{start, start, via, end} : std::array{start, via, end, end};
    return (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t + (3 * b - a - 3 * c + d) * t * t * t) / 2;
}

void RetypeSquadBudget()
{
    if (ISquadScreen* screen = ISquadScreen::Find())
        screen->SetBudgetText(0);
}

QQuickItem* SquadBudgetText()
{
    const ISquadScreen* screen = ISquadScreen::Find();
    return screen ? screen->GetBudgetTextTransform() : nullptr;
}

} // namespace

void TutorialBudgetDialog::SetBudget(qint64 budget)
{
    const QString amount = FormatPrice(budget, true, true);
    textBudget->SetText(amount);
    SetTitle(Language::GetValue("SQUAD_SAVED_INFO_POPUP_TITLE", amount));
    SetDescription(Language::GetValue("SQUAD_SAVED_INFO_POPUP_DESC", amount));
}

void TutorialBudgetDialog::Initialize()
{
    RewardDialog::Initialize();
    SetBudget(NewUserAnnouncement::Instance()->Budget);
}

void TutorialBudgetDialog::OnRevealed()
{
    const QQuickItem* target = SquadBudgetText();
    // Without a target there is no flight, but the button still works.
    if (!target) {
        Log::Error("Target RectTransform not found!");
        return;
    }
    const QPointF start = CentreIn(textBudget, this);
    const QPointF end = CentreIn(target, this);
    // The points are copied into the lambda, since it runs long after this function has returned.
    const auto travel = [=, this](double share) {
        SetCentreIn(flyingAmount, this, AlongCurve(start, start + QPointF(-100, -200), end, share));
    };
    flyingAmount->setScale(0);
    flyingAmount->setVisible(true);
    flyingAmount->setPosition(start - flyingAmount->boundingRect().center());
    // The shrinking is joined to the flight but lasts 200 ms longer, so Land runs shortly after
    // the amount has arrived.
    _flight = Tween::Sequence(this)
                  .Append(Tween::Scale(flyingAmount, 1.5, 500ms).SetEase(Ease::OutBack))
                  .Append(Tween::Value(this, 0, 1, 1s, travel).SetEase(Ease::InOutQuad))
                  .Join(Tween::Scale(flyingAmount, 0.2, 1200ms).SetEase(Ease::InOutQuad))
                  .OnComplete([this] { Land(); });
}

void TutorialBudgetDialog::Land()
{
    flyingAmount->setVisible(false);
    RetypeSquadBudget();
    if (QQuickItem* target = SquadBudgetText())
        _landing = Templates::Instance()->Create("CoinLanding", target);
}

void TutorialBudgetDialog::OnOk()
{
    _flight.Kill();
    RetypeSquadBudget();
    BtnOkClicked.Raise(this);
    Destroy();
}

void TutorialBudgetDialog::OnDestroy()
{
    RewardDialog::OnDestroy();
    // The effect was created on the squad screen's text, not in this dialog, so it is taken down
    // here; the QPointer is null if it has already gone.
    kestrova::Destroy(_landing);
}

} // namespace kestrova
