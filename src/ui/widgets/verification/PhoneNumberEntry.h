#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/LookupRecords.h"
#include "ui/widgets/dropdown/ViewDropdown.h"

namespace kestrova {

struct PhoneNumber
{
    Guid countryId{};
    /// Digits without the plus sign; empty if the country has none.
    QString phoneCode{};
    QString number{};
};

/// A country and a phone number within it. It fetches the countries itself and starts with Turkey.
class PhoneNumberEntry : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(ViewDropdown, dropdownCountryForPhone)
    FIELD(Label, txtCountryAreaCode)
    FIELD(InputField, iFgsmNo)

public:
    PhoneNumber Value() const;
    /// Whether a country is chosen and the number has ten digits or more, not all of them zero.
    bool IsValid() const;
    /// Empties the number, which is then judged again.
    void Clear() { iFgsmNo->SetText({}); }

    /// After each change of the country or the number, and the end of its editing, with IsValid().
    Event<bool> Judged;
    /// The enter key.
    Event<> Submitted;

protected:
    void Registration() override;

private:
    void OnCountries(const OptionalList<ReceiveDataCountry>& countries, std::optional<std::uint8_t> error);
    void OnCountrySelected();
    void OnNumberChanged(const QString& text);
    void Judge() { Judged.Raise(IsValid()); }

    std::vector<ReceiveDataCountry> _countryDataList;
};

} // namespace kestrova
