#pragma once

#include "core/EnumNames.h"

#include <QPointF>
#include <QString>

#include <map>

namespace kestrova {

/// A side of a rectangle, or a corner: where the finger points and on which side the step's text stands.
KESTROVA_ENUM(Directions, None = 0, Up = 1, UpperLeft = 2, UpperRight = 3, Right = 4, Left = 5, Bottom = 6,
              BottomLeft = 7, BottomRight = 8)

/// The tutorial that a step belongs to.
// clang-format off
KESTROVA_ENUM(TutorialCategory, Quiz = 0, MainTutorial = 1, FanLeague = 2, Home = 3, League = 4, Matches = 5,
    Mission = 6, Navbar = 7, Tournament = 8, Protection = 9, SeerMan = 10, SeerWoman = 11, Selection = 12, Store = 13)
// clang-format on

/// One step that a tutorial shows: what the overlay looks like and what a tap on it means. Its id is also the key of
/// the text that the overlay shows.
struct TutorialStep
{
    using TutorialCategory = kestrova::TutorialCategory;

    TutorialCategory category = TutorialCategory::MainTutorial;
    QString stepIdentifier;
    /// The step that must have been shown before; "None" or empty for none.
    QString prerequisiteStep;
    /// "None" marks the last step of a tutorial: a tap on it closes its overlay.
    QString nextStep;
    /// What the user does at this step, for those who write the steps.
    QString stepAction;
    Directions dialogDirection = Directions::None;
    Directions fingerDirection = Directions::None;
    /// In percent of the screen's width and height, x to the right and y upwards.
    QPointF dialogOffset;
    /// Presses inside the finger's hole reach the control below.
    bool clickability = true;
    bool isSwipeFinger = false;
    bool categoryDone = false;
    bool mainTutorialCompleted = false;
    /// Any press on the overlay counts as the step's tap.
    bool ignoreClickAreaCheck = false;
};

/// The steps by id. Each folder of tutorials keeps its own in a `steps.json` beside its `strings.json`:
/// `{"TUTORIAL_PANEL_STORE_1": {"category": "Store", "nextStep": "TUTORIAL_PANEL_STORE_2", "fingerDirection": "Up",
/// "dialogDirection": "Up", "clickability": false}, ...}`. A missing field keeps its default.
using TutorialStepTable = std::map<QString, TutorialStep>;

/// Reads one folder's steps. A repeated id, an unknown field or an unknown name fails with an Error naming it.
void ReadTutorialSteps(const QByteArray& json, const QString& source, TutorialStepTable& into);
/// Every `steps.json` that the build took in.
TutorialStepTable LoadTutorialSteps();

} // namespace kestrova
