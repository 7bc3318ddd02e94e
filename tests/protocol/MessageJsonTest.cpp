/*
 * Checks the JSON that payloads are turned into for the logs. RequestJson, AnswerJson and
 * ErrorJson pick the type by the opcode, decode the payload and print its members, with secrets
 * replaced by "***"; what cannot be decoded is described instead. Secrets::Masked is a further
 * pass over finished text, and the tests check both what it hides and what it must leave alone.
 */
#include "WireBytes.h"

#include "protocol/AllRecords.h"
#include "protocol/MessageJson.h"

namespace kestrova {

TEST(MessageJson, ShowsMembersByNameInTheOrderOfTheirKeys)
{
    // Members that are not set are printed too, with null or their default. The enum used as a map
    // key appears by its name, while CalculationStatus appears as a number.
    const ReceiveDataWeek week{.No = 3,
                               .EndDate = DateTime::FromUnixMilliseconds(1500),
                               .PlayOffPeriods = {{{AvailableLanguages::Turkish, "Final"}}}};
    EXPECT_EQ(AnswerJson(Opcodes::WeekEnded, Encode(week)).toStdString(),
              R"({"Id":null,"No":3,"IsActive":false,"IsCompleted":false,"StartDate":"0001-01-01T00:00:00Z",)"
              R"("EndDate":"1970-01-01T00:00:01.5Z","IsPlayOff":false,"PlayOffPeriods":{"Turkish":"Final"},)"
              R"("ArenaId":null,"CalculationStatus":0})");
    // The element 03 sits at a key without a member, so it is left out and 4 goes to
    // PartnerCardBudget.
    EXPECT_EQ(AnswerJson(Opcodes::WeeklyCalculatedRewards, Bytes("94 01 02 03 04")).toStdString(),
              R"({"Oracle":1,"FanLeague":2,"PartnerCardBudget":4})");
    // The float is printed in its shortest form, 0.3, not with the digits that widening it to a
    // double would add.
    EXPECT_EQ(ToJson(DataDiscount{0.3f, "\""}).toStdString(), R"({"DiscountRate":0.3,"TagContent":"\""})");
    EXPECT_EQ(ErrorJson(Opcodes::AdLimitsWatch, Bytes("C3")), "true");
}

TEST(MessageJson, NeverShowsASecret)
{
    const QString secret = "hunter2";
    // In these requests the secret is a member of a record; in the two loops below the payload is
    // nothing but the secret text.
    std::vector<QString> logged{
        RequestJson(Opcodes::Authentication, Encode(SendDataAuthentication{.token = secret, .FirebaseToken = secret})),
        RequestJson(Opcodes::LoginWithEmailPassword, Encode(ReceiveDataLogin{.password = secret})),
        RequestJson(Opcodes::VerifyPhoneNumber, Encode(DataVerifyPhoneNumber{{.FirebaseToken = secret}, secret})),
        RequestJson(Opcodes::JoinLeague, Encode(SendDataPasswordJoinLeague{.LeaguePassword = secret})),
        RequestJson(Opcodes::CreateLeague, Encode(SendDataCreateLeague{.LeaguePassword = secret})),
        RequestJson(Opcodes::UpdateLeague, Encode(DataUpdateLeagueData{.Password = secret})),
        RequestJson(Opcodes::RegisterViRivoNew, Encode(ViRivoRegisterData{.PinId = secret})),
    };
    for (const int opcode : {67, 148, 171, 173})
        logged.push_back(RequestJson(static_cast<Opcodes>(opcode), Encode(secret)));
    for (const int opcode : {1, 46, 52, 58, 59, 74, 76, 146})
        logged.push_back(AnswerJson(static_cast<Opcodes>(opcode), Encode(secret)));

    // Both halves are needed. A payload that failed to decode would not contain the secret either,
    // but it would lack the mask, so it cannot pass unnoticed.
    for (const QString& json : logged)
        EXPECT_TRUE(json.contains(R"("***")") && !json.contains(secret)) << json.toStdString();
}

