#include "ui/widgets/dropdown/PanelDropdown.h"

#include "core/Culture.h"
#include "core/FrameLoop.h"
#include "foundation/views/Factory.h"
#include "ui/widgets/dropdown/ViewDropdown.h"
#include "ui/widgets/dropdown/ViewDropdownOption.h"

namespace kestrova {

namespace {

constexpr Seconds DropdownRowInterval = 10ms;

struct DropdownLook
{
    const char* titleKey;
    bool searchable = false;
};

DropdownLook DropdownLookOf(PanelDropdownType type)
{
    using enum PanelDropdownType;
    switch (type) {
    // The one-on-one tournament and the match centre list weeks under this type.
    case Tournament:
    case Createteamchooseweek:
    case Footballerseer:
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

} // namespace

void PanelDropdown::SetOptions(DropdownOptions options)
{
    _options = std::move(options);
    SetOptionCount(int(_options.size()));
    iFFilter->SetTextWithoutNotify({});
    Render();
}

void PanelDropdown::DeActivate()
{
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

DropdownOptions PanelDropdown::Filtered() const
{
    const QString wanted = Culture::ToLower(iFFilter->Text());
    DropdownOptions shown;
    for (const auto& [key, text] : _options)
        if (Culture::ToLower(text).contains(wanted))
            shown.AppendNew(key) = text;
    return shown;
}

Task<> PanelDropdown::Render()
{
    const CancellationToken token = _rendering.Renew();
    const DropdownOptions shown = Filtered();
    for (QQuickItem* row : optionsContent->childItems())
        row->setVisible(false);
    DestroyChildren(optionsContent);
    scroll->SetScrollPosition(0);
    SetNothingShown(shown.empty());

    // Rows come by the clock, so a slow frame brings several.
    Seconds due = FrameLoop::Instance()->Time();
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
    Selected.Raise(key);
    DeActivate();
}

} // namespace kestrova
