/*
 * Picks the entry in the player's language and joins its title, description and end date into one
 * rich text.
 */
#include "ui/dialogs/info/DialogMaintenance.h"

#include "foundation/language/Language.h"
#include <QDateTime>

namespace kestrova {

void DialogMaintenance::SetEntries(const std::vector<Maintenance>& entries)
{
    const auto entryIn = [&](AvailableLanguages language) {
        const auto found = std::ranges::find(entries, language, &Maintenance::languages);
        return found == entries.end() ? nullptr : &*found;
    };
    const Maintenance* turkish = entryIn(AvailableLanguages::Turkish);
    const Maintenance* english = entryIn(AvailableLanguages::English);
    // The date comes from the English entry if there is one, whichever language is shown.
    const Maintenance* dated = english ? english : turkish;
    const QString date = dated ? dated->EndDate.ToQDateTime().toLocalTime().toString("dd.MM.yyyy HH:mm") : QString();

    // Every language but English gets the Turkish entry and wording.
    const bool inEnglish = Language::CurrentLanguages() == AvailableLanguages::English;
    const Maintenance* own = inEnglish ? english : turkish;
    // Without an entry in that language the title and description stay empty, though the other
    // entry's date may still appear.
    const Maintenance shown = own ? *own : Maintenance();
    SetMainText(Format("<b><size=28>{0}</size></b>\n\n<size=12>{1}</size>\n\n", shown.Title, shown.Description) +
                Format(inEnglish ? "Planned end date: {0}\n\n" : "Planlanan bitiş tarihi: {0}\n", date));
}

} // namespace kestrova
