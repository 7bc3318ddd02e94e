#pragma once

#include "engine/controls/Controls.h"
#include "engine/tween/Tween.h"
#include "game/tutorial/TutorialStep.h"

namespace kestrova {

/// The small dialog with a step's text, typed in as it appears, beside the control that the step is about.
class TutorialDialogCreator : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, textBox)
    /// An unseen copy of the whole text, which gives the dialog its size before the text is typed.
    FIELD(Label, textMeasure)

public:
    static constexpr Seconds TEXT_TWEEN_DURATION{1.0};
    /// Room kept between the dialog and the screen's edges.
    static constexpr QSizeF BorderSpacings{25, 25};

    /// Types `text` (rich) into the box over TEXT_TWEEN_DURATION.
    void SetText(const QString& text);
    /// Centres the dialog beside `worldPosEdge`, in the coordinates of its parent, which fills the screen.
    void SetPosition(Directions direction, QPointF worldPosEdge);

private:
    Tween _typing;
};

/// The first `visible` characters of a rich text, with its tags whole.
QString TypedPrefix(const QString& rich, int visible);
/// How many characters of a rich text show.
int VisibleLength(const QString& rich);

} // namespace kestrova
