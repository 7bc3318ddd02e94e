#pragma once

#include "core/Guid.h"
#include "ui/panels/headers/HeaderView.h"
#include "ui/widgets/dropdown/ViewDropdown.h"

namespace kestrova {

/// A header bar with a dropdown. While it is shown it reports every choice, the one that Init() makes included.
class SelectionHeaderView : public HeaderView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(ViewDropdown, viewDropdown)

public:
    ViewDropdown* Dropdown() const { return viewDropdown; }

    /// Sets the buttons and the dropdown up, and from then on gives `chosen` every id chosen that OnIdSelected() does
    /// not take itself. `title` is a language key; an empty one leaves the template's.
    void InitSelection(const HeaderViewData& buttons, PanelDropdownType type, DropdownOptions options,
                       const QString& selected, const QString& title, std::function<void(const Guid&)> chosen);

protected:
    void OnShown() override;
    void OnHidden() override;

    /// `title` is a language key; an empty one leaves the template's.
    void InitDropdown(PanelDropdownType type, DropdownOptions options, const QString& selected, const QString& title);
    virtual void OnIdSelected(const Guid& id);
    virtual void OnInvalidKey(const QString& key);

    /// Makes `action` the only handler of `event`.
    template <class... Args, class Action>
    void ReplaceHandler(Event<Args...>& event, const Action& action)
    {
        event.Clear();
        if (action)
            event.Subscribe(this, action);
    }

private:
    std::function<void(const Guid&)> _chosen;
};

} // namespace kestrova
