#pragma once

#include <any>
#include <memory>

namespace kestrova {

/// An open-data record: one of the plain structs of ui/panels/data.
template <class Record>
concept IPanelProviderData = std::is_class_v<Record> && std::is_aggregate_v<Record>;

/// The record that a panel was opened with, or none. Copies share it, so what a provider writes into it is still there
/// when the back stack opens the panel again.
class PanelData
{
public:
    PanelData() = default;

    template <IPanelProviderData Record>
    explicit PanelData(Record record) : _record(std::make_shared<std::any>(std::move(record)))
    {}

    explicit operator bool() const { return _record != nullptr; }

    /// Null unless the record is a `Record`.
    template <IPanelProviderData Record>
    std::shared_ptr<Record> As() const
    {
        Record* record = std::any_cast<Record>(_record.get());
        return record ? std::shared_ptr<Record>(_record, record) : nullptr;
    }

private:
    std::shared_ptr<std::any> _record;
};

} // namespace kestrova
