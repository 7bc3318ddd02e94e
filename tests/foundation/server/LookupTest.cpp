/*
 * Exercises the cached lookups and the partner list against the rig's server, which can be told to
 * fail, stay silent or answer at once. A test takes a task from a helper's Get, brings the answer
 * or the failure about, and then checks both what the task holds and how many requests the server
 * counted. The partner list also depends on a local preference that records which partners were
 * seen.
 */
#include "foundation/lookup/LookupLists.h"
#include "foundation/lookup/PartnershipHelper.h"
#include "foundation/storage/LocalPrefs.h"
#include "support/online/OnlineRig.h"

namespace kestrova {

class Lookups : public OnlineRig
{
public:
    Lookups() { SignIn(); }
};

TEST_F(Lookups, CallersShareOneRequestAndLaterOnesNeedNone)
{
    const auto first = CarBrandsHelper::Get();
    // Asked for before the first answer is awaited, so it has to join the request already under
    // way.
    const auto second = CarBrandsHelper::Get();
    EXPECT_FALSE(Await(first).empty());
    EXPECT_EQ(second.Result(), first.Result());
    EXPECT_TRUE(CarBrandsHelper::Get().IsDone());
    EXPECT_EQ(server.Count(Opcodes::GetCarBrandList), 1);
}

TEST_F(Lookups, AnErrorFailsEveryCallerAndTheNextAsksAgain)
{
    // The failure is spent on one request: both waiting callers get error 3, and the third Get is
    // answered.
    server.Fail(Opcodes::GetGenderList, 3, devserver::Times::Once);
    const auto first = GenderHelper::Get();
    const auto second = GenderHelper::Get();
    EXPECT_THROW(Await(first), ServerFetchException);
    EXPECT_THROW(second.Result(), ServerFetchException);
    EXPECT_EQ(Logged("Error on GetGenderList: 3"), 1);
    EXPECT_FALSE(Await(GenderHelper::Get()).empty());
}

TEST_F(Lookups, ALostConnectionFailsTheFetchButNotTheNextSessions)
{
    // Without an answer the task is still pending when the connection drops.
    server.Silence(Opcodes::GetSupportableTeamList, devserver::Times::Once);
    const auto lost = SupportableTeamHelper::Get();
    Frames(3);
    DropConnection();
    EXPECT_THROW(lost.Result(), ServerFetchException);

    SignIn();
    EXPECT_FALSE(Await(SupportableTeamHelper::Get()).empty());
}

TEST_F(Lookups, CitiesAreHeldOnlyWholeAndOutrunTheSendGate)
{
    const auto failing = CityHelper::Get();
    // The failure is set after two requests, so the fetch breaks off part-way.
    Expect([this] { return server.Count(Opcodes::GetCityList) == 2; }, "the second country");
    server.Fail(Opcodes::GetCityList, 1, devserver::Times::Once);
    EXPECT_THROW(Await(failing), ServerFetchException);

    server.SetDelay(0ms);
    const auto cities = CityHelper::Get();
    // Steps of 0ms let no time pass, so a fetch that waited for the send gate would still be
    // unfinished after 100 frames.
    for (int frame = 0; frame < 100 && !cities.IsDone(); ++frame)
        Step(0ms);
    const std::vector<ReceiveDataCountry> countries = CountryHelper::Get().Result();
    EXPECT_EQ(cities.Result().size(), countries.size());
    EXPECT_FALSE(cities.Result().Value(countries.front().id).empty());
}

TEST_F(Lookups, PartnersAreOrderedAndRememberedAsSeen)
{
    const auto entry = [](const char* image, int order) {
        return DataPartnership{.BackgroundImageUrl = image, .Order = order};
    };
    server.Override<Opcodes::GetPartnerships>(
        DataPartnershipResult{std::vector{entry("c", 3), entry("b", 1), entry("a", 1)}});
    // An entry is the image followed by the order, so "a1" is image a with order 1. Empty pieces
    // are dropped on the next write, while the unknown "old9" is kept.
    LocalPrefs::Set(PlayerPrefConstants::PARTNERSHIP_SEEN_DATA, ",a1,,old9,");
    EXPECT_EQ(PartnershipHelper::GetUnSeenCount(), 0);

    // Entries b and a share order 1 and stay as the server sent them, so the sort has to be
    // stable.
    EXPECT_EQ(Await(PartnershipHelper::Get()).PartnershipList,
              (std::vector{entry("b", 1), entry("a", 1), entry("c", 3)}));
    PartnershipHelper::SetSeen("c3");
    // Of three partners a1 and c3 are seen, which leaves b1.
    EXPECT_EQ(PartnershipHelper::GetUnSeenCount(), 1);
    EXPECT_EQ(LocalPrefs::GetString(PlayerPrefConstants::PARTNERSHIP_SEEN_DATA), "a1,old9,c3");

    PartnershipHelper::ResetSeenPartnerships();
    Await(PartnershipHelper::Fetch());
    EXPECT_EQ(PartnershipHelper::GetUnSeenCount(), 3);
    EXPECT_EQ(server.Count(Opcodes::GetPartnerships), 2);
}

TEST(PartnerAddress, MustBeOfTheWeb)
{
    // The scheme matches in capitals too, while "http:" below fails for want of a host.
    EXPECT_TRUE(PartnershipHelper::IsValidUrl("HTTPS://partner.test/offer?a=1"));
    for (const char* url : {"", "/offer", "partner.test", "http:", "mailto:a@partner.test", "file:///etc/passwd"})
        EXPECT_FALSE(PartnershipHelper::IsValidUrl(url)) << url;
}

} // namespace kestrova
