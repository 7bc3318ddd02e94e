#include "ui/dialogs/info/DialogMaintenance.h"

#include "foundation/language/Language.h"
#include "ui/kit/Theme.h"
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
    const Maintenance* dated = english ? english : turkish;
    const QString date = dated ? dated->EndDate.ToQDateTime().toLocalTime().toString("dd.MM.yyyy HH:mm") : QString();

    const bool inEnglish = Language::CurrentLanguages() == AvailableLanguages::English;
    const Maintenance* own = inEnglish ? english : turkish;
    const Maintenance shown = own ? *own : Maintenance();
    // The title and the message at the kit's sizes, so that neither falls below its smallest type.
    SetMainText(Format("<b><size={2}>{0}</size></b>\n\n<size={3}>{1}</size>\n\n", shown.Title, shown.Description,
                       Theme::HeadingSize, Theme::BodySize) +
                Format(inEnglish ? "Planned end date: {0}\n\n" : "Planlanan bitiş tarihi: {0}\n", date));
}

} // namespace kestrova
