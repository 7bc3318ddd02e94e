#pragma once

#include "core/Event.h"
#include "core/Property.h"
#include "core/Service.h"
#include "protocol/records/InitialDataRecords.h"

#define TUTORIAL_FLAG(Name, member)                                                                                    \
    bool Name() const                                                                                                  \
    {                                                                                                                  \
        return _tutorials.member;                                                                                      \
    }                                                                                                                  \
    void Set##Name(bool finished)                                                                                      \
    {                                                                                                                  \
        _tutorials.member = finished;                                                                                  \
    }

namespace kestrova {

/// The part of the user's state that says how far the tutorials have come. An Is...Tutorial is true once it is
/// finished.
class TutorialFlags : public Service<TutorialFlags>
{
public:
    TUTORIAL_FLAG(IsMainTutorial, isMainTutorialFinished)
    TUTORIAL_FLAG(IsJokerSideTutorial, isJokerTutorialFinished)
    TUTORIAL_FLAG(IsWomanLeagueSeerSideTutorial, isWomanLeagueSeerTutorialFinished)
    TUTORIAL_FLAG(IsPanelStoreTutorial, isPanelStoreTutorialFinished)
    TUTORIAL_FLAG(IsPanelMissionsTutorial, isPanelMissionsTutorialFinished)
    TUTORIAL_FLAG(IsPanelLeagueTutorial, isPanelLeagueTutorialFinished)
    TUTORIAL_FLAG(IsPanelEventsTutorial, isPanelEventsTutorialFinished)
    TUTORIAL_FLAG(IsPanelStarHunterTutorial, isPanelStarHunterTutorialFinished)
    TUTORIAL_FLAG(IsPanelQuizTutorial, isPanelTenToTenTutorialFinished)
    TUTORIAL_FLAG(IsPanelSeerTutorial, isPanelSeerTutorialFinished)
    TUTORIAL_FLAG(IsPanelWomanLeagueTutorial, isPanelWomanLeagueTutorialFinished)
    TUTORIAL_FLAG(IsPanelFanLeagueTutorial, isPanelFanLeagueTutorialFinished)
    TUTORIAL_FLAG(IsPanelOnOneOnTutorial, isPanelOnOneOnTutorialFinished)
    TUTORIAL_FLAG(IsPanelMatchesTutorial, isPanelMatchesTutorialFinished)

    /// Every flag, by the server's name of its tutorial through FlagNamed().
    DataSideTutorials& Tutorials() { return _tutorials; }

    /// The debug option has marked the tutorials as finished, so the game state is no longer the tutorial's.
    Event<> TutorialsSkipped;

    void FinishAllTutorials()
    {
        _tutorials.VisitKeys([](auto&... finished) { ((finished = true), ...); });
    }

    /// The user has an emblem or a stadium already, so the main tutorial skips that step.
    PROPERTY(bool, TutorialArmaSetted)
    PROPERTY(bool, TutorialStadiumSetted)
    PROPERTY(bool, GuideButtonClicked)
    PROPERTY(bool, SuggestionPopupSeen)
    PROPERTY(std::optional<kestrova::TutorialCompletePopupInfo>, TutorialCompletePopupInfo)

private:
    DataSideTutorials _tutorials;
};

} // namespace kestrova

#undef TUTORIAL_FLAG
