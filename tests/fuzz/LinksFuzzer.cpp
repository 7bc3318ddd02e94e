// Follows arbitrary deep links, and delivers arbitrary push messages, as the system would hand them to a signed-in
// client against the development server. The first byte picks which: 0 a link, 1 a message whose data are the pairs
// of the texts between zero bytes, 2 a message without data. A link restarts the game and Home follows it; a message
// is followed from Home at the next start. Nothing crashes; a link is taken once; and the screen that opens is the one
// that the link or message names by its number, when a feature registers it and it opens without a record, or none.

#include "FuzzRig.h"
#include "platform/AppLinks.h"
#include "platform/PushMessaging.h"
#include "screens/home/PanelHome.h"
#include "session/notifications/FirebaseInitializer.h"
#include "support/base/SanitizerOptions.h"
#include "support/journey/Journey.h"
#include "ui/panels/links/DeepLinkManager.h"
#include "ui/panels/navigation/PanelService.h"

#include <QRegularExpression>

#include <set>

using namespace kestrova;

namespace {

struct Rig : Journey
{
    Rig()
    {
        LaunchSignedIn();
        for (const PanelTypes type : EnumValues<PanelTypes>())
            if (PanelService::IsRegistered(type) && !standIns.contains(type) && PanelService::ProviderOf(type).open)
                openable.insert(type);
        // A number that no feature registers opens nothing, as in the game.
        for (const PanelTypes type : standIns)
            PanelService::ProviderOf(type) = {};
        PanelHome::QueueingTutorials.Subscribe(&owner, [this] { ++starts; });
        PanelService::PanelActivated.Subscribe(&owner, [this](PanelTypes type, MyUI*, const PanelData&) {
            if (type != PanelTypes::Home)
                activated.push_back(type);
        });
        // What comes up at every start of its own accord, such as the popups of the day, is the same for every input.
        static const std::set<PanelTypes> comesUp = [this] {
            Restart();
            Settle();
            return std::set<PanelTypes>(activated.begin(), activated.end());
        }();
        background = comesUp;
        activated.clear();
    }

    void TestBody() override {}

    std::set<PanelTypes> openable;
    std::set<PanelTypes> background;
    std::vector<PanelTypes> activated;
    /// How often Home has started the game.
    int starts = 0;
};

/// The screen that a text names when it is nothing but the digits of a number that opens without a record. A text of
/// another form may still name one, which `MayName` tells.
std::optional<PanelTypes> Named(const Rig& rig, const QString& text, const QString& prefix = {})
{
    const QRegularExpression plain('^' + QRegularExpression::escape(prefix) + "([1-9][0-9]{0,5})$");
    const auto match = plain.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto type = static_cast<PanelTypes>(match.captured(1).toInt());
    return rig.openable.contains(type) && type != PanelTypes::Home ? std::optional(type) : std::nullopt;
}

/// Whether a text of an odd form, such as "+12" or "/0012", may name `type`: its digits are in the text.
bool MayName(const Rig& rig, const QString& text, PanelTypes type)
{
    return rig.openable.contains(type) && text.contains(QString::number(static_cast<int>(type)));
}

/// After the game has come back to Home: the screen that opened is the one expected, and no other came up.
void Judge(Rig& rig, const QString& text, std::optional<PanelTypes> expected)
{
    rig.Settle();
    std::vector<PanelTypes> opened;
    for (const PanelTypes type : rig.activated)
        if (!rig.background.contains(type) || (expected && type == *expected))
            opened.push_back(type);
    if (expected)
        Insist(opened.size() == 1 && opened.front() == *expected);
    else
        Insist(opened.empty() || (opened.size() == 1 && MayName(rig, text, opened.front())));
}

void FollowLink(Rig& rig, const QString& url)
{
    const int starts = rig.starts;
    AppLinks::Instance()->LinkReceived.Raise(url);
    Insist(rig.RunUntil([&] { return rig.starts > starts; }, 30s));
    rig.WaitUntilSignedIn();
    Judge(rig, url, Named(rig, url, "kestrova://panel_open/"));
    Insist(!DeepLinkManager::Instance()->HasPendingDeepLink());
}

void DeliverMessage(Rig& rig, const std::optional<QMap<QString, QString>>& data)
{
    PushMessaging::Instance()->MessageReceived.Raise(data ? std::optional(PushMessage{data}) : std::nullopt);
    rig.Restart();
    const QString link = data ? data->value(FirebaseInitializer::PANEL_LINK) : QString();
    Judge(rig, link, Named(rig, link));
}

QMap<QString, QString> Pairs(const QByteArray& bytes)
{
    const QList<QByteArray> texts = bytes.split('\0');
    QMap<QString, QString> data;
    for (qsizetype index = 0; index + 1 < texts.size(); index += 2)
        data.insert(QString::fromUtf8(texts[index]), QString::fromUtf8(texts[index + 1]));
    return data;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PrepareTestEnvironment();
    StartApplicationOnce();
    if (size == 0)
        return 0;
    // A client of its own for each input, so that an input does the same whatever came before it.
    Rig rig;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if (data[0] == 0)
        FollowLink(rig, QString::fromUtf8(bytes));
    else if (data[0] == 1)
        DeliverMessage(rig, Pairs(bytes));
    else if (data[0] == 2)
        DeliverMessage(rig, std::nullopt);
    return 0;
}
