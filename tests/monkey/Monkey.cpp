#include "Monkey.h"

#include "core/FrameLoop.h"
#include "devserver/World.h"
#include "engine/controls/Control.h"
#include "engine/controls/InputField.h"
#include "engine/controls/Label.h"
#include "engine/scene/Stage.h"
#include "foundation/language/Language.h"
#include "foundation/storage/LocalPrefs.h"
#include "foundation/storage/PlayerPrefConstants.h"
#include "game/tutorial/overlay/TutorialMask.h"
#include "net/ServerManager.h"
#include "platform/AppLinks.h"
#include "platform/PushMessaging.h"
#include "screens/profile/account/SignOut.h"
#include "session/GameManager.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "session/notifications/FirebaseInitializer.h"
#include "support/journey/StandInScreen.h"
#include "ui/loading/PanelLoading.h"
#include "ui/panels/data/LeaguePanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "user/UserManager.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define KESTROVA_SANITIZED 1
#endif
#endif

namespace kestrova {

namespace {

/// How many of the last actions a finding prints.
constexpr int RecentActions = 60;
/// How long the client may take to come back once the faults have ended: a lost connection is noticed by the health
/// check well within it, and a restart from the no-connection dialog takes a few seconds more.
constexpr Seconds ComebackLimit = 90s;
/// How long after the faults end a request that was on its way may still fail: past the longest time-out.
constexpr Seconds FaultsAftermath = 60s;
/// How many dialogs the player closes on the way back: Home can queue a handful of popups at a sign-in.
constexpr int WayOnTaps = 12;
/// How long a way on must last to count: a dialog that comes back a moment after its OK leaves none.
constexpr Seconds WayOnLasts = 3s;
constexpr int CalmEvery = 500;
/// How much likelier a control that the round has not tapped yet is to be tapped than one that it has.
constexpr int UntriedWeight = 4;

Monkey* playing = nullptr;

void PrintRecent(const QStringList& trace, std::uint64_t seed, int done, int planned)
{
    std::fprintf(stderr, "Monkey seed %llu, %d actions done; the last of them:\n", (unsigned long long)seed, done);
    for (const QString& line : trace.last(std::min<qsizetype>(trace.size(), RecentActions)))
        std::fprintf(stderr, "  %s\n", qUtf8Printable(line));
    std::fprintf(stderr, "Replay: KESTROVA_MONKEY_SEEDS=%llu KESTROVA_MONKEY_ACTIONS=%d build/test/bin/test_monkey\n",
                 (unsigned long long)seed, planned);
}

#ifdef KESTROVA_SANITIZED
/// A sanitizer's report ends the program: what led to it is printed first.
void OnSanitizerDeath()
{
    if (playing)
        PrintRecent(playing->Trace(), playing->Seed(), playing->Done(), playing->Planned());
}
#endif

/// Texts a player might type, with both languages' letters, and junk.
const QString Typed[] = {
    "Kestrova",
    "Şimşek Gücü İzmir",
    "ığüşöç İĞÜŞÖÇ",
    "demo@kestrova.test",
    "oyuncu@kestrova.test",
    "5550000001",
    "5321234567",
    "34KMN123",
    "35İZM35",
    "kestrova",
    "Kestrova1!",
    "PINAR50",
    "The Quick Brown Fox",
    "   ",
    "'; DROP TABLE teams; --",
    "<b>bold</b><size=400>%1%n",
    "\u202Eevil\u200B\u0001\u0007",
    "😀⚽🏆👍🏽",
    "ﷺ ض ع غ",
};

QString Describe(const QQuickItem* item)
{
    QString name = item->metaObject()->className();
    name.remove(QRegularExpression("_QML.*$"));
    QString text;
    for (const QQuickItem* below : PlayerRig::SeenItems(const_cast<QQuickItem*>(item)))
        if (const QString shown = below->property("text").toString(); !shown.isEmpty())
            text = shown;
    return text.isEmpty() ? name : Format("{0} \"{1}\"", name, text.left(30));
}

/// Every key of the string tables, as the game reads them.
const QSet<QString>& TextKeys()
{
    static const QSet<QString> keys = [] {
        QSet<QString> all;
        for (QDirIterator tables(":/strings", QDir::Files, QDirIterator::Subdirectories); tables.hasNext();) {
            QFile file(tables.next());
            if (file.open(QFile::ReadOnly))
                for (const QString& key : QJsonDocument::fromJson(file.readAll()).object().keys())
                    all.insert(key);
        }
        return all;
    }();
    return keys;
}

/// Whether the item lies where a way on from a closed curtain or a spinner is offered: on a layer of dialogs or toasts,
/// or on a surface of the system that covers the game, such as an advert that the player closes.
bool IsWayOn(const QQuickItem* item)
{
    for (const Layer layer : {Layer::Dialogs, Layer::ImportantDialogs, Layer::Toasts, Layer::Alerts, Layer::System})
        if (Stage::Instance()->LayerItem(layer)->isAncestorOf(item))
            return true;
    return false;
}

/// Whether an ancestor that clips its children hides this point of the canvas from the item: Qt takes no press there
/// for anything within it.
bool ClippedAway(const QQuickItem* item, QPointF point)
{
    const QQuickItem* canvas = Stage::Instance()->Canvas();
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem())
        if (above->clip() && !above->contains(above->mapFromItem(canvas, point)))
            return true;
    return false;
}

} // namespace

