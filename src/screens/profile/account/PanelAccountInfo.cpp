/*
 * Shows the account record in an editable form, tracks which contacts are verified and sends the
 * edited form back to the server. The last record received stays in _data, while the widgets hold
 * the edits; comparing the two decides whether a contact still counts as verified. Loading and
 * showing can finish in either order, and whichever comes second fills the form. Verifying a
 * contact runs from a question through a code request to a code screen, whose callback saves the
 * whole form. After an accepted save the record is fetched again and becomes the new basis for
 * comparison.
 */
#include "screens/profile/account/PanelAccountInfo.h"

#include "core/TextChecks.h"
#include "foundation/language/Language.h"
#include "foundation/lookup/LookupLists.h"
#include "foundation/lookup/ServerFetchException.h"
#include "net/ServerFetchHelper.h"
#include "protocol/ErrorCodes.h"
#include "protocol/Refusals.h"
#include "screens/profile/account/PanelCalendar.h"
#include "screens/settings/linking/LinkAccount.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/AccountPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/AccountInfoService.h"
#include "user/state/SessionWeek.h"

namespace kestrova {

namespace {

// An absent id becomes an empty key, which the dropdowns here take as no choice. IdOf goes the
// other way.
QString IdText(const std::optional<Guid>& id)
{
    return id ? id->ToString() : QString();
}

std::optional<Guid> IdOf(const QString& key)
{
    if (key.isEmpty())
        return std::nullopt;
    // A key that does not parse also ends as no id, so callers test one optional for both cases.
    return Guid::Parse(key);
}

QString ShownCode(const QString& code)
{
    // A code of 49 is shown as +49, while an empty code stays empty rather than showing a lone
    // plus sign.
    return code.isEmpty() ? code : "+" + code;
}

// The address is fixed only when it is present, verified and belongs to one of these four
// registration types. An account registered by phone can still change a verified address.
bool LocksEmail(const ReceiveSendDataSetAccountInfo& data)
{
    using enum RegistrationTypes;
    const RegistrationTypes type = data.registrationType;
    return !Text(data.email).trimmed().isEmpty() && data.VerifiedEmail.value_or(false) &&
           (type == Apple || type == Google || type == Facebook || type == EmailPassword);
}

} // namespace

void PanelAccountInfo::Initialize()
{
    InnerPanel::Initialize();
    using enum PanelDropdownType;
    for (const auto& [dropdown, type, label] :
         {std::tuple(dropdownGender, Gender, "TXT_PANEL_ACCOUNT_INFO_GENDER"),
          std::tuple(dropdownCountryForPhone, Country, "TXT_PANEL_ACCOUNT_INFO_PHONE_COUNTRY"),
          std::tuple(dropdownCountry, Country, "TXT_PANEL_ACCOUNT_INFO_COUNTRY"),
          std::tuple(dropdownCity, Cityselect, "TXT_PANEL_ACCOUNT_INFO_CITY"),
          std::tuple(dropdownTeamSelect, Teamselect, "TXT_PANEL_ACCOUNT_INFO_CLUB"),
          std::tuple(dropdownCarBrand, Carselect, "TXT_PANEL_ACCOUNT_INFO_CAR_BRAND")}) {
        dropdown->SetType(type);
        dropdown->SetTxtLabel(Language::GetValue(label));
    }
    // The task is not awaited here, so the panel can be shown before the account has arrived.
    Start();
}

Task<> PanelAccountInfo::Start()
{
    _data = co_await AccountInfoService::Instance()->GetAccountInfo();
    // Set only after _data holds the record, because OnShown takes this flag as leave to draw
    // _data.
    _loaded = true;
    // The lists load on their own, and none is awaited, so a selection can be made before its
    // options are there. An account without a country passes an empty Guid, on which FillCities
    // returns at once.
    FillCountries();
    FillGenders();
    FillCities(_data.countryId.value_or(Guid()));
    FillClubs();
    // If the panel is already visible, OnShown ran too early and drew nothing, so the form is
    // filled here. Otherwise OnShown does it later.
    if (isVisible())
        OnGetAccountInfoResponse(_data);
}

void PanelAccountInfo::Registration()
{
    InnerPanel::Registration();
    btnBackToPanelProfile->Clicked.Subscribe(this, &PanelAccountInfo::DeActivate);
    for (InputField* name : {iFName, iFLastName}) {
        name->EditEnded.Subscribe(this, [name](const QString& text) {
            // A name of nothing but spaces is emptied; any other text is left exactly as typed,
            // outer spaces included.
            if (text.trimmed().isEmpty())
                name->SetText(QString());
        });
    }
    // Typing hides the verification marks at once. When editing ends with an empty field, the
    // handler below brings the stored address and its marks back.
    iFeMail->Changed.Subscribe(this, [this](const QString&) { OnContactChanged(btnMailVerify, btnMailText); });
    iFPhoneNumber->Changed.Subscribe(this,
                                     [this](const QString&) { OnContactChanged(btnPhoneNumberVerify, btnGSMText); });
    iFeMail->EditEnded.Subscribe(this, [this](const QString&) {
        OnContactEditEnded(iFeMail, _data.email, _data.VerifiedEmail, btnMailVerify, btnMailText, true);
    });
    iFPhoneNumber->EditEnded.Subscribe(this, [this](const QString&) {
        OnContactEditEnded(iFPhoneNumber, _data.phone, _data.VerifiedPhoneNumber, btnPhoneNumberVerify, btnGSMText,
                           false);
    });
    btnCalendar->Clicked.Subscribe(this, &PanelAccountInfo::OnBtnCalendarClicked);
    toggleDoyouHaveCarYes->ValueChanged.Subscribe(this, &PanelAccountInfo::OnCarToggled);
    btnAccountUpdate->Clicked.Subscribe(this, &PanelAccountInfo::OnBtnSetAccountUpdateClicked);
    dropdownCountry->Selected.Subscribe(this, &PanelAccountInfo::OnCountrySelected);
    dropdownCountryForPhone->Selected.Subscribe(this, &PanelAccountInfo::OnCountryForPhoneSelected);
    for (Button* button : {btnPhoneNumberVerify, btnGSMText})
        button->Clicked.Subscribe(this, &PanelAccountInfo::OnBtnPhoneNumberVerifyClicked);
    for (Button* button : {btnMailVerify, btnMailText})
        button->Clicked.Subscribe(this, &PanelAccountInfo::OnBtnMailVerifyClicked);
}

void PanelAccountInfo::OnShown()
{
    InnerPanel::OnShown();
    if (_loaded)
        OnGetAccountInfoResponse(_data);
}

void PanelAccountInfo::SetBirthDate(std::optional<DateTime> date)
{
    _birthDate = date;
    if (date)
        iFDateOfBirth->SetText(date->ToQDateTime().toString("dd.MM.yyyy"));
}

// Runs after loading, on each showing once loaded, and after a save, so it overwrites unsaved
// edits. The order matters where a widget's event leads back into this class: the marks follow the
// texts, the city follows the country, and the phone lock comes last.
void PanelAccountInfo::OnGetAccountInfoResponse(const ReceiveSendDataSetAccountInfo& data)
{
    iFName->SetText(Text(data.firstName));
    iFLastName->SetText(Text(data.lastName));
    if (data.birthDate)
        SetBirthDate(data.birthDate);
    // The key is the id as decimal text, the same form that FillGenders uses for its options.
    dropdownGender->Select(data.genderId ? QString::number(*data.genderId) : QString());
    iFeMail->SetText(Text(data.email));
    iFeMail->SetInteractable(!LocksEmail(data));
    iFPhoneNumber->SetText(Text(data.phone));
    dropdownCountry->Select(IdText(data.countryId));
    // Must follow the country: OnCountrySelected clears the city, so the stored city would be lost
    // if it were selected first.
    dropdownCity->Select(IdText(data.cityId));
    iFAddress->SetText(Text(data.addressDetails));
    dropdownTeamSelect->Select(IdText(data.supportedTeamId));
    dropdownCarBrand->Select(IdText(data.carBrandId));
    dropdownCarBrand->SetActive(data.hasACar);
    dropdownCountryForPhone->Select(IdText(data.countryIdForPhone));
    toggleDoyouHaveCarYes->SetIsOn(data.hasACar);
    verifiedMail = data.VerifiedEmail.value_or(false);
    verifiedPhoneumber = data.VerifiedPhoneNumber.value_or(false);
    dropdownCity->SetActive(data.countryId.has_value());
    txtPhoneCode->SetText(data.countryIdForPhone ? ShownCode(PhoneCodeOf(IdText(data.countryIdForPhone))) : "-");
    // ShowMark writes the state field through a reference and emits nothing, so the change signals
    // are emitted by hand below.
    ShowMark(!Text(data.email).isEmpty(), data.VerifiedEmail, btnMailVerify, btnMailText, _mailMarkVerified);
    ShowMark(!Text(data.phone).isEmpty(), data.VerifiedPhoneNumber, btnPhoneNumberVerify, btnGSMText,
             _phoneMarkVerified);
    emit mailMarkVerifiedChanged();
    emit phoneMarkVerifiedChanged();
    // A number that the account was registered with cannot be edited. This stays at the end
    // because OnCountryForPhoneSelected makes the number field editable again.
    if (data.registrationType == RegistrationTypes::Phone) {
        iFPhoneNumber->SetInteractable(false);
        dropdownCountryForPhone->SetDisabled(true);
    }
}

// An absent flag leaves the mark as it was.
void PanelAccountInfo::ShowMark(bool hasValue, std::optional<bool> verified, Button* mark, Button* text,
                                bool& markVerified)
{
    // Without an address or number there is nothing to verify, so both buttons go and markVerified
    // keeps its value.
    if (!hasValue) {
        mark->SetActive(false);
        text->SetActive(false);
        return;
    }
    if (!verified)
        return;
    // A verified contact shows the mark alone and it cannot be pressed. An unverified one shows
    // mark and text, and either starts the verification.
    markVerified = *verified;
    mark->SetActive(true);
    text->SetActive(!*verified);
    mark->SetInteractable(!*verified);
    text->SetInteractable(!*verified);
}

Task<> PanelAccountInfo::FillCountries()
{
    const std::vector<ReceiveDataCountry> countries = co_await CountryHelper::Get();
    // PhoneCodeOf searches this copy, so until it is filled no country has a dialling code.
    _countryDataList = countries;
    DropdownOptions names;
    DropdownOptions withCodes;
    for (const ReceiveDataCountry& country : countries) {
        // The server names a country by a key of the texts.
        const QString name = Language::GetValue(Text(country.name));
        names[country.id.ToString()] = name;
        // Germany with the code 49 is listed as "Germany (+49)". Both dropdowns share the same id
        // keys.
        withCodes[country.id.ToString()] = name + " (+" + Text(country.phoneCode) + ")";
    }
    dropdownCountry->SetOptions(names);
    dropdownCountryForPhone->SetOptions(withCodes);
}

Task<> PanelAccountInfo::FillGenders()
{
    DropdownOptions options;
    // The server's name for a gender is appended to the text key, so each gender it sends needs a
    // text under that exact name.
    for (const ReceiveDataGender& gender : co_await GenderHelper::Get())
        options[QString::number(gender.id)] =
            Language::GetValue("TXT_PANEL_ACCOUNT_INFO_CONTENT_GENDER_" + Text(gender.name));
    dropdownGender->SetOptions(options);
}

Task<> PanelAccountInfo::FillCities(Guid countryId)
{
    if (countryId.IsEmpty())
        co_return;
    const CitiesByCountry cities = co_await CityHelper::Get();
    const auto found = cities.Find(countryId);
    if (!found)
        co_return;
    DropdownOptions options;
    for (const ReceiveDataCity& city : *found)
        options[IdText(city.id)] = Text(city.name);
    dropdownCity->SetOptions(options);
    // The city may have been selected before its list arrived, so the value it holds is selected
    // again against the new options.
    dropdownCity->Select(dropdownCity->Value());
}

Task<> PanelAccountInfo::FillClubs()
{
    DropdownOptions options;
    for (const ReceiveDataSupportableTeam& club : co_await SupportableTeamHelper::Get())
        options[IdText(club.id)] = Text(club.name);
    dropdownTeamSelect->SetOptions(options);
}

Task<> PanelAccountInfo::FillCarBrands()
{
    DropdownOptions options;
    for (const ReceiveDataCarBrand& brand : co_await CarBrandsHelper::Get())
        options[IdText(brand.id)] = Text(brand.name);
    dropdownCarBrand->SetOptions(options);
    // After a switch to having a car, the dropdown is activated once the brands are in. The value
    // is then selected again, as a stored brand may have been set before the list came.
    dropdownCarBrand->SetActive(true);
    dropdownCarBrand->Select(dropdownCarBrand->Value());
}

void PanelAccountInfo::OnCountrySelected(const QString& id)
{
    // The chosen city belongs to the previous country, so it is dropped before the new list is
    // asked for.
    dropdownCity->Select(QString());
    if (id.isEmpty()) {
        dropdownCity->SetOptions({});
        dropdownCity->SetActive(false);
        return;
    }
    if (const auto country = IdOf(id))
        FillCities(*country);
    dropdownCity->SetActive(true);
}

void PanelAccountInfo::OnCountryForPhoneSelected(const QString& id)
{
    // Choosing a country opens the number field, which is why the lock for phone registrations is
    // set after the dropdown is filled.
    iFPhoneNumber->SetInteractable(true);
    const QString code = PhoneCodeOf(id);
    txtPhoneCode->SetText(code.isEmpty() ? "-" : ShownCode(code));
}

QString PanelAccountInfo::PhoneCodeOf(const QString& countryId) const
{
    // Gives an empty text for an unknown id, an empty id, or a list that has not arrived yet;
    // callers choose what to show then.
    for (const ReceiveDataCountry& country : _countryDataList) {
        if (country.id.ToString() == countryId)
            return Text(country.phoneCode);
    }
    return {};
}

void PanelAccountInfo::OnCarToggled(bool on)
{
    if (on) {
        FillCarBrands();
    } else {
        dropdownCarBrand->SetActive(false);
        // Without this, BuildRecord would still read a brand for a user who has just said there is
        // no car.
        dropdownCarBrand->Select(QString());
    }
    // This is the one place that writes _hasACar, so the saved value is the last one the toggle
    // reported.
    _hasACar = on;
}

void PanelAccountInfo::OnContactChanged(Button* mark, Button* text)
{
    // Only the buttons change here. The verified flags stay, and BuildRecord settles them by
    // comparing the field with _data.
    mark->SetActive(false);
    text->SetActive(false);
}

// Leaving the field empty brings the stored value back, with its mark.
void PanelAccountInfo::OnContactEditEnded(InputField* field, const OptionalText& stored, std::optional<bool> verified,
                                          Button* mark, Button* text, bool isMail)
{
    // A typed value stays, without marks, until it is saved. With nothing stored there is nothing
    // to bring back.
    if (!field->Text().isEmpty() || Text(stored).isEmpty())
        return;
    // The text goes in first, since a change event from it would hide the marks that are set next.
    field->SetText(Text(stored));
    const bool isVerified = verified.value_or(false);
    mark->SetActive(true);
    mark->SetInteractable(!isVerified);
    text->SetActive(!isVerified);
    text->SetInteractable(!isVerified);
    if (isMail)
        SetMailMarkVerified(isVerified);
    else
        SetPhoneMarkVerified(isVerified);
}

void PanelAccountInfo::OnBtnCalendarClicked()
{
    auto* calendar = PanelService::CreatePanel<PanelCalendar>(this);
    if (!calendar)
        return;
    calendar->Init(PanelCalendar::Data{_birthDate});
    // The date changes only when the calendar raises Selected on OK, so cancelling keeps the
    // earlier one.
    calendar->Selected.Subscribe(this, [this](DateTime date) { SetBirthDate(date); });
}

Task<> PanelAccountInfo::OnBtnMailVerifyClicked()
{
    if (verifiedMail)
        co_return;
    if (!co_await Dialogs::Ask(DialogYesNoType::VerifyAccountInfo, {},
                               Language::GetValue("TXT_ACCOUNT_EMAIL_DIALOG_DESC")))
        co_return;
    // The request carries no address. Typing hides the buttons that lead here, so an edited
    // address has to be saved before a code is asked for.
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::SendEmailOtp>();
    co_await OnOtpSent(answer.data, answer.error, true);
}

Task<> PanelAccountInfo::OnBtnPhoneNumberVerifyClicked()
{
    if (verifiedPhoneumber)
        co_return;
    if (!co_await Dialogs::Ask(DialogYesNoType::VerifyAccountInfo, {},
                               Language::GetValue("TXT_ACCOUNT_GSM_DIALOG_DESC")))
        co_return;
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::SendGsmOtp>();
    co_await OnOtpSent(answer.data, answer.error, false);
}

// A refused code is said, and no code screen opens for it.
Task<> PanelAccountInfo::OnOtpSent(bool sent, ErrorByte error, bool isMail)
{
    // A refusal is tested before the error byte, so it gets the general refusal dialog and not a
    // text from the linking errors.
    if (SaysNo(sent, error)) {
        Dialogs::ShowRefusal();
        co_return;
    }
    if (error) {
        Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                      LinkAccount::ErrorText(static_cast<LinkGuestAccountErrorCodes>(*error)));
        co_return;
    }
    // A code screen still open takes the new code itself.
    if (_codeScreen || PanelService::IsOpening(PanelTypes::GsmVerifiedOtp))
        co_return;
    // The code screen calls back once the contact is verified, and the form saves it at once.
    const QPointer<PanelAccountInfo> form = this;
    // The code screen may outlive the form. The QPointer turns null when the form is destroyed,
    // and a late answer is then ignored.
    const auto verified = [form, isMail](bool yes) {
        if (form && yes)
            form->OnContactVerified(isMail);
    };
    // One callback serves both contacts because it carries isMail. A missing or unreadable phone
    // country is passed as an empty Guid.
    const QPointer<MyUI> screen = co_await PanelService::OpenPanel(
        PanelTypes::GsmVerifiedOtp,
        PanelGsmVerifiedOtpProvider::Data{.type = isMail ? OtpType::OtpMail : OtpType::OtpGsm,
                                          .countryId = Guid::Parse(dropdownCountryForPhone->Value()).value_or(Guid()),
                                          .countryCode = PhoneCodeOf(dropdownCountryForPhone->Value()),
                                          .phoneNo = iFPhoneNumber->Text(),
                                          .mail = iFeMail->Text().trimmed(),
                                          .onPhoneVerified = verified,
                                          .onMailVerified = verified});
    // The QPointer clears itself when the screen is destroyed, so the next request can open a new
    // one.
    _codeScreen = screen.data();
}

