#include "devserver/World.h"

#include "devserver/Time.h"

#include <cstdio>

namespace kestrova::devserver {

World::World(Options settings)
    : options(std::move(settings)), accounts(options.dataDir), leagues(options.dataDir, options.seed),
      season(options.seed, accounts.PlayedWeeks(), Now()), firstOfferEnd(Now().addSecs(30 * 3600).toSecsSinceEpoch())
{}

void World::Print(const QString& line) const
{
    if (!options.printsToConsole)
        return;
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

} // namespace kestrova::devserver
