/*
 * Keeps a chosen key with the text shown for it, and opens the dropdown panel on a tap. OpenList()
 * gives the panel the type, value and options along with a callback, which brings the choice back
 * to Select().
 */
#include "ui/widgets/dropdown/ViewDropdown.h"

#include "foundation/language/Language.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

void ViewDropdown::Select(const QString& key)
{
    // Stored before the lookup, so a key that is no option still becomes the value, while the
    // shown text stays and Selected is not raised.
    _value = key;
    if (key.isEmpty())
        SetShownText(Language::GetValue("TXT_DROPDOWN_SELECT"));
    else if (const QString* option = _options.Find(key))
        SetShownText(TextOf(_type, key, *option));
    else
        return;
    Selected.Raise(key);
}

void ViewDropdown::SetText(const QString& key)
{
    SetShownText(Require(_options.Find(key), "The option"));
}

QString ViewDropdown::TextOf(PanelDropdownType type, const QString& key, const QString& text)
{
    const std::optional<Guid> id = Guid::Parse(key);
    if (!id)
        return text;
    const EnvironmentVariable& reference = *EnvironmentVariable::Instance();
    const std::optional<ReceiveDataWeek> week =
        type == PanelDropdownType::WomanSeerWeekSelected ? reference.GetWomanLeagueWeek(*id) : reference.GetWeek(*id);
    if (!week || !week->IsPlayOff)
        return text;
    // A play-off week without a name in the current language falls back to the option's text.
    return Items(week->PlayOffPeriods).Value(Language::CurrentLanguages()).value_or(text);
}

void ViewDropdown::Registration()
{
    BaseView::Registration();
    btn->Clicked.Subscribe(this, &ViewDropdown::OpenList);
}

void ViewDropdown::OpenList()
{
    if (_disabled)
        return;
    // The field may be destroyed or disabled while the list is open, so both are checked when the
    // choice arrives.
    const auto choose = [field = QPointer(this)](const QString& key) {
        if (field && !field->Disabled())
            field->Select(key);
    };
    PanelService::OpenPanel(PanelTypes::Dropdown, PanelDropdownProvider::Data{_type, _value, _options, choose});
}

} // namespace kestrova
