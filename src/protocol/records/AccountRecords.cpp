/*
 * Turns the profile form's texts into a typed record. FromForm copies plain fields, passing ids
 * through ChosenId and the gender through ChosenNumber; a malformed id throws, so no partly filled
 * record comes back.
 */
#include "protocol/records/AccountRecords.h"

#include <stdexcept>

namespace kestrova {
namespace {

std::optional<Guid> ChosenId(const QString& text)
{
    const std::optional<Guid> id = Guid::Parse(text);
    if (!id && !text.isEmpty())
        throw std::invalid_argument("The profile form holds an id that is not a Guid");
    return id;
}

// Unlike ChosenId, this never throws: "2" gives 2, while "" and "abc" give nullopt. The flag is
// needed because toInt also returns 0 on failure.
std::optional<int> ChosenNumber(const QString& text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace

ReceiveSendDataSetAccountInfo ReceiveSendDataSetAccountInfo::FromForm(const Form& form)
{
    // registrationType and provinceId are not named here, so they keep their defaults. The names
    // must follow the record's declaration order, which differs from Form's.
    return {
        .firstName = form.firstName,
        .lastName = form.lastName,
        .birthDate = form.birthDate,
        .genderId = ChosenNumber(form.genderId),
        .email = form.email,
        .phone = form.phone,
        .countryId = ChosenId(form.countryId),
        .cityId = ChosenId(form.cityId),
        .addressDetails = form.addressDetails,
        .supportedTeamId = ChosenId(form.supportedTeamId),
        .hasACar = form.hasACar,
        .carBrandId = ChosenId(form.carBrandId),
        .countryIdForPhone = ChosenId(form.countryIdForPhone),
        .VerifiedPhoneNumber = form.VerifiedPhoneNumber,
        .VerifiedEmail = form.VerifiedEmail,
    };
}

} // namespace kestrova
