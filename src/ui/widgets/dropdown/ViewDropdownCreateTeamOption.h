#pragma once

#include "engine/controls/Button.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/dropdown/WeekStrip.h"

namespace kestrova {

/// One week of a WeekStrip, with its points.
class ViewDropdownCreateTeamOption : public MyObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btn)
    STATE(QString, text, Text, QString())
    STATE(QString, pointText, PointText, QString())

public:
    /// Once, right after creation. A tap only reports the week; the strip then raises its OnSelectionEffect.
    void SetData(const WeekStrip::Data& cell);

    Event<QString> Selected;

protected:
    void Registration() override;
    void OnShown() override;
    void OnHidden() override;

private:
    void FollowStrip();
    void OnSelectionEffect(int index);
    void OnArrowAction(int index);
    void ShowSelected(bool selected);

    QString _value;
    int _cellIndex = 0;
    QPointer<WeekStrip> _dropdown;
    Tween _zoom;
};

} // namespace kestrova
