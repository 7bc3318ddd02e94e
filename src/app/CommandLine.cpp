/*
 * Turns the program's arguments into platform options, or into a text and exit code to end with.
 * Parse errors are reported first, then help and version are answered, and only then are the link
 * and the development options checked. Nothing is printed here; the caller does that.
 */
#include "app/CommandLine.h"

#include "core/Build.h"
#include "core/Format.h"

#include <QCommandLineParser>

namespace kestrova {

namespace {

// Not zero, so that the caller prints the message to stderr.
constexpr int UsageExitCode = 2;

EarlyExit UsageError(const QString& message)
{
    return {UsageExitCode, Format("kestrova: {0} See --help.", message)};
}

QString Usage()
{
    QString usage = "Usage: kestrova [options] [kestrova://link]\n"
                    "The Kestrova fantasy-football game.\n\n"
                    "  -h, --help          Show this text.\n"
                    "  -v, --version       Show the version.";
    // Listed under the same condition that registers these options in ParseCommandLine; the two
    // must stay in step.
    if (DevelopmentBuild)
        usage += "\n  --server HOST:PORT  Use the development server there; its web services are at PORT + 1."
                 "\n  --data-dir DIR      Keep preferences and caches in DIR.";
    return usage;
}

// Returns false and leaves the settings untouched unless the address is one host and one port.
// "localhost:7000" gives ports 7000 and 7001. Port 65535 is refused because the web services' port
// after it would not exist; text that is no number converts to 0 and is refused too.
bool PointAtServer(BuildSettings& settings, const QString& address)
{
    const QStringList parts = address.split(':');
    const quint16 port = parts.size() == 2 ? parts[1].toUShort() : 0;
    if (parts[0].isEmpty() || port == 0 || port == std::numeric_limits<quint16>::max())
        return false;
    settings.PointAt(parts[0], port, port + 1);
    return true;
}

} // namespace

std::variant<PlatformOptions, EarlyExit> ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    const QCommandLineOption server("server", {}, "HOST:PORT");
    const QCommandLineOption dataDir("data-dir", {}, "DIR");
    parser.addOptions({help, version});
    // In other builds the parser does not know these options, so using them is a usage error.
    if (DevelopmentBuild)
        parser.addOptions({server, dataDir});
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());

    PlatformOptions options;
    if (parser.isSet(help))
        return EarlyExit{0, Usage()};
    if (parser.isSet(version))
        return EarlyExit{0, "Kestrova " + options.settings.version};

    const QStringList links = parser.positionalArguments();
    // Empty when there is no link, which value() allows where an index would not.
    options.launchLink = links.value(0);
    // With two arguments the last is named as the unexpected one, even if both are links.
    if (links.size() > 1 || (!links.isEmpty() && !options.launchLink.startsWith("kestrova:")))
        return UsageError(Format("Unexpected argument '{0}'.", links.last()));
    if (DevelopmentBuild) {
        options.dataFolder = parser.value(dataDir);
        if (parser.isSet(server) && !PointAtServer(options.settings, parser.value(server)))
            return UsageError(Format("'{0}' is no HOST:PORT.", parser.value(server)));
    }
    return options;
}

} // namespace kestrova
