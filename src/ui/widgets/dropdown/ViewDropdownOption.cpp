/*
 * Reports the key of a tapped row and picks the colour sample for rows that stand for a chat
 * colour.
 */
#include "ui/widgets/dropdown/ViewDropdownOption.h"

namespace kestrova {

void ViewDropdownOption::Registration()
{
    BaseView::Registration();
    btn->Clicked.Subscribe(this, [this] { Selected.Raise(_value); });
}

// Runs when the value is set and reads the variant then, so the variant has to be in place first.
// An unknown key keeps the present swatch.
void ViewDropdownOption::ShowSwatch()
{
    static const QHash<QString, QColor> tints{{"White", {255, 255, 255}},
                                              {"Red", {255, 38, 37}},
                                              {"Blue", {20, 156, 255}},
                                              {"Orange", {255, 175, 26}},
                                              {"Pink", {237, 102, 255}}};
    if (VariantType(Variant()) == VariantType::ChatWindowColorSetting)
        SetSwatch(tints.value(_value, _swatch));
}

} // namespace kestrova
