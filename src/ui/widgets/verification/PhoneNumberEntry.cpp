/*
 * Gathers a country and a phone number into one value. Registration() subscribes to both inputs,
 * then asks the server for the countries; the answer fills the dropdown and selects a default. A
 * chosen country sets the code shown and the longest number allowed, and edits of the number go
 * through OnNumberChanged() to Judge().
 */
#include "ui/widgets/verification/PhoneNumberEntry.h"

#include "foundation/language/Language.h"
#include "net/ServerManager.h"

#include <QRegularExpression>

namespace kestrova {

namespace {

constexpr auto TurkishPhoneCode = "90";
constexpr int TurkishNumberLength = 10;
constexpr int LongestNumber = 11;

} // namespace

PhoneNumber PhoneNumberEntry::Value() const
{
    // A value that does not parse becomes a default id, and an id that is not in the list gives an
    // empty phone code.
    const Guid id = Guid::Parse(dropdownCountryForPhone->Value()).value_or(Guid());
    const auto country = std::ranges::find(_countryDataList, id, &ReceiveDataCountry::id);
    return {id, country == _countryDataList.end() ? QString() : Text(country->phoneCode), iFgsmNo->Text()};
}

bool PhoneNumberEntry::IsValid() const
{
    // Ten digits or more, not all zeros: 1234567890 passes, 0000000000 and 123456789 do not. The
    // upper bound is the field's own maximum length.
    static const QRegularExpression number("^(?!0+$)[0-9]{10,}$");
    return !dropdownCountryForPhone->Value().isEmpty() && number.match(iFgsmNo->Text()).hasMatch();
}

void PhoneNumberEntry::Registration()
{
    MyUI::Registration();
    dropdownCountryForPhone->SetType(PanelDropdownType::Country);
    dropdownCountryForPhone->Selected.Subscribe(this, &PhoneNumberEntry::OnCountrySelected);
    dropdownCountryForPhone->Select({});
    iFgsmNo->Changed.Subscribe(this, &PhoneNumberEntry::OnNumberChanged);
    iFgsmNo->EditEnded.Subscribe(this, &PhoneNumberEntry::Judge);
    iFgsmNo->Submitted.Subscribe(this, [this] { Submitted.Raise(); });

    // The handler stands before the request goes out, so the answer finds it.
    ServerManager::Instance()->RegisterHandler<Opcodes::GetCountryList>(this, &PhoneNumberEntry::OnCountries);
    ServerManager::Instance()->Send<Opcodes::GetCountryList>();
}

// A Turkish number is asked for without its leading 0. One typed anyway is dropped at once, so that it takes none of
// the ten places and the last digit still fits.
void PhoneNumberEntry::OnNumberChanged(const QString& text)
{
    if (Value().phoneCode == TurkishPhoneCode && text.startsWith('0')) {
        qsizetype zeros = 0;
        while (zeros < text.size() && text.at(zeros) == '0')
            ++zeros;
        // "0051" becomes "51" and "000" becomes empty. Judge() is left to the change that this
        // call sets off.
        return iFgsmNo->SetText(text.mid(zeros));
    }
    Judge();
}

void PhoneNumberEntry::OnCountries(const OptionalList<ReceiveDataCountry>& countries, ErrorByte error)
{
    // On an error or an empty list the earlier countries and options stay.
    if (error || Items(countries).empty())
        return;
    // Stored before the dropdown changes, as OnCountrySelected() looks the phone code up here
    // through Value().
    _countryDataList = *countries;

    DropdownOptions options;
    QString preselected;
    for (const ReceiveDataCountry& country : _countryDataList) {
        const QString id = country.id.ToString();
        options[id] = Format("{0} (+{1})", Language::GetValue(Text(country.name)), Text(country.phoneCode));
        // The first match in the server's order wins; without one nothing is preselected.
        if (preselected.isEmpty() && Text(country.phoneCode) == TurkishPhoneCode)
            preselected = id;
    }
    dropdownCountryForPhone->SetOptions(options);
    dropdownCountryForPhone->Select(preselected);
}

void PhoneNumberEntry::OnCountrySelected()
{
    const QString phoneCode = Value().phoneCode;
    txtCountryAreaCode->SetText(phoneCode.isEmpty() ? "-" : "+" + phoneCode);
    if (!dropdownCountryForPhone->Value().isEmpty()) {
        // The digits typed for the previous country go without a notification, since Judge() runs
        // once below anyway.
        iFgsmNo->SetTextWithoutNotify({});
        iFgsmNo->SetMaxLength(phoneCode == TurkishPhoneCode ? TurkishNumberLength : LongestNumber);
    }
    Judge();
}

} // namespace kestrova