Monkey::Monkey(devserver::Options serverOptions) : Journey(std::move(serverOptions))
{
    playing = this;
#ifdef KESTROVA_SANITIZED
    __sanitizer_set_death_callback(OnSanitizerDeath);
#endif
    PanelService::PanelActivated.Subscribe(&_watching, [this](PanelTypes type, MyUI* panel, const PanelData&) {
        if (panel && !dynamic_cast<StandInScreen*>(panel))
            _reached.insert(type);
    });
}

Monkey::~Monkey()
{
    // The client ends here rather than in the journey's teardown, so that a report of the sanitizers in its last
    // frames still prints the seed and its replay.
    Quit();
    playing = nullptr;
    // KESTROVA_MONKEY_TRACE=FILE keeps every action, so that two runs of a seed can be compared.
    if (const QString path = qEnvironmentVariable("KESTROVA_MONKEY_TRACE"); !path.isEmpty())
        if (QFile file(path); file.open(QIODevice::Append))
            file.write((_trace.join('\n') + '\n').toUtf8());
}

void Monkey::Play(std::uint64_t seed, int actions)
{
    _seed = seed;
    _planned = actions;
    _random.seed(seed);
    // Half the rounds begin on an English phone; the language may switch later in either.
    phoneLanguage = seed % 2 ? QLocale::Turkish : QLocale::English;
    // One round in four is played by a guest, who may link the account to a phone number.
    const bool guest = Chance(25);
    _player = guest ? server.NewPlayer() : server.DemoPlayer();
    // Three of the demo player's rounds in four find the address waiting for its confirmation, so that the account
    // form offers to verify it with a code.
    const bool unconfirmed = !guest && Chance(75);
    if (unconfirmed)
        server.State().accounts.WithId(_player->id)->emailVerified = false;
    if (Draws(seed))
        DrawEvery(DrawingPeriod);
    Note(Format("start on a phone in {0} as {1}, {2} actions{3}", QLocale::languageToString(phoneLanguage),
                guest         ? "a guest"
                : unconfirmed ? "the demo player, the address unconfirmed"
                              : "the demo player",
                actions, Draws(seed) ? ", drawing" : ""));
    LaunchSignedIn(*_player);
    for (_done = 0; _done < actions; ++_done) {
        Act();
        Check();
        // A long round looks for a stuck client now and then, besides at every end of the faults.
        if ((_done + 1) % CalmEvery == 0)
            ExpectToComeBack("a calm");
    }
    ExpectToComeBack("the end of the round");
}

std::set<PanelTypes> Monkey::Registered() const
{
    std::set<PanelTypes> registered;
    for (const PanelTypes type : EnumValues<PanelTypes>())
        if (type != PanelTypes::Default && PanelService::IsRegistered(type) && !standIns.contains(type))
            registered.insert(type);
    return registered;
}

bool Monkey::Draws(std::uint64_t seed)
{
    // Drawn from the seed apart from the round's own choices, which it leaves as they were. A drawing round is slower.
    return (seed * 0x9E3779B97F4A7C15ULL) >> 62 == 0;
}

