/*
 * Fills the level ladder's dialog from the journey data and opens the partner's pop-up from its
 * info button. FillItems waits until the data is ready, then hands each level to the item at the
 * same index. An item shows its texts at once, while its reward picture loads on its own and its
 * glow runs as a tween.
 */
#include "screens/customisation/levels/DialogLevelJourney.h"

#include "core/Async.h"
#include "core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "screens/customisation/levels/ProfileLevelInfo.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

void LevelJourneyItem::SetData(const QString& title, int point, const QString& rewardUrl, bool isCurrentLevel,
                               bool isCompleted, double animationPeriod, QPointF spreadRange)
{
    // An empty tag stays empty rather than showing a stand-in.
    titleText->SetText(title);
    pointText->SetText(QString::number(point) + " P");
    SetTitleShadow(isCurrentLevel);
    if (!rewardUrl.isEmpty())
        ShowReward(rewardUrl);
    // The value runs from 0 to 1 in half the period and back in the other half, so a period of 1
    // gives one full pulse a second. With a range of 0.521 to 0.75, a value of 0.5 gives a spread
    // of 0.6355.
    if (isCurrentLevel) {
        const auto spread = [this, spreadRange](double value) {
            SetTitleShadowSpread(spreadRange.x() + std::clamp(value, 0.0, 1.0) * (spreadRange.y() - spreadRange.x()));
        };
        Tween::Value(this, 0, 1, Seconds(animationPeriod * 0.5), spread)
            .SetEase(QEasingCurve::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    SetCompleted(isCompleted);
}

// The placeholder shows while the picture loads; a reward whose picture cannot be had shows none.
Task<> LevelJourneyItem::ShowReward(QString url)
{
    // The address is taken by value because this coroutine can outlive the caller's string while
    // the picture loads.
    rewardContainer->setVisible(true);
    if (!co_await ShowRemotePicture(rewardImage, url))
        rewardContainer->setVisible(false);
}

void DialogLevelJourney::AfterInitialize()
{
    Dialog::AfterInitialize();
    closeButton->Clicked.Subscribe(this, [this] { DeActivate(); });
    infoButton->Clicked.Subscribe(this, &DialogLevelJourney::OnInfoButtonClick);
    FillItems();
}

Task<> DialogLevelJourney::FillItems()
{
    // This check has to precede the wait, whose condition dereferences _data.
    if (!_data)
        co_return Log::Warning("The level journey was opened without a journey.");
    const bool turkish = Language::CurrentLanguages() == AvailableLanguages::Turkish;
    co_await WaitUntil(this, [this] { return _data->IsReady(); });
    const std::vector<LevelJourneyEntity>& levels = _data->Entities();
    const int current = _data->CurrentLevelIndex();
    // Items and levels are paired by index; levels beyond the last item are not shown. With a
    // current index of 2, items 0 and 1 are completed, item 2 glows and the later ones do neither.
    for (int index = 0; index < int(items.size()); ++index) {
        // A layout with more places than the ladder has levels leaves the rest out.
        items[index]->setVisible(index < int(levels.size()));
        if (index >= int(levels.size()))
            continue;
        const LevelJourneyEntity& level = levels[index];
        // Each language other than Turkish gets the English tag.
        items[index]->SetData(turkish ? level.TagTr : level.TagEng, level.Score, level.RewardUrl, index == current,
                              index < current, animationPeriod, spreadRange);
    }
}

void DialogLevelJourney::OnInfoButtonClick()
{
    // The partner's data is optional, so it is checked before a dialog is created that would have
    // nothing to show.
    if (!_data || !_data->CustomPopupData())
        return Log::Warning("The level journey has no partner information to show.");
    if (auto* info = PanelService::CreateDialog<ProfileLevelInfo>(0))
        info->SetData(*_data->CustomPopupData());
}

} // namespace kestrova
