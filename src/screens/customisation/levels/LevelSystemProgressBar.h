#pragma once

#include "core/Task.h"
#include "engine/controls/Controls.h"
#include "protocol/records/LevelRecords.h"
#include "ui/kit/Progress.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// The user's points against the top of the level ladder, with the gift score and the current tag. Any of its
/// buttons opens the level journey.
class LevelSystemProgressBar : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    /// Shows the signed-in user's own progress, from the session.
    SETTING(bool, isMe, true)
    FIELD(Label, m_maximumScoreLabel)
    FIELD(Label, m_currentScoreLabel)
    FIELD(Label, m_giftLabel)
    FIELD(Label, m_currentScoreTagLabel)
    OPTIONAL_FIELD(Label, m_headerLabel)
    FIELD(Button, m_infoButton)
    FIELD_LIST(Button, m_progressBackground)
    FIELD(Progress, slider)

public:
    /// Fills the bar. Without isMe it shows the progress that it was given, and only when `forceUpdate` is set.
    Task<> FillData(bool forceUpdate);
    void SetProgress(const LevelProgressData& progress) { _levelProgressData = progress; }
    void UpdateProgressBar();
    void UpdateProgressBa2(int value);
    void OnInfoButtonClicked();

protected:
    void Registration() override;
    void AfterInitialize() override;

private:
    void Fill();
    void ShowTag();
    void TweenTo(double value);

    std::optional<LevelProgressData> _levelProgressData;
    int _giftScore = 500;
    int _currentScore = 0;
    int _maximumScore = 1000;
};

} // namespace kestrova