QQuickItem* Monkey::TakerAt(QPointF point, const QList<QQuickItem*>& takers)
{
    QQuickItem* canvas = Stage::Instance()->Canvas();
    for (QQuickItem* item : takers)
        if (item->isEnabled() && (item->acceptedMouseButtons() & Qt::LeftButton) &&
            item->contains(item->mapFromItem(canvas, point)) && !ClippedAway(item, point))
            return item;
    return nullptr;
}

QList<Monkey::Target> Monkey::Reachable()
{
    QQuickItem* canvas = Stage::Instance()->Canvas();
    const QRectF screen(0, 0, canvas->width(), canvas->height());
    const QList<QQuickItem*> seen = SeenItems();
    // An item that cannot be seen takes presses all the same, as a dialog faded out but left visible does.
    const QList<QQuickItem*> takers = PressTakers();
    const auto reaches = [&](QQuickItem* item, QPointF point) {
        if (!screen.contains(point))
            return false;
        QQuickItem* taker = TakerAt(point, takers);
        return taker == item || (taker && item->isAncestorOf(taker));
    };
    // A tap in a tutorial's hole goes through the overlay, unless something in front of the overlay takes it there.
    const auto reachesThrough = [&](QQuickItem* mask, QPointF point) {
        if (!screen.contains(point))
            return false;
        QQuickItem* taker = TakerAt(point, takers);
        return !taker || taker == mask || mask->isAncestorOf(taker) || takers.indexOf(taker) > takers.indexOf(mask);
    };
    QList<Target> reachable;
    for (QQuickItem* item : seen) {
        if (auto* control = qobject_cast<Control*>(item); control && control->Interactable() && control->isEnabled()) {
            if (const QPointF centre = CentreIn(control, canvas); reaches(control, centre))
                reachable.append({control, centre});
        } else if (auto* mask = qobject_cast<TutorialMask*>(item)) {
            // A step of a tutorial goes on with a tap in its finger's hole, whatever lies below, or with a tap
            // anywhere on the overlay when it has no hole that can be tapped.
            const auto hole = mask->FingerHole();
            if (hole && mask->boundingRect().intersects(*hole)) {
                if (const QPointF centre = mask->mapToItem(canvas, hole->center()); reachesThrough(mask, centre))
                    reachable.append({mask, centre});
            } else if (mask->HasStep()) {
                if (const QPointF centre = CentreIn(mask, canvas); reaches(mask, centre))
                    reachable.append({mask, centre});
            }
        }
    }
    return reachable;
}

QStringList Monkey::BadTexts()
{
    // A key, alone or with a text around it: two underscores at least, or one after the families of keys that the
    // server names as texts.
    static const QRegularExpression key(
        R"((?<![A-Za-z0-9_])([A-Z][A-Z0-9]*(_[A-Z0-9]+){2,}|(TXT|COUNTRY)_[A-Z0-9]+)(?![A-Za-z0-9_]))");
    // And any key of the string tables, whatever its shape: "CodeExpired" as much as "ERROR_TITLE".
    static const QRegularExpression word(R"([\p{L}\p{N}_]+)");
    QStringList bad;
    for (const QQuickItem* item : SeenItems()) {
        if (const auto* label = qobject_cast<const Label*>(item)) {
            const QString text = label->Text();
            if (!label->TextKey().isEmpty() && text.isEmpty() && Language::HasKey(label->TextKey()))
                bad.append(Format("the label of {0} is empty", label->TextKey()));
            if (const auto found = key.match(text); found.hasMatch()) {
                bad.append(Format("the key {0} stands as a text", found.captured(1)));
                continue;
            }
            for (auto words = word.globalMatch(text); words.hasNext();)
                if (const QString shown = words.next().captured(); TextKeys().contains(shown)) {
                    bad.append(Format("the key {0} stands as a text", shown));
                    break;
                }
        }
    }
    return bad;
}

QPointF Monkey::SomePoint()
{
    const QQuickItem* canvas = Stage::Instance()->Canvas();
    return {double(Below(int(canvas->width()))), double(Below(int(canvas->height())))};
}