void PanelAccountInfo::OnContactVerified(bool isMail)
{
    if (isMail) {
        verifiedMail = true;
        ShowMark(true, true, btnMailVerify, btnMailText, _mailMarkVerified);
        emit mailMarkVerifiedChanged();
    } else {
        verifiedPhoneumber = true;
        ShowMark(true, true, btnPhoneNumberVerify, btnGSMText, _phoneMarkVerified);
        emit phoneMarkVerifiedChanged();
    }
    // The flags are set before this call because BuildRecord reads them. The save takes in all
    // other edits on the form too, and it stops with a warning if the e-mail field is empty.
    OnBtnSetAccountUpdateClicked();
}

ReceiveSendDataSetAccountInfo PanelAccountInfo::BuildRecord() const
{
    ReceiveSendDataSetAccountInfo record = ReceiveSendDataSetAccountInfo::FromForm({
        .firstName = iFName->Text(),
        .lastName = iFLastName->Text(),
        .genderId = dropdownGender->Value(),
        .email = iFeMail->Text().trimmed(),
        .countryIdForPhone = dropdownCountryForPhone->Value(),
        .phone = iFPhoneNumber->Text(),
        .countryId = dropdownCountry->Value(),
        .cityId = dropdownCity->Value(),
        .addressDetails = iFAddress->Text(),
        .supportedTeamId = dropdownTeamSelect->Value(),
        .hasACar = _hasACar,
        .carBrandId = dropdownCarBrand->Value(),
        .birthDate = _birthDate,
        .VerifiedPhoneNumber = verifiedPhoneumber,
        .VerifiedEmail = verifiedMail,
    });
    // A changed address or number is not the one that was verified.
    if (record.email != _data.email)
        record.VerifiedEmail = false;
    // The country is part of the number: the same digits under another country count as a new,
    // unverified number.
    if (record.phone != _data.phone || record.countryIdForPhone != _data.countryIdForPhone)
        record.VerifiedPhoneNumber = false;
    return record;
}

