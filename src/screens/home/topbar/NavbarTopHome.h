#pragma once

#include "engine/controls/Controls.h"
#include "protocol/PanelTypes.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// Home's header: the team's crest and name, the week, the three ranks, and the buttons that lead away from Home.
/// It follows the user's state and asks the server for nothing.
class NavbarTopHome : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtUsername)
    FIELD(Label, txtUserGeneralRanking)
    FIELD(Label, txtSeasonRanking)
    FIELD(Label, txtUserWeeklyRanking)
    FIELD(Label, txtWeek)
    FIELD(Picture, imgBaseIcon)
    FIELD(Picture, imgArmaForeground)
    FIELD(Picture, imgArmaBackground)
    FIELD(Button, buttonProfile)
    FIELD(Button, buttonCreateTeam)
    FIELD(Button, buttonLiveMatch)
    FIELD(Button, btnGetProfilePanel)
    FIELD(Button, btnGetTacticsEditorPanel)
    FIELD(Button, btnGetGeneralRankingPanel)
    FIELD(Button, btnGetWeeklyRankingPanel)
    FIELD(Button, settingsButton)
    FIELD(Button, guideButton)
    FIELD(QQuickItem, leaderboardArea)
    /// A legend's titles are green, and the crest wears a crown.
    STATE(bool, legend, Legend, false)

public:
    // For tutorials to point at.
    Button* ButtonCreateTeam() const { return buttonCreateTeam; }
    QQuickItem* GetTacticsButtonObject() const { return btnGetTacticsEditorPanel; }
    QQuickItem* GetLeaderboardArea() const { return leaderboardArea; }

    /// The user has asked for the guide to Home. Whoever queues it here has it started at once.
    static inline Event<> HomeGuideRequested;

protected:
    void Initialize() override;
    void Registration() override;
    void OnShown() override;

private:
    void RegisterButtons();
    void OnGuideButtonClicked();
    void ShowAccount();
    void ShowWeek();
    void CheckArma(PanelTypes activated);
    void LoadArma();
};

} // namespace kestrova