QString Monkey::SomeText()
{
    // Now and then the code that the server sent last, as a player reads it from the message.
    if (Chance(15))
        if (const QString code = server.LastCode(); !code.isEmpty())
            return code;
    if (Chance(70))
        return Typed[Below(std::size(Typed))];
    // Junk: controls, Latin, Greek and Cyrillic letters, combining marks, joiners and direction marks, symbols and
    // emoji. Scripts that want shaping which the game's fonts do not carry (Bengali, say) are left out, since Qt
    // warns about each font that lacks it.
    static constexpr std::pair<char32_t, char32_t> Ranges[] = {{0x01, 0x1F},     {0x20, 0x24F},    {0x300, 0x36F},
                                                               {0x370, 0x52F},   {0x2000, 0x206F}, {0x20A0, 0x20CF},
                                                               {0x2190, 0x2BFF}, {0xE000, 0xE0FF}, {0x1F300, 0x1FAFF}};
    QString junk;
    const int length = Chance(10) ? 300 + Below(700) : 1 + Below(20);
    for (int letter = 0; letter < length; ++letter) {
        const auto [first, last] = Ranges[Chance(70) ? 1 : Below(std::size(Ranges))];
        const char32_t code = first + char32_t(Below(int(last - first + 1)));
        junk += QString::fromUcs4(&code, 1);
    }
    return junk;
}

void Monkey::Act()
{
    // One who was signed out signs in again before long, as a player would.
    if (!IsSignedIn() && Chance(8)) {
        ExpectToComeBack("a sign-in");
        Note("sign in");
        Quit();
        LaunchReturning(*_player);
        return Advance(50ms + Below(400) * 1ms);
    }
    const int roll = Below(100);
    const QList<QQuickItem*> fields = roll >= 66 && roll < 74 ? Fields() : QList<QQuickItem*>();
    if (roll < 42 || (roll >= 66 && roll < 74 && fields.isEmpty()))
        TapSomething();
    else if (roll < 48) {
        const QPointF point = SomePoint();
        Note(Format("tap at {0},{1}", point.x(), point.y()));
        TapAt(point);
    } else if (roll < 56) {
        const QPointF from = SomePoint();
        const QPointF to = SomePoint();
        Note(Format("drag from {0},{1} to {2},{3}", from.x(), from.y(), to.x(), to.y()));
        Drag(from, to, 100ms + Below(600) * 1ms);
    } else if (roll < 66)
        Scroll();
    else if (roll < 74)
        TypeSomething(fields);
    else if (roll < 80)
        PressBack();
    else if (roll < 82)
        FollowLink();
    else if (roll < 89) {
        const auto span = Chance(80) ? 100ms + Below(1500) * 1ms : Seconds(1 + Below(20));
        Note(Format("wait {0} ms", int(span / 1ms)));
        Advance(span);
    } else if (roll < 97)
        ChangeFaults();
    else
        SomethingRare();
    // Lets the screen answer, as a player's next touch comes a moment later.
    Advance(50ms + Below(400) * 1ms);
}

void Monkey::TapSomething()
{
    const QList<Target> targets = Reachable();
    if (targets.isEmpty()) {
        Note("nothing to tap");
        return Advance(500ms);
    }
    // What has not been tapped yet in the round weighs more, so that the monkey goes deeper than the first screens. A
    // control of the screen in front is new on each screen; one beside it, such as a button of the bottom bar, is the
    // same wherever it shows, so that a new screen does not send the monkey away at once.
    QStringList names;
    int total = 0;
    const QQuickItem* screen = StandalonePanelService::CurrentStandalonePanel();
    for (const Target& target : targets) {
        names.append(screen && screen->isAncestorOf(target.item)
                         ? Format("{0} on {1}", Describe(target.item), StandalonePanelService::CurrentPanelType())
                         : Describe(target.item));
        total += _tapped.contains(names.last()) ? 1 : UntriedWeight;
    }
    qsizetype chosen = 0;
    for (int pick = Below(total); chosen < targets.size(); ++chosen) {
        pick -= _tapped.contains(names[chosen]) ? 1 : UntriedWeight;
        if (pick < 0)
            break;
    }
    const Target target = targets[std::min(chosen, targets.size() - 1)];
    _tapped.insert(names[std::min(chosen, targets.size() - 1)]);
    Note(Format("tap {0} at {1},{2}", Describe(target.item), int(target.point.x()), int(target.point.y())));
    // A field that a player taps is mostly typed into, if the tap has left it there.
    const QPointer<QQuickItem> field = qobject_cast<InputField*>(target.item) ? target.item : nullptr;
    TapAt(target.point);
    if (field && Chance(60))
        TypeSomething({field.data()});
}

