#pragma once

#include <QQuickItem>

namespace kestrova {

/// How a save of an editor ended, as its dialog tells it.
enum class EditorOutcome
{
    CrestSaved,
    CrestRefused,
    CrestFailed,
    StadiumSaved,
    StadiumFailed
};

/// The dialog of an outcome; it closes with its OK. The crest editor's go over the tutorial's layer.
void ShowEditorOutcome(EditorOutcome outcome);

} // namespace kestrova
