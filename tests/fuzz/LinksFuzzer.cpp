// Follows arbitrary deep links, and delivers arbitrary push messages, as the system would hand them to the app. The
// first byte picks which: 0 a link, 1 a message whose data are the pairs of the texts between zero bytes, 2 a
// message without data. Nothing crashes; a link is followed once; a message that names a panel by a number selects
// it, and any other selects none.

#include "FuzzRig.h"
#include "analytics/AnalyticsContext.h"
#include "core/Async.h"
#include "foundation/storage/LocalPrefs.h"
#include "platform/AppLinks.h"
#include "session/notifications/FirebaseInitializer.h"
#include "support/platform/FakePlatform.h"
#include "ui/panels/links/DeepLinkManager.h"

using namespace kestrova;

namespace {

struct Rig : FuzzRig
{
    Rig()
    {
        StartPlatform();
        opener = &services.Add<FakeUrlOpener>();
        services.Add<LocalPrefs>();
        services.Add<AnalyticsContext>();
        services.Add<FirebaseInitializer>();
        services.Add<DeepLinkManager>();
        Await(Start(FirebaseInitializer::Instance()));
    }

    static Task<> Start(FirebaseInitializer* push)
    {
        while (!push->HasStartEnded())
            co_await NextFrame();
    }

    FakeUrlOpener* opener = nullptr;
};

void FollowLink(Rig& rig, const QString& url)
{
    AppLinks::Instance()->LinkReceived.Raise(url);
    DeepLinkManager& links = *DeepLinkManager::Instance();
    Insist(links.HasPendingDeepLink() == !url.isEmpty());
    const auto follow = links.GetPendingDeepLink();
    Insist(!links.HasPendingDeepLink());
    try {
        // There are no panels to open here: a link that names one fails for the want of the panel service.
        rig.Await(follow());
    } catch (const Error&) {
    }
}

void DeliverMessage(const std::optional<QMap<QString, QString>>& data)
{
    FirebaseInitializer& push = *FirebaseInitializer::Instance();
    push.SetDeepLinkSelectedType(PanelTypes::Default);
    PushMessaging::Instance()->MessageReceived.Raise(data ? std::optional(PushMessage{data}) : std::nullopt);
    bool isNumber = false;
    const int panel = data && data->contains(FirebaseInitializer::PANEL_LINK)
                          ? data->value(FirebaseInitializer::PANEL_LINK).toInt(&isNumber)
                          : 0;
    Insist(push.DeepLinkSelectedType() == static_cast<PanelTypes>(isNumber ? panel : 0));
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
    StartApplicationOnce();
    static Rig rig;
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if (data[0] == 0)
        FollowLink(rig, QString::fromUtf8(bytes));
    else if (data[0] == 1)
        DeliverMessage(Pairs(bytes));
    else if (data[0] == 2)
        DeliverMessage(std::nullopt);
    // Links that leave the app are only noted, and the notes would pile up from one input to the next.
    rig.opener->opened.clear();
    return 0;
}
