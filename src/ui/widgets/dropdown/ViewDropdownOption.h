#pragma once

#include "engine/controls/Button.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

enum class ViewDropdownOptionType
{
    Default,
    ChatWindowColorSetting,
    VerticalScroll
};

/// One choice in a dropdown's list.
class ViewDropdownOption : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btn)
    /// The option's key.
    STATE_THEN(QString, value, Value, QString(), ShowSwatch())
    STATE(QString, text, Text, QString())
    STATE(QString, pointText, PointText, QString())
    STATE(bool, isSelected, IsSelected, false)
    /// The colour that the key of a ChatWindowColorSetting row names; clear otherwise.
    STATE(QColor, swatch, Swatch, Qt::transparent)

public:
    using VariantType = ViewDropdownOptionType;

    Event<QString> Selected;

protected:
    void Registration() override;

private:
    void ShowSwatch();
};

} // namespace kestrova