// The city, the district, the gender, the club and the car of the account form are masked there; the lists that name
// every entry stay whole, since one entry masked among them would point it out.
TEST(MessageJson, TheAccountFormMasksWhatTellsOfThePlayerButNotTheListsOfChoices)
{
    const Secrets::Store store;
    const Guid city = Guid::FromName("city");
    const Guid district = Guid::FromName("district");
    const Guid club = Guid::FromName("club");
    const Guid brand = Guid::FromName("brand");
    // The form is printed and masked before the list of cities on purpose: if it left the city's
    // id behind as something to mask, the list below would change.
    const QString form = Secrets::Masked(
        RequestJson(Opcodes::SetAccountInfo, Encode(ReceiveSendDataSetAccountInfo{.genderId = 2,
                                                                                  .cityId = city,
                                                                                  .provinceId = district,
                                                                                  .supportedTeamId = club,
                                                                                  .hasACar = true,
                                                                                  .carBrandId = brand})));
    // The mask replaces the value whatever its type, so the number genderId and the flag hasACar
    // become quoted texts as well.
    for (const char* name : {"genderId", "cityId", "provinceId", "supportedTeamId", "hasACar", "carBrandId"})
        EXPECT_TRUE(form.contains(QStringLiteral(R"("%1":"***")").arg(name))) << name << form.toStdString();
    for (const Guid& id : {city, district, club, brand})
        EXPECT_FALSE(form.contains(id.ToString())) << form.toStdString();

    // The first entry has the very id that the form just hid, and still the whole list has to come
    // back unchanged.
    const QString cities =
        AnswerJson(Opcodes::GetCityList,
                   Encode(std::vector<ReceiveDataCity>{{city, "Rize"}, {Guid::FromName("other"), "Trabzon"}}));
    EXPECT_EQ(Secrets::Masked(cities), cities);
}

// The city that the region lookup found goes with every sign-in. Each masks it there, by its place; kept for the logs
// to mask, it would stand out as the one entry masked wherever a list of cities or a club's name holds it.
TEST(MessageJson, EverySignInMasksTheRegionsCityByItsPlaceAlone)
{
    const Secrets::Store store;
    const QString city = QString::fromUtf8("İstanbul");
    // Records derived from another one need the inner braces, because City belongs to their base.
    const std::pair<Opcodes, QByteArray> signIns[] = {
        {Opcodes::Authentication, Encode(SendDataAuthentication{.City = city})},
        {Opcodes::LoginWithEmailPassword, Encode(ReceiveDataLogin{.City = city})},
        {Opcodes::LoginAsGuest, Encode(DataLoginAsGuest{.City = city})},
        {Opcodes::LoginWithGoogle, Encode(LoginWithGoogleData{.City = city})},
        {Opcodes::RegisterWithGoogle, Encode(RegisterWithGoogleData{{.City = city}})},
        {Opcodes::LoginWithSms, Encode(DataLoginWithSms{.City = city})},
        {Opcodes::RegisterWithSms, Encode(DataRegisterWithSms{{.City = city}})},
        {Opcodes::VerifyPhoneNumber, Encode(DataVerifyPhoneNumber{{.City = city}})},
    };
    for (const auto& [opcode, payload] : signIns) {
        // Masked is not called here, so the mask has to come from RequestJson itself.
        const QString json = RequestJson(opcode, payload);
        EXPECT_TRUE(json.contains(R"("City":"***")") && !json.contains(city)) << json.toStdString();
    }
    // By now the city has passed through every sign-in above. It must still be readable both as an
    // entry of a list and inside a longer name.
    const QString named =
        QString::fromUtf8(R"([{"name":"Iğdır"},{"name":"İstanbul"},{"name":"İzmir"}] İstanbul United)");
    EXPECT_EQ(Secrets::Masked(named).toStdString(), named.toStdString());
}

TEST(MessageJson, DescribesWhatItCannotDecodeWithoutQuotingIt)
{
    // A2 and two letters are the 3 bytes. The description gives the size and the kinds of value
    // but nothing of the text itself.
    EXPECT_EQ(RequestJson(Opcodes::Authentication, Bytes("A2 'pw'")).toStdString(),
              R"("<3 bytes: expected an array, found a text>")");
    // No answer type belongs to this opcode, so even a well-formed text is not shown.
    EXPECT_EQ(AnswerJson(static_cast<Opcodes>(65'535), Bytes("A2 'pw'")).toStdString(),
              R"("<3 bytes: no known type>")");
}

} // namespace kestrova
