#pragma once

#include "ui/panels/headers/SelectionHeaderView.h"

namespace kestrova {

/// The typed half of a header bar that chooses one record of a kind, such as an arena or a season. A kind derives from
/// SelectionHeaderView and from this with its record, says how the options read and how a record is found by its id,
/// and has a template that assigns the SelectionHeaderView's fields. (The record type stays out of the QObject's line
/// of bases, which QML's tools cannot follow through a template.)
template <class Record>
class RecordSelection
{
public:
    struct Data
    {
        /// A language key; an empty one leaves the template's title.
        QString title{};
        std::vector<Record> records{};
        /// The id of the entry chosen at first, as text.
        QString selectedOption{};
        PanelDropdownType type{};
        std::function<void(const Record&)> selectedChangedAction{};
        HeaderViewData buttons{};
    };

    explicit RecordSelection(SelectionHeaderView& header) : _header(header) {}
    RecordSelection(const RecordSelection&) = delete;
    RecordSelection& operator=(const RecordSelection&) = delete;

    void Init(const Data& data)
    {
        SelectedChanged.Clear();
        if (data.selectedChangedAction)
            SelectedChanged.Subscribe(&_header, data.selectedChangedAction);
        _header.InitSelection(data.buttons, data.type, Options(data.records), data.selectedOption,
                              LabelsItsDropdown() ? data.title : QString(), [this](const Guid& id) {
                                  if (std::optional<Record> record = Find(id))
                                      SetSelected(*record);
                              });
    }

    const std::optional<Record>& Selected() const { return _selected; }
    /// Reports `record` like a choice of the player's; the dropdown stays as it is.
    void SetSelected(const Record& record)
    {
        _selected = record;
        SelectedChanged.Raise(record);
    }

    Event<Record> SelectedChanged;

protected:
    ~RecordSelection() = default;

    virtual DropdownOptions Options(std::vector<Record> records) const = 0;
    /// Whether the data's title becomes the dropdown's label.
    virtual bool LabelsItsDropdown() const { return true; }
    /// The record of that id among those that the reference data holds.
    virtual std::optional<Record> Find(const Guid& id) const = 0;

private:
    SelectionHeaderView& _header;
    std::optional<Record> _selected;
};

} // namespace kestrova
