#include "net/ServerData.h"
#include "net/connection/Endpoint.h"
#include "support/base/CoreRig.h"

#include <QHostInfo>

namespace kestrova {

class AddressChoice : public CoreRig
{
public:
    ServerData& Choose(ServerType type, const QString& custom = {})
    {
        BuildSettings settings;
        settings.serverType = type;
        settings.testServerUrl = "test.example";
        settings.productionServerIps = QStringList{"192.0.2.1:9000", "192.0.2.2:9000"};
        settings.customServerUrl = custom;
        return services.Add<ServerData>(settings, [this](const QString& name) {
            asked << name;
            return Completed(answer);
        });
    }

    void ResolveTo(const QStringList& addresses)
    {
        QList<QHostAddress> parsed;
        for (const QString& address : addresses)
            parsed << QHostAddress(address);
        answer.setAddresses(parsed);
        asked.clear();
    }

    QHostInfo answer;
    QStringList asked;
};

TEST_F(AddressChoice, ACustomAddressIsLookedUpUnlessItIsIPv4)
{
    const struct
    {
        QString typed, address, lookedUp;
    } cases[] = {{"192.0.2.10", "192.0.2.10:9000", ""},
                 {"192.0.2.10:7000", "192.0.2.10:7000", ""},
                 {"256.1.1.1", "192.0.2.99:9000", "256.1.1.1"},
                 {"host.example:", "192.0.2.99:9000", "host.example"},
                 {"host.example:7000:1", "192.0.2.99:7000", "host.example"}};
    for (const auto& [typed, address, lookedUp] : cases) {
        ResolveTo({"2001:db8::1", "192.0.2.99"});
        EXPECT_EQ(Await(Choose(ServerType::Custom, typed).GetServerIp()), address);
        EXPECT_EQ(asked.join(' '), lookedUp);
    }
    EXPECT_THROW(Await(Choose(ServerType::Custom).GetServerIp()), Error);
}

TEST_F(AddressChoice, AFailedLookupGivesNoAddress)
{
    ServerData& data = Choose(ServerType::Test);
    int socketErrors = 0;
    data.SocketExceptionThrowed.Subscribe(&owner, [&] { ++socketErrors; });
    const auto lookupsUntilGivingUp = [&](const QStringList& addresses) {
        ResolveTo(addresses);
        EXPECT_EQ(Await(data.GetServerIp()), "");
        return asked.size();
    };

    EXPECT_EQ(lookupsUntilGivingUp({}), 3);
    EXPECT_EQ(lookupsUntilGivingUp({"2001:db8::1"}), 1);
    EXPECT_EQ(socketErrors, 0);
    answer.setError(QHostInfo::HostNotFound);
    EXPECT_EQ(lookupsUntilGivingUp({}), 1);
    EXPECT_EQ(socketErrors, 1);
}

TEST_F(AddressChoice, ProductionDrawsAnewEachTime)
{
    ServerData& data = Choose(ServerType::Production);
    QSet<QString> drawn;
    for (int draw = 0; draw < 64; ++draw)
        drawn << Await(data.GetServerIp());
    EXPECT_EQ(drawn.size(), 2);
}

TEST_F(AddressChoice, TheDebugOptionsWinOverTheBuild)
{
    ServerData& data = Choose(ServerType::Production);
    QString type = "2";
    data.SetPreferenceReader([&](const QString& key) { return key == "SR_ServerType" ? type : "192.0.2.7"; });
    EXPECT_EQ(Await(data.GetServerIp()), "192.0.2.7:9000");
    EXPECT_EQ(data.GetServerType(), ServerType::Custom);
    type = "7";
    EXPECT_THROW(Await(data.GetServerIp()), Error);
}

TEST_F(AddressChoice, TheSystemResolvesLocalhost)
{
    BuildSettings settings;
    settings.testServerUrl = "localhost";
    EXPECT_EQ(Await(services.Add<ServerData>(settings).GetServerIp(), 100ms), "127.0.0.1:9000");
}

TEST(ServerEndpoint, NeedsANumericAddressAndAPort)
{
    EXPECT_EQ(Endpoint::Parse("192.0.2.1:9000:ignored").port, 9000);
    for (const char* text : {"", "192.0.2.1", "192.0.2.1:port", "192.0.2.1:70000", "host.example:9000"})
        EXPECT_THROW(Endpoint::Parse(text), Error) << text;
}

} // namespace kestrova
