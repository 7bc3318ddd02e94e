/*
 * Shows a user's points as a share of the ladder's top score, with the labels around the bar.
 * FillData takes the progress from the session or uses what SetProgress stored, and Fill copies
 * the scores into members before the labels and the bar read them. A change of language renews
 * only the tag.
 */
#include "screens/customisation/levels/LevelSystemProgressBar.h"

#include "core/Async.h"
#include "engine/tween/Tween.h"
#include "foundation/language/Language.h"
#include "screens/customisation/levels/DialogLevelJourney.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

QString Points(int points)
{
    return QString("%1P").arg(points);
}

} // namespace

void LevelSystemProgressBar::Registration()
{
    MyUI::Registration();
    m_infoButton->Clicked.Subscribe(this, &LevelSystemProgressBar::OnInfoButtonClicked);
    for (Button* area : std::as_const(m_progressBackground))
        area->Clicked.Subscribe(this, &LevelSystemProgressBar::OnInfoButtonClicked);
    Language::LanguageChanged.Subscribe(this, [this](AvailableLanguages) {
        // The language can change before any progress has arrived, and ShowTag dereferences it
        // unchecked.
        if (_levelProgressData)
            ShowTag();
    });
}

void LevelSystemProgressBar::AfterInitialize()
{
    MyUI::AfterInitialize();
    if (m_headerLabel)
        m_headerLabel->SetText(Language::GetValue("PROFILE_PROGRESS_HEADER"));
    FillData(false);
}

Task<> LevelSystemProgressBar::FillData(bool forceUpdate)
{
    if (isMe) {
        // The profile is read only once the user manager is initialized.
        co_await WaitUntil(this, [] { return UserManager::Instance()->IsInitialized(); });
        _levelProgressData = UserProfile::Instance()->LevelProgressData();
    } else if (!forceUpdate) {
        // For another user, the call from AfterInitialize ends here; the owner calls SetProgress
        // and then FillData(true).
        co_return;
    }
    if (_levelProgressData)
        Fill();
}

void LevelSystemProgressBar::Fill()
{
    const LevelProgressData& progress = *_levelProgressData;
    const auto& ladder = Items(progress.LevelProgressBarScoreDatas);
    // The top score is that of the last ladder entry, so the ladder must be in ascending order.
    _giftScore = progress.GiftScore;
    // An empty ladder has no top; the bar then keeps its own maximum.
    if (!ladder.empty())
        _maximumScore = ladder.back().Score;
    _currentScore = progress.TotalPoint;
    m_maximumScoreLabel->SetText(Points(_maximumScore));
    m_giftLabel->SetText(QString::number(_giftScore));
    m_currentScoreLabel->SetText(Points(_currentScore));
    ShowTag();
    UpdateProgressBar();
}

void LevelSystemProgressBar::ShowTag()
{
    const LevelProgressData& progress = *_levelProgressData;
    const bool english = Language::CurrentLanguages() == AvailableLanguages::English;
    m_currentScoreTagLabel->SetText(Text(english ? progress.CurrentTagEng : progress.CurrentTagTr));
}

void LevelSystemProgressBar::TweenTo(double value)
{
    // Starting from the slider's present value keeps the bar from jumping when a new target
    // arrives. Points above the top are clamped to a full bar.
    const double from = slider->Value();
    Tween::Value(this, from, std::clamp(value, 0.0, 1.0), 0.2s, [this](double now) { slider->SetValue(now); });
}

void LevelSystemProgressBar::UpdateProgressBar()
{
    // With 250 of 1000 points the bar goes to 0.25. The check avoids a division by zero and leaves
    // the bar empty.
    TweenTo(_maximumScore > 0 ? double(float(_currentScore) / float(_maximumScore)) : 0);
}

void LevelSystemProgressBar::UpdateProgressBa2(int value)
{
    // Shows a passing value without storing it: _currentScore stays, so a later UpdateProgressBar
    // returns the bar to the stored points.
    TweenTo(_maximumScore > 0 ? double(float(value) / float(_maximumScore)) : 0);
    m_currentScoreLabel->SetText(Points(value));
}

void LevelSystemProgressBar::OnInfoButtonClicked()
{
    if (!_levelProgressData)
        return;
    // The journey is built from the progress held at the moment of the click.
    if (auto* journey = PanelService::CreateDialog<DialogLevelJourney>(0))
        journey->SetData(std::make_shared<LevelJourneyData>(*_levelProgressData));
}

} // namespace kestrova
