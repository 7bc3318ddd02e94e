/*
 * Checks that the parser returns either the platform's options or an early exit with a code and a
 * message.
 */
#include "app/CommandLine.h"
#include "support/base/CoreRig.h"

namespace kestrova {
namespace {

TEST(CommandLineTest, TakesServerFolderAndLink)
{
    const auto options = std::get<PlatformOptions>(
        ParseCommandLine({"kestrova", "--server", "localhost:7000", "--data-dir", "d", "kestrova://panel_open/46"}));
    EXPECT_EQ(options.settings.customServerUrl, "localhost:7000");
    // The development address is derived from the given server: the port after it, 7000 + 1, with
    // http in front.
    EXPECT_EQ(options.settings.developmentServerUrl, "http://localhost:7001");
    EXPECT_EQ(options.dataFolder, "d");
    EXPECT_EQ(options.launchLink, "kestrova://panel_open/46");
}

TEST(CommandLineTest, BadArgumentsGetOneLineAndCodeTwo)
{
    // Among these are a missing value, port or host, and a port above 65535.
    for (const char* line : {"--fast", "--server", "--server host", "--server :9", "--server h:70000", "stray"}) {
        const auto exit = std::get<EarlyExit>(ParseCommandLine(Format("kestrova {0}", line).split(' ')));
        EXPECT_EQ(exit.code, 2) << line;
        EXPECT_FALSE(exit.message.contains('\n')) << line;
    }
    EXPECT_EQ(std::get<EarlyExit>(ParseCommandLine({"kestrova", "--version"})).code, 0);
}

} // namespace
} // namespace kestrova
