/*
 * Connects a dropdown to the header kinds built on it. A chosen key arrives as text: one that
 * parses as an id goes to OnIdSelected(), another to OnInvalidKey(), and a kind may override both.
 * The subscription lasts from OnShown() to OnHidden(), so a hidden bar passes no choice on.
 */
#include "ui/panels/headers/SelectionHeaderView.h"

#include "core/Log.h"
#include "foundation/language/Language.h"

namespace kestrova {

void SelectionHeaderView::OnShown()
{
    HeaderView::OnShown();
    viewDropdown->Selected.Subscribe(this, [this](const QString& key) {
        if (const std::optional<Guid> id = Guid::Parse(key))
            OnIdSelected(*id);
        else
            OnInvalidKey(key);
    });
}

void SelectionHeaderView::OnHidden()
{
    HeaderView::OnHidden();
    viewDropdown->Selected.Unsubscribe(this);
}

void SelectionHeaderView::InitDropdown(PanelDropdownType type, DropdownOptions options, const QString& selected,
                                       const QString& title)
{
    viewDropdown->SetType(type);
    viewDropdown->SetOptions(std::move(options));
    // Follows SetOptions() so that the key is looked for in the new list.
    viewDropdown->Select(selected);
    if (!title.isEmpty())
        viewDropdown->SetTxtLabel(Language::GetValue(title));
}

void SelectionHeaderView::InitSelection(const HeaderViewData& buttons, PanelDropdownType type, DropdownOptions options,
                                        const QString& selected, const QString& title,
                                        std::function<void(const Guid&)> chosen)
{
    InitButtons(buttons);
    // Stored before InitDropdown(), whose Select() can already report a choice; in the other order
    // that choice would go to the previous handler or to none.
    _chosen = std::move(chosen);
    InitDropdown(type, std::move(options), selected, title);
}

void SelectionHeaderView::OnIdSelected(const Guid& id)
{
    if (_chosen)
        _chosen(id);
}

void SelectionHeaderView::OnInvalidKey(const QString& key)
{
    Log::Error("{0}: {1} is no id", metaObject()->className(), key);
}

} // namespace kestrova