QList<QQuickItem*> Monkey::Fields() const
{
    QList<QQuickItem*> fields;
    for (const Target& target : Reachable())
        if (qobject_cast<InputField*>(target.item))
            fields.append(target.item);
    return fields;
}

std::optional<QString> Monkey::AskedFor(const QQuickItem* field)
{
    // What a field asks for, as its look tells a player, it mostly gets: a phone number, new or the demo player's, or
    // the code that came last where digits go, an address where a letter's icon stands, and a plate, known to the
    // partner or not, beside a car.
    static const QString Numbers[] = {"5550000001", "5321234567", "5059876543"};
    static const QString Addresses[] = {"demo@kestrova.test", "oyuncu@kestrova.test"};
    static const QString Plates[] = {"34KMN123", "35İZM35", "06ABC42", "16XYZ99"};
    const auto one = [this](const auto& texts) { return std::optional<QString>(texts[Below(std::size(texts))]); };
    const QString icon = field->property("icon").toString();
    if (!Chance(70))
        return std::nullopt;
    if (field->property("digitsOnly").toBool()) {
        const QString code = server.LastCode();
        return Chance(40) && !code.isEmpty() ? std::optional(code) : one(Numbers);
    }
    if (icon.contains("mail"))
        return one(Addresses);
    if (icon == "directions_car")
        return one(Plates);
    return std::nullopt;
}

void Monkey::TypeSomething(const QList<QQuickItem*>& fields)
{
    QQuickItem* field = fields[Below(int(fields.size()))];
    const std::optional<QString> asked = AskedFor(field);
    const QString text = asked ? *asked : SomeText();
    Note(Format("type {0} chars into {1}", text.size(), Describe(field)));
    TapAt(CentreOf(field));
    // What the field asks for replaces what it holds, as a player puts a number right.
    if (asked) {
        PressKey(Qt::Key_A, Qt::ControlModifier);
        PressKey(Qt::Key_Backspace);
    } else if (Chance(30)) {
        PressKey(Qt::Key_Backspace);
    }
    Type(text);
    if (Chance(40))
        PressKey(Qt::Key_Return);
}

void Monkey::Scroll()
{
    QList<QQuickItem*> views;
    for (QQuickItem* item : SeenItems())
        if (item->inherits("QQuickFlickable"))
            views.append(item);
    if (views.isEmpty())
        return Note("nothing to scroll");
    QQuickItem* view = views[Below(int(views.size()))];
    const QPointF centre = CentreOf(view);
    const bool across = Chance(25);
    const double reach = (across ? view->width() : view->height()) * (20 + Below(60)) / 100.0 * (Chance(50) ? 1 : -1);
    const QPointF to = centre + (across ? QPointF(reach, 0) : QPointF(0, reach));
    Note(Format("scroll {0} by {1}", Describe(view), int(reach)));
    Drag(centre, to, 80ms + Below(400) * 1ms);
}

void Monkey::FollowLink()
{
    // A link or a push from outside names any registered screen; the game restarts to follow it.
    const std::set<PanelTypes> registered = Registered();
    if (registered.empty() || !IsSignedIn())
        return Note("no link to follow");
    ExpectToComeBack("a link");
    const PanelTypes type = *std::next(registered.begin(), Below(int(registered.size())));
    const QString number = QString::number(static_cast<int>(type));
    if (Chance(70)) {
        Note(Format("follow the link to {0}", type));
        AppLinks::Instance()->LinkReceived.Raise("kestrova://panel_open/" + number);
    } else {
        Note(Format("open the push to {0}", type));
        PushMessaging::Instance()->MessageReceived.Raise(
            PushMessage{QMap<QString, QString>{{FirebaseInitializer::PANEL_LINK, number}}});
        (void)GameManager::RestartGame();
    }
}

void Monkey::PressBack()
{
    const QList<Target> targets = Reachable();
    for (QQuickItem* item : SeenItems()) {
        auto* back = qobject_cast<QQuickItem*>(item->property("btnBack").value<QObject*>());
        for (const Target& target : targets)
            if (back && target.item == back) {
                Note("press back");
                return TapAt(target.point);
            }
    }
    Note("no back to press");
}