Task<> PanelAccountInfo::OnBtnSetAccountUpdateClicked()
{
    // Both checks come before anything is sent, so a save needs an e-mail even if only the phone
    // or a name changed.
    const QString email = iFeMail->Text();
    if (email.isEmpty()) {
        Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                      Language::GetValue("TXT_DIALOG_EMAIL_ADDRESS_FOR_UPDATE"));
        co_return;
    }
    if (!CheckAsEmail(email)) {
        Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                      Language::GetValue("TXT_PANEL_ENTER_EMAIL_CORRECTLY"));
        co_return;
    }
    // Covers the save and the fetch after it, so the error dialog can also follow the success
    // message if that fetch throws.
    try {
        AccountInfoService& service = *AccountInfoService::Instance();
        const DataProfileUpdate answer = co_await service.SendAccountInfo(BuildRecord());
        // The form keeps what was typed, for another try.
        if (!answer.UpdatedProfile) {
            Dialogs::ShowRefusal();
            co_return;
        }
        // The gift text needs all three: a season still running, at least one verified contact,
        // and the server's word that a gift was given.
        const bool gift = !SessionWeek::Instance()->IsSeasonFinished() && (verifiedPhoneumber || verifiedMail) &&
                          answer.ProfileUpdateGift;
        Dialogs::Show(
            DialogOkayType::Default, Language::GetValue("TXT_DIALOG_SUCCESSFUL_TITLE"),
            Language::GetValue(gift ? "TXT_PROFILE_GIFT_ADDED_BUDGET" : "TXT_DIALOG_INFORMATION_UPDATED_SUCCESSFULLY"));
        // Later edits are compared with this record, so it has to be what the server now holds and
        // not what was sent.
        _data = co_await service.FetchAccountInfo();
        OnGetAccountInfoResponse(_data);
    } catch (const AccountInfoServiceException& error) {
        OpenErrorDialog(error.errorCode);
    }
}

// Its OK closes it, as its close button does; the form keeps what was typed.
void PanelAccountInfo::OpenErrorDialog(SetAccountInfoErrorCodes code)
{
    // The text is found by the name of the enum value, so renaming a value changes which text is
    // looked up.
    Dialogs::Show(DialogOkayType::WrongPassword, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                  Dialogs::RefusalText(EnumName(code)));
}

} // namespace kestrova
