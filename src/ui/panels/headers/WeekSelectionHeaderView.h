#pragma once

#include "protocol/records/SeasonRecords.h"
#include "ui/panels/headers/SelectionHeaderView.h"

namespace kestrova {

/// A header bar that chooses a week of either league, or no week for the whole season.
class WeekSelectionHeaderView : public SelectionHeaderView
{
    Q_OBJECT
    QML_ELEMENT

public:
    struct Data
    {
        /// A language key.
        QString title{};
        std::vector<ReceiveDataWeek> weeks{};
        /// Adds an entry for the whole season, whose key is the empty id.
        bool hasGeneralWeek = false;
        /// The id of the entry chosen at first, as text.
        QString selectedOption{};
        PanelDropdownType type{};
        std::function<void(const std::optional<ReceiveDataWeek>&)> selectedWeekChangedAction{};
        HeaderViewData buttons{};
    };

    void Init(const Data& data);

    const std::optional<ReceiveDataWeek>& SelectedWeek() const { return _selectedWeek; }
    /// Reports `week` like a choice of the player's; the dropdown stays as it is.
    void SetSelectedWeek(std::optional<ReceiveDataWeek> week);

    Event<std::optional<ReceiveDataWeek>> SelectedWeekChanged;
    /// Raised whenever the bar is shown.
    Event<> OnPanelActivated;

protected:
    void OnIdSelected(const Guid& id) override;
    void OnInvalidKey(const QString& key) override;
    void OnShown() override;

private:
    std::optional<ReceiveDataWeek> _selectedWeek;
};

/// A screen that derives from this gets such a bar when it is opened.
class IWeekSelectionHeader : public IHeaderHolder<WeekSelectionHeaderView>
{
public:
    virtual WeekSelectionHeaderView::Data WeekHeaderData() = 0;
    WeekSelectionHeaderView* WeekHeader() const { return HeaderViewInstance(); }
};

} // namespace kestrova
