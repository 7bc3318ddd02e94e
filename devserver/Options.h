#pragma once

#include <QString>

#include <chrono>
#include <cstdint>

namespace kestrova::devserver {

// How a server is set up. The defaults suit a test: any free ports, nothing on disk, nothing printed.
struct Options
{
    std::uint16_t port = 0;
    std::uint16_t httpPort = 0;
    QString dataDir{}; // empty: accounts last as long as the server
    std::uint64_t seed = 1;
    std::chrono::milliseconds delay{25};
    // Greet players with results, announcements, offers and suggestions without being told to.
    bool popups = false;
    // Players who sign up in the client have every tutorial ahead of them, and the welcome's extra budget.
    bool tutorials = false;
    bool printsToConsole = false;
    QString storeVersion = "0.0.1";
    QString demoEmail = "demo@kestrova.test";
    QString demoPassword = "Kestrova1!";
    QString demoPhone = "5550000001";
};

} // namespace kestrova::devserver
