/*
 * Checks that an account's preferences come back from the server in a later session, and that an
 * empty, broken or error answer leaves the held set alone.
 */
#include "foundation/storage/RemotePrefs.h"
#include "support/online/OnlineRig.h"

namespace kestrova {

class AccountPreferences : public OnlineRig
{
public:
    void Tell(const OptionalText& json)
    {
        server.Push<Opcodes::RemotePrefs>(json);
        Step();
    }

    RemotePrefs& prefs = *RemotePrefs::Instance();
};

TEST_F(AccountPreferences, ChangesOfOneFrameAllComeBackInTheNextSession)
{
    SignIn();
    Settle();
    prefs.Set("count", 12);
    prefs.Set("flag", true);
    prefs.Set("ratio", 0.1f);
    prefs.Set("filter", QJsonObject{{"club", 3}});
    prefs.Set("gone", "soon");
    // Set and deleted before anything settles, so the later session must find no trace and give
    // the default 5.
    prefs.Delete("gone");
    Settle();
    // Dispose empties the held set, so the values read after the next sign-in come from the
    // server.
    prefs.Dispose();
    EXPECT_FALSE(prefs.HasKey("count"));

    SignIn();
    Settle();
    EXPECT_EQ(prefs.GetInt("count", 5), 12);
    EXPECT_TRUE(prefs.GetBool("flag"));
    EXPECT_EQ(prefs.GetFloat("ratio"), 0.1f);
    EXPECT_EQ(prefs.GetString("filter"), R"({"Value":{"club":3}})");
    EXPECT_EQ(prefs.GetInt("gone", 5), 5);
}

TEST_F(AccountPreferences, OnlyAGoodAnswerReplacesTheSet)
{
    Connect();
    // "surplus" has no key and is passed over. " FALSE " counts as false despite its spaces and
    // capitals, while "1" is a number and not true.
    Tell(R"({"keys": ["one", "off"], "values": ["1", " FALSE ", "surplus"]})");
    Tell(std::nullopt);
    Tell("{broken");
    server.PushError(Opcodes::RemotePrefs, 4);
    Step();

    EXPECT_FALSE(prefs.GetBool("one", false));
    EXPECT_FALSE(prefs.GetBool("off", true));
    EXPECT_EQ(prefs.GetInt("one"), 1);
    for (const char* line : {"Remote Pref is empty", "Data is not deserialized: ", "fetching remote prefs: 4"})
        EXPECT_EQ(Logged(line), 1) << line;
}

} // namespace kestrova
