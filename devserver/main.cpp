/*
 * Starts the development server from the command line and runs it until the event loop ends.
 * main() turns the arguments into Options, builds the DevServer from them, prints how to reach it
 * and enters Qt's event loop. Bad arguments and exceptions both leave through Quit(), which writes
 * the reason to stderr and ends the process with a code that tells the two apart.
 */
#include "core/FrameLoop.h"
#include "devserver/DevServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>

using namespace kestrova;
using namespace kestrova::devserver;

namespace {

constexpr int BadUsage = 2;

// Ends through std::exit(), which does not unwind the stack, so the locals of the calling
// functions are not destroyed.
[[noreturn]] void Quit(const QString& reason, int exitCode)
{
    std::fprintf(stderr, "kestrova-devserver: %s\n", qUtf8Printable(reason));
    std::exit(exitCode);
}

// The default goes through the same check when the option was not given. toUShort() reports
// failure for text, a negative number or anything above 65535, so --delay 70000 ends the program
// just like --port abc.
std::uint16_t NumberOption(const QCommandLineParser& parser, const QString& name)
{
    bool isNumber = false;
    const std::uint16_t number = parser.value(name).toUShort(&isNumber);
    if (!isNumber)
        Quit("--" + name + " takes a number from 0 to 65535", BadUsage);
    return number;
}

Options ReadOptions(const QStringList& arguments)
{
    const Options defaults;
    QCommandLineParser parser;
    parser.setApplicationDescription("Kestrova's development server. It listens on loopback only.");
    parser.addHelpOption();
    parser.addOptions({
        {"port", "The game port (9000).", "PORT", "9000"},
        {"http-port", "The port of the pictures, web services and controls (9001).", "PORT", "9001"},
        {"data-dir", "Where accounts are kept.", "DIR",
         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
        {"seed", "Invents another season; use it with a new data folder.", "N", QString::number(defaults.seed)},
        {"delay", "Milliseconds before each answer (25).", "MS", QString::number(defaults.delay.count())},
        {"store-version", "The newest version of the client, for the update check.", "VERSION", defaults.storeVersion},
        {"demo-email", "The demo account's e-mail address.", "ADDRESS", defaults.demoEmail},
        {"demo-password", "The demo account's password.", "PASSWORD", defaults.demoPassword},
        {"no-popups", "Send no results, announcements, offers or suggestions unasked."},
        {"no-tutorials", "Let players who sign up skip every tutorial."},
    });
    // parse() hands errors back, where process() would print them and exit by itself; this keeps
    // the exit code at BadUsage. In return --help has to be handled here.
    if (!parser.parse(arguments))
        Quit(parser.errorText(), BadUsage);
    if (parser.isSet("help"))
        parser.showHelp();
    if (!parser.positionalArguments().isEmpty())
        Quit("unexpected argument '" + parser.positionalArguments().first() + "'", BadUsage);

    return {.port = NumberOption(parser, "port"),
            .httpPort = NumberOption(parser, "http-port"),
            .dataDir = parser.value("data-dir"),
            .seed = NumberOption(parser, "seed"),
            .delay = std::chrono::milliseconds(NumberOption(parser, "delay")),
            .popups = !parser.isSet("no-popups"),
            .tutorials = !parser.isSet("no-tutorials"),
            .printsToConsole = true,
            .storeVersion = parser.value("store-version"),
            .demoEmail = parser.value("demo-email"),
            .demoPassword = parser.value("demo-password")};
}

// Takes the port from the server rather than from Settings(), where port 0 would still stand for
// any free one.
void PrintWelcome(const DevServer& server)
{
    const Options& options = server.Settings();
    std::printf("Kestrova development server on 127.0.0.1:%d and %s, in week %d\n", server.Port(),
                qUtf8Printable(server.WebAddress()), server.CurrentWeek());
    std::printf("Demo account: %s with the password %s, or the phone number %s\n", qUtf8Printable(options.demoEmail),
                qUtf8Printable(options.demoPassword), qUtf8Printable(options.demoPhone));
    std::puts(
        "In the first tutorial, with the same password: tutorial-POINT@kestrova.test, where POINT is fresh, saved,"
        " named, crest, stadium, tour, looks, name or crest-only");
    std::puts("One-time codes appear here.");
    // A redirected stdout is buffered in blocks, and without the flush the welcome could stay
    // unseen while the server runs.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    // The name has to be set before ReadOptions(), because AppDataLocation, the default of
    // --data-dir, contains it.
    QCoreApplication::setApplicationName("kestrova-devserver");
    const Options options = ReadOptions(QCoreApplication::arguments());

    const SystemClock clock;
    FrameLoop loop(clock);
    try {
        DevServer server(options);
        PrintWelcome(server);
        loop.Start();
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        // The server is already destroyed here, since leaving the try block unwinds it.
        Quit(QString::fromUtf8(error.what()), EXIT_FAILURE);
    }
}
