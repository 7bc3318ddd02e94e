#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/AccountRecords.h"
#include "protocol/records/LookupRecords.h"
#include "ui/panels/base/InnerPanel.h"
#include "ui/widgets/dropdown/ViewDropdown.h"

namespace kestrova {

/// The account form inside the own profile: names, birth date, gender, e-mail and phone with their verification,
/// where the user lives, the club and the car. The account and the lookup lists are cached before it opens.
class PanelAccountInfo : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnBackToPanelProfile)
    FIELD(InputField, iFName)
    FIELD(InputField, iFLastName)
    FIELD(InputField, iFDateOfBirth)
    FIELD(Button, btnCalendar)
    FIELD(ViewDropdown, dropdownGender)
    FIELD(InputField, iFeMail)
    FIELD(InputField, iFPhoneNumber)
    FIELD(ViewDropdown, dropdownCountryForPhone)
    FIELD(Label, txtPhoneCode)
    FIELD(ViewDropdown, dropdownCountry)
    FIELD(ViewDropdown, dropdownCity)
    FIELD(InputField, iFAddress)
    FIELD(ViewDropdown, dropdownTeamSelect)
    FIELD(Toggle, toggleDoyouHaveCarYes)
    FIELD(ViewDropdown, dropdownCarBrand)
    FIELD(Button, btnAccountUpdate)
    FIELD(Button, btnMailVerify)
    FIELD(Button, btnMailText)
    FIELD(Button, btnPhoneNumberVerify)
    FIELD(Button, btnGSMText)
    /// Whether each address is verified, as the marks show it.
    STATE(bool, mailMarkVerified, MailMarkVerified, false)
    STATE(bool, phoneMarkVerified, PhoneMarkVerified, false)

public:
    std::optional<DateTime> BirthDate() const { return _birthDate; }
    void SetBirthDate(std::optional<DateTime> date);
    const ReceiveSendDataSetAccountInfo& ShownData() const { return _data; }

protected:
    void Initialize() override;
    void Registration() override;
    void OnShown() override;

private:
    Task<> Start();
    void OnGetAccountInfoResponse(const ReceiveSendDataSetAccountInfo& data);
    void ShowMark(bool hasValue, std::optional<bool> verified, Button* mark, Button* text, bool& markVerified);
    Task<> FillCountries();
    Task<> FillGenders();
    Task<> FillCities(Guid countryId);
    Task<> FillClubs();
    Task<> FillCarBrands();
    void OnCountrySelected(const QString& id);
    void OnCountryForPhoneSelected(const QString& id);
    void OnCarToggled(bool on);
    QString PhoneCodeOf(const QString& countryId) const;
    void OnContactChanged(Button* mark, Button* text);
    void OnContactEditEnded(InputField* field, const OptionalText& stored, std::optional<bool> verified, Button* mark,
                            Button* text, bool isMail);
    void OnBtnCalendarClicked();
    Task<> OnBtnMailVerifyClicked();
    Task<> OnBtnPhoneNumberVerifyClicked();
    Task<> OnOtpSent(bool sent, ErrorByte error, bool isMail);
    void OnContactVerified(bool isMail);
    Task<> OnBtnSetAccountUpdateClicked();
    ReceiveSendDataSetAccountInfo BuildRecord() const;
    void OpenErrorDialog(SetAccountInfoErrorCodes code);

    bool verifiedPhoneumber = false;
    bool verifiedMail = false;
    bool _hasACar = false;
    std::optional<DateTime> _birthDate;
    std::vector<ReceiveDataCountry> _countryDataList;
    ReceiveSendDataSetAccountInfo _data;
    bool _loaded = false;
    /// The code screen that this form opened, while it is open: a new code asked for there opens no second one.
    QPointer<QObject> _codeScreen;
};

} // namespace kestrova
