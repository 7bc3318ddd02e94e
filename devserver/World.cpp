#include "devserver/World.h"

#include "devserver/Time.h"

#include <QHostAddress>
#include <QUrl>

#include <cstdio>

namespace kestrova::devserver {

World::World(Options settings)
    : options(std::move(settings)), accounts(options.dataDir), leagues(options.dataDir, options.seed),
      season(options.seed, accounts.PlayedWeeks(), Now(), accounts.KeptWeeks(), accounts.OpenWeekKept()),
      firstOfferEnd(Now().addSecs(30 * 3600).toSecsSinceEpoch())
{
    // The accounts stay as they are; what of the season cannot be used is told and played anew, and what the file
    // kept of it is copied beside the file first, since the next save leaves it out.
    QStringList setAside;
    for (const QString& part : {accounts.SetAside(), season.SetAside()}) {
        if (!part.isEmpty())
            setAside << part;
    }
    if (!setAside.isEmpty()) {
        const std::optional<QString> copy = accounts.CopySeasonAside();
        qInfo("[DevServer] In %s, %s.%s", qPrintable(options.dataDir), qPrintable(setAside.join("; ")),
              copy ? qPrintable(QString(" What it kept of the season is copied to %1.").arg(*copy)) : "");
    }
    accounts.SetSeason(season);
}

QString World::Picture(const QString& path) const
{
    const std::uint64_t number = pictureAddresses.named++;
    const auto loopback = [](std::uint64_t index) {
        return QHostAddress(QHostAddress(QHostAddress::LocalHost).toIPv4Address() + quint32(index)).toString();
    };
    QUrl address(webAddress);
    if (pictureAddresses.hosts > 1)
        address.setHost(loopback(number % pictureAddresses.hosts));
    if (const auto& slow = pictureAddresses.slowPorts; !slow.empty() && number % 2 == 1) {
        const auto& [host, port] = slow[number / 2 % slow.size()];
        address.setHost(host);
        address.setPort(port);
    }
    const QString fresh = pictureAddresses.areFresh ? QString("fresh-%1/").arg(number) : QString();
    const QString version = pictureAddresses.areVersioned ? QString("?v=%1").arg(number) : QString();
    return address.toString() + "/pictures/" + fresh + path + ".svg" + version;
}

void World::Print(const QString& line) const
{
    if (!options.printsToConsole)
        return;
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

} // namespace kestrova::devserver