void Monkey::ChangeFaults()
{
    std::set<Opcodes> asked;
    for (const RequestFrame& request : server.Requests())
        asked.insert(request.opcode);
    const std::vector<Opcodes> opcodes(asked.begin(), asked.end());
    const auto someOpcode = [&] {
        return opcodes.empty() ? Opcodes::HealthCheck : opcodes[Below(int(opcodes.size()))];
    };
    const auto times = [&] { return Chance(60) ? devserver::Times::Once : devserver::Times::Always; };

    const int change = Below(11);
    if (change < 9)
        _faultsExcuseUntil = Seconds::max();
    switch (change) {
    case 0: {
        const int ms = 200 + Below(6000);
        Note(Format("fault: answers {0} ms late", ms));
        return server.SetDelay(std::chrono::milliseconds(ms));
    }
    case 1: {
        const Opcodes opcode = someOpcode();
        const int code = 1 + Below(255);
        Note(Format("fault: {0} answers error {1}", opcode, code));
        return server.Fail(opcode, code, times());
    }
    case 2: {
        const Opcodes opcode = someOpcode();
        Note(Format("fault: {0} is not answered", opcode));
        return server.Silence(opcode, times());
    }
    case 3:
        Note("fault: frames are split");
        return server.SetFraming(devserver::Framing::Split);
    case 4:
        Note("fault: frames are joined");
        return server.SetFraming(devserver::Framing::Joined);
    case 5:
        Note("fault: the connection drops");
        return server.DropConnections();
    case 6:
        Note("fault: the server refuses connections");
        server.RefuseConnections();
        return server.DropConnections();
    case 7:
        Note("fault: pictures fail");
        return server.FailWeb("/pictures");
    case 8:
        Note("fault: every web request fails");
        return server.FailWeb("/");
    default:
        ExpectToComeBack("the end of the faults");
    }
}

void Monkey::EndFaults()
{
    Note("faults end");
    // What was on its way as they ended may still fail: a request not answered waits for its time-out.
    if (_faultsExcuseUntil == Seconds::max())
        _faultsExcuseUntil = FrameLoop::Instance()->Time() + FaultsAftermath;
    server.RestoreAll();
    server.SetDelay(server.Settings().delay);
    (void)server.AcceptConnections();
}

bool Monkey::IsSignedIn() const
{
    return UserManager::Instance() && UserManager::Instance()->IsInitialized();
}

bool Monkey::ScreenTakesTaps()
{
    // A dialog, an alert or an advert over the screen is a step on the way, however often it comes back.
    return std::ranges::any_of(Reachable(), [](const Target& target) { return !IsWayOn(target.item); });
}

bool Monkey::IsPlaying() const
{
    return IsSignedIn() && ServerManager::Instance()->ConnectionState() &&
           !TransitionPanelHandler::Instance()->IsActive() && !IsBusy() && ScreenTakesTaps();
}

bool Monkey::HasWayOn() const
{
    // Before the sign-in: the entry screen over the half-open curtain, with nothing loading and something to tap.
    const TransitionPanelHandler& curtain = *TransitionPanelHandler::Instance();
    return !IsSignedIn() && ServerManager::Instance()->ConnectionState() &&
           (!curtain.IsActive() || curtain.IsHalfOpen()) && !IsBusy() && ScreenTakesTaps();
}

