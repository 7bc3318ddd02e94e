/*
 * Lists a dropdown's options as rows, narrowed by a search field for some types, and reports the
 * chosen key. SetOptions() picks the title and starts Render(), which a change of the search text
 * starts again. Render() clears the list and adds the matching rows one by one over time. A tapped
 * row goes through Choose(), which raises Selected and then closes the sheet by way of
 * DeActivate().
 */
#include "ui/widgets/dropdown/PanelDropdown.h"

#include <algorithm>

#include "core/Culture.h"
#include "core/FrameLoop.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/views/Factory.h"
#include "ui/widgets/dropdown/ViewDropdown.h"
#include "ui/widgets/dropdown/ViewDropdownOption.h"

namespace kestrova {

namespace {

// At this pace a list of 100 rows takes about a second to fill.
constexpr Seconds DropdownRowInterval = 10ms;

struct DropdownLook
{
    const char* titleKey;
    bool searchable = false;
};

// The title and the search field both follow from the type. A type without a case gets the general
// title and no search.
DropdownLook DropdownLookOf(PanelDropdownType type)
{
    using enum PanelDropdownType;
    switch (type) {
    // The one-on-one tournament and the match centre list weeks under this type, the fan league its header's.
    case Tournament:
    case Createteamchooseweek:
    case Footballerseer:
    case Fanleague:
    case WomanSeerWeekSelected:
        return {"TXT_DROPDOWN_TITLE_WEEK"};
    case Createteamtactics:
        return {"TXT_DROPDOWN_TITLE_FORMATION"};
    case Filterplayervalue:
        return {"TXT_DROPDOWN_TITLE_PRICE"};
    case Gender:
        return {"TXT_DROPDOWN_TITLE_GENDER"};
    case Country:
        return {"TXT_DROPDOWN_TITLE_COUNTRY", true};
    case Carselect:
        return {"TXT_DROPDOWN_TITLE_CAR", true};
    case Cityselect:
        return {"TXT_DROPDOWN_TITLE_CITY", true};
    case Teamselect:
    case Chooseteam:
        return {"TXT_DROPDOWN_TITLE_CLUB", true};
    case Choosecontactsubject:
    case Contactsubject:
        return {"TXT_DROPDOWN_TITLE_SUBJECT"};
    case Language:
        return {"TXT_DROPDOWN_TITLE_LANGUAGE"};
    case GeneralSeasonSelected:
        return {"TXT_DROPDOWN_TITLE_SEASON"};
    case ArenaSelection:
        return {"TXT_DROPDOWN_TITLE_ARENA"};
    default:
        return {"TXT_DROPDOWN_TITLE"};
    }
}

// Whether every option's key is the id of one of a kind of reference data.
template <typename Lookup>
bool AllOptions(const DropdownOptions& options, Lookup isOne)
{
    // The check for an empty list is needed because all_of is true when there is nothing to test,
    // and an empty week list would then be titled as seasons.
    return !options.empty() && std::ranges::all_of(options, [&isOne](const auto& option) {
        const std::optional<Guid> id = Guid::Parse(option.first);
        return id && isOne(*id);
    });
}

// Two screens list under a type other things than its name says: the rankings their seasons under the week
// chooser's, and the tournament its tournaments under the arena chooser's. Such a list is titled by what it holds.
const char* TitleKeyOf(PanelDropdownType type, const DropdownOptions& options)
{
    const EnvironmentVariable& reference = *EnvironmentVariable::Instance();
    const auto isSeason = [&reference](const Guid& id) { return reference.GetgeneralSeason(id).has_value(); };
    const auto isTournament = [&reference](const Guid& id) { return reference.GetTournament(id).has_value(); };
    const auto isArena = [&reference](const Guid& id) { return reference.GetArena(id).has_value(); };
    if (type == PanelDropdownType::Createteamchooseweek && AllOptions(options, isSeason))
        return "TXT_DROPDOWN_TITLE_SEASON";
    // Options whose ids are all arenas as well keep the arena title.
    if (type == PanelDropdownType::ArenaSelection && AllOptions(options, isTournament) && !AllOptions(options, isArena))
        return "TXT_DROPDOWN_TITLE_TOURNAMENT";
    return DropdownLookOf(type).titleKey;
}

} // namespace

void PanelDropdown::SetOptions(DropdownOptions options)
{
    _options = std::move(options);
    SetTitleKey(TitleKeyOf(Type(), _options));
    SetOptionCount(int(_options.size()));
    // Clearing the search text must not notify, or Changed would start a second Render() besides
    // the one below.
    iFFilter->SetTextWithoutNotify({});
    Render();
}

void PanelDropdown::DeActivate()
{
    // Runs twice in a normal close. The first call sets _closing and starts the slide, whose end
    // calls this again; the exchange then yields true and the base class closes the panel. A sheet
    // that is not visible has nothing to slide, so it closes on the first call.
    if (std::exchange(_closing, true) || !slide->isVisible()) {
        InnerPanel::DeActivate();
        return;
    }
    SetInputEnabled(false);
    slide->DeActivateAction([this] { DeActivate(); });
}

void PanelDropdown::Initialize()
{
    InnerPanel::Initialize();
    const DropdownLook look = DropdownLookOf(Type());
    SetTitleKey(look.titleKey);
    iFFilter->SetActive(look.searchable);
}

void PanelDropdown::Registration()
{
    InnerPanel::Registration();
    btnOuter->Clicked.Subscribe(this, &PanelDropdown::DeActivate);
    btnCancelSelection->Clicked.Subscribe(this, &PanelDropdown::DeActivate);
    iFFilter->Changed.Subscribe(this, &PanelDropdown::Render);
}

// Text and search words are folded the same way before they are compared. An empty search is
// contained in any text, so it keeps all the options.
DropdownOptions PanelDropdown::Filtered() const
{
    const QString wanted = Culture::Folded(iFFilter->Text());
    DropdownOptions shown;
    for (const auto& [key, text] : _options)
        if (Culture::Folded(text).contains(wanted))
            shown.AppendNew(key) = text;
    return shown;
}

Task<> PanelDropdown::Render()
{
    // Renewing the source ends an earlier run that is still waiting between rows; otherwise both
    // runs would add rows to the same list.
    const CancellationToken token = _rendering.Renew();
    // A copy, because the options may be replaced while this coroutine waits.
    const DropdownOptions shown = Filtered();
    for (QQuickItem* row : optionsContent->childItems())
        row->setVisible(false);
    DestroyChildren(optionsContent);
    scroll->SetScrollPosition(0);
    SetNothingShown(shown.empty());

    // Rows come by the clock, so a slow frame brings several.
    Seconds due = FrameLoop::Instance()->Time();
    // Each row is due 10 ms after the one before, whatever the time really spent. If the wait for
    // the row due at 10 ms ends at 35 ms, that row and those due at 20 and 30 ms are added at
    // once, and the next waits 5 ms.
    for (const auto& [key, text] : shown) {
        if (const Seconds wait = due - FrameLoop::Instance()->Time(); wait > 0s)
            co_await Delay(wait, token);
        AddRow(key, text);
        due += DropdownRowInterval;
    }
}

void PanelDropdown::AddRow(const QString& key, const QString& text)
{
    ViewDropdownOption& row = Require(Factory::GetObject<ViewDropdownOption>(optionsContent), "The option's row");
    row.Selected.Subscribe(this, &PanelDropdown::Choose);
    row.SetValue(key);
    row.SetText(ViewDropdown::TextOf(Type(), key, text));
    row.SetIsSelected(key == _value);
}

void PanelDropdown::Choose(const QString& key)
{
    if (!_options.Contains(key))
        return;
    // Raised before the sheet starts to close, so that the subscribers hear the choice while the
    // panel is still there.
    Selected.Raise(key);
    DeActivate();
}

} // namespace kestrova
