#include "support/journey/Journey.h"

#include "foundation/language/Language.h"

namespace kestrova {

Journey::Journey() : phoneLanguage(qgetenv("KESTROVA_LANGUAGE") == "en" ? QLocale::English : QLocale::Turkish)
{
    options.settings.PointAt("127.0.0.1", server.Port(), server.HttpPort());
    options.dataFolder = folder.path();
}

Journey::~Journey()
{
    Quit();
}

void Journey::Assemble()
{
    _client.emplace(options, WindowSize, [this](ServiceStack& platform) {
        platform.Add<FakeDevice>().language = phoneLanguage;
        urlOpener = &platform.Add<FakeUrlOpener>();
        if (addFakes)
            addFakes(platform);
    });
    OpenWindow();
}

void Journey::Launch()
{
    Assemble();
    _client->Start();
    Step();
}

void Journey::Quit()
{
    _client.reset();
    urlOpener = nullptr;
    Frames(2);
}

void Journey::Relaunch()
{
    Quit();
    Launch();
}

QString Journey::Tr(const QString& key)
{
    return Language::GetValue(key);
}

} // namespace kestrova