void Monkey::SomethingRare()
{
    const int pick = Below(11);
    // Whatever the monkey resets, the player must have been able to go on before it.
    if (pick >= 4)
        ExpectToComeBack("a reset");
    switch (pick) {
    case 0:
    case 1:
        Note("the week ends");
        return server.EndWeek();
    case 2: {
        // One of the server's announcements, of any of its categories, the lucky ball's among them.
        const int category = Below(8);
        Note(Format("the server announces a popup of category {0}", category));
        return server.Announce({category});
    }
    case 3:
        // No screen of the game opens the legend league's form: the leagues open the ordinary one, with a new league's
        // record. The monkey opens it so, for a player never meets it otherwise; as a screen would, only while nothing
        // covers the screen, since no screen opens another behind its own dialog.
        if (!IsSignedIn() || !ScreenTakesTaps())
            break;
        Note("a screen opens the legend league's form");
        (void)PanelService::OpenPanel(
            PanelTypes::CreateLegendLeague,
            PanelCreateLegendLeagueProvider::Data{.receiveDataCreateLeague = ReceiveDataCreateLeague{}});
        return;
    case 4:
    case 5:
        if (!IsSignedIn())
            break;
        Note("restart in place");
        (void)GameManager::RestartGame();
        return;
    case 6:
    case 7:
        Note("the game is closed and opened again");
        Quit();
        return LaunchReturning(*_player);
    case 8:
        if (IsSignedIn()) {
            Note("sign out");
            _signingOut = SignOut();
        } else {
            Note("sign in");
            Quit();
            LaunchReturning(*_player);
        }
        return;
    default:
        if (!IsSignedIn())
            break;
        const bool turkish = Language::IsTurkish();
        const AvailableLanguages other = turkish ? AvailableLanguages::English : AvailableLanguages::Turkish;
        Note(Format("switch the language to {0}", other));
        LocalPrefs::Set(PlayerPrefConstants::CURRENT_LANGUAGE, EnumName(other));
        Language::Instance()->SetLangTextsWithFile(other);
        (void)GameManager::RestartGame();
        return;
    }
    Note("nothing rare to do");
}

void Monkey::Note(const QString& action)
{
    _trace.append(Format("{0} {1}", _done, action));
}

void Monkey::Check()
{
    if (HasFailure())
        Report("a failure (see above)");
    if (const QStringList bad = BadTexts(); !bad.isEmpty())
        Report(bad.join("; "));
    // An error that ended an operation unhandled is a fault, or wants a handled, logged case where it arises.
    for (; _logRead < log.size(); ++_logRead) {
        const QString& line = log[_logRead];
        if (line.contains("Unhandled error"))
            Report(line);
        // A screen that failed to open is logged once, by the panel service. With no faults behind it, that is a
        // finding, unless a link or push named a screen that opens only with a record, or the open was let go.
        if (line.contains("Failed to open panel") && FrameLoop::Instance()->Time() > _faultsExcuseUntil &&
            !line.contains("Opening without data is not implemented") && !line.contains("was cancelled"))
            Report(line);
    }
}

void Monkey::ExpectToComeBack(const QString& when)
{
    EndFaults();
    // By taps alone, the player must get back to a playing session, or to the way on from a screen before the
    // sign-in: a dialog over a closed curtain or a spinner, or an advert over them, is tapped, as a player would, and
    // nothing else is.
    const Seconds until = FrameLoop::Instance()->Time() + ComebackLimit;
    int taps = 0;
    // A button that only brings its dialog back, such as a confirmation with nothing typed, is not tapped again while
    // the dialog offers another: the player tries its other way out.
    std::set<QString> tried;
    for (;;) {
        // A way on counts only if it is still there a few seconds on, with nothing tapped.
        if (IsPlaying() || HasWayOn()) {
            Advance(WayOnLasts);
            Check();
            if (IsPlaying() || HasWayOn())
                break;
            Note("the way on has gone again");
        }
        if (FrameLoop::Instance()->Time() >= until)
            Report(Format("stuck at {0}: no way to play that lasts {1} s, {2} s after the faults ended. On screen: {3}",
                          when, WayOnLasts.count(), ComebackLimit.count(), VisibleTexts().join(" | ")));
        QList<Target> ways = Reachable();
        ways.removeIf([](const Target& target) { return !IsWayOn(target.item); });
        auto way =
            std::ranges::find_if(ways, [&](const Target& target) { return !tried.contains(Describe(target.item)); });
        if (way == ways.end())
            way = ways.begin();
        if (way != ways.end() && taps < WayOnTaps) {
            ++taps;
            tried.insert(Describe(way->item));
            Note(Format("the way on: tap {0}", Describe(way->item)));
            TapAt(way->point);
            Advance(1s);
        } else {
            Advance(500ms);
        }
        Check();
    }
}

void Monkey::Report(const QString& finding)
{
    PrintRecent(_trace, _seed, _done, _planned);
    Shot(Format("monkey-{0}", _seed), 0s);
    throw Error("Monkey finding with seed {0} after {1} actions: {2}", _seed, _done, finding);
}

} // namespace kestrova
