/*
 * Types a rich text into the dialog and keeps the dialog beside its anchor. SetText() animates a
 * count from zero to VisibleLength(), and each step of the tween shows the TypedPrefix() of that
 * count.
 */
#include "game/tutorial/overlay/TutorialDialogCreator.h"

#include "game/tutorial/overlay/TutorialGeometry.h"

namespace kestrova {

// Tags are copied without being counted, and the loop runs on after the count is used up, so
// closing tags still arrive. With 2 visible characters, "a<b>bc</b>" gives "a<b>b</b>".
QString TypedPrefix(const QString& rich, int visible)
{
    QString typed;
    bool inTag = false;
    for (const QChar c : rich) {
        if (c == '<')
            inTag = true;
        if (!inTag) {
            if (visible <= 0)
                continue;
            --visible;
        }
        typed += c;
        if (c == '>')
            inTag = false;
    }
    return typed;
}

int VisibleLength(const QString& rich)
{
    int visible = 0;
    bool inTag = false;
    for (const QChar c : rich) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            ++visible;
    }
    return visible;
}

void TutorialDialogCreator::SetText(const QString& text)
{
    // An earlier text may still be typing; its tween would go on writing to the same box.
    _typing.Kill();
    textBox->SetText({});
    textMeasure->SetText(text);
    _typing = Tween::Value(this, 0, VisibleLength(text), TEXT_TWEEN_DURATION, [this, text](double shown) {
        textBox->SetText(TypedPrefix(text, int(std::lround(shown))));
    });
}

void TutorialDialogCreator::SetPosition(Directions direction, QPointF worldPosEdge)
{
    if (!parentItem())
        return;
    const QPointF centre = DialogCentre(worldPosEdge, direction, size(), parentItem()->size(), BorderSpacings);
    setPosition(centre - QPointF(width() / 2, height() / 2));
}

} // namespace kestrova
