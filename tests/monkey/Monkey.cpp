#include "Monkey.h"

#include "engine/controls/Control.h"
#include "engine/controls/InputField.h"
#include "engine/controls/Label.h"
#include "engine/scene/Stage.h"
#include "foundation/language/Language.h"
#include "foundation/storage/LocalPrefs.h"
#include "foundation/storage/PlayerPrefConstants.h"
#include "game/tutorial/overlay/TutorialMask.h"
#include "screens/profile/account/SignOut.h"
#include "session/GameManager.h"
#include "user/UserManager.h"

#include <QFile>
#include <QRegularExpression>

#include <set>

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
/// check well within it.
constexpr Seconds ComebackLimit = 90s;
constexpr int CalmEvery = 500;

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
    "5550000001",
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

} // namespace

Monkey::Monkey(devserver::Options serverOptions) : Journey(std::move(serverOptions))
{
    playing = this;
#ifdef KESTROVA_SANITIZED
    __sanitizer_set_death_callback(OnSanitizerDeath);
#endif
}

Monkey::~Monkey()
{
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
    Note(Format("start on a phone in {0}, {1} actions", QLocale::languageToString(phoneLanguage), actions));
    LaunchSignedIn();
    for (_done = 0; _done < actions; ++_done) {
        Act();
        Check();
        // A long round looks for a stuck client now and then, not only at its end.
        if ((_done + 1) % CalmEvery == 0)
            ExpectToComeBack();
    }
    ExpectToComeBack();
}

QQuickItem* Monkey::TakerAt(QPointF point, const QList<QQuickItem*>& seen)
{
    QQuickItem* canvas = Stage::Instance()->Canvas();
    for (QQuickItem* item : seen)
        if (item->isEnabled() && (item->acceptedMouseButtons() & Qt::LeftButton) &&
            item->contains(item->mapFromItem(canvas, point)))
            return item;
    return nullptr;
}

QList<Monkey::Target> Monkey::Reachable()
{
    QQuickItem* canvas = Stage::Instance()->Canvas();
    const QRectF screen(0, 0, canvas->width(), canvas->height());
    const QList<QQuickItem*> seen = SeenItems();
    const auto reaches = [&](QQuickItem* item, QPointF point) {
        if (!screen.contains(point))
            return false;
        QQuickItem* taker = TakerAt(point, seen);
        return taker == item || (taker && item->isAncestorOf(taker));
    };
    QList<Target> reachable;
    for (QQuickItem* item : seen) {
        if (auto* control = qobject_cast<Control*>(item); control && control->Interactable() && control->isEnabled()) {
            if (const QPointF centre = CentreIn(control, canvas); reaches(control, centre))
                reachable.append({control, centre});
        } else if (auto* mask = qobject_cast<TutorialMask*>(item)) {
            // A step of a tutorial goes on with a tap in its finger's hole, whatever lies below.
            if (const auto hole = mask->FingerHole(); hole && !hole->isEmpty())
                if (const QPointF centre = mask->mapToItem(canvas, hole->center()); screen.contains(centre))
                    reachable.append({mask, centre});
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
    QStringList bad;
    for (const QQuickItem* item : SeenItems()) {
        if (const auto* label = qobject_cast<const Label*>(item)) {
            if (!label->TextKey().isEmpty() && label->Text().isEmpty() && Language::HasKey(label->TextKey()))
                bad.append(Format("the label of {0} is empty", label->TextKey()));
            if (const auto found = key.match(label->Text()); found.hasMatch())
                bad.append(Format("the key {0} stands as a text", found.captured(1)));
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
    const int roll = Below(100);
    if (roll < 42)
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
        TypeSomething();
    else if (roll < 81)
        PressBack();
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
    const Target target = targets[Below(int(targets.size()))];
    Note(Format("tap {0} at {1},{2}", Describe(target.item), int(target.point.x()), int(target.point.y())));
    TapAt(target.point);
}

void Monkey::TypeSomething()
{
    QList<QQuickItem*> fields;
    for (const Target& target : Reachable())
        if (qobject_cast<InputField*>(target.item))
            fields.append(target.item);
    if (fields.isEmpty())
        return Note("nothing to type into");
    QQuickItem* field = fields[Below(int(fields.size()))];
    const QString text = SomeText();
    Note(Format("type {0} chars into {1}", text.size(), Describe(field)));
    TapAt(CentreOf(field));
    if (Chance(30))
        PressKey(Qt::Key_Backspace);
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

    switch (Below(11)) {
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
        EndFaults();
    }
}

void Monkey::EndFaults()
{
    Note("faults end");
    server.RestoreAll();
    server.SetDelay(server.Settings().delay);
    (void)server.AcceptConnections();
}

bool Monkey::IsSignedIn() const
{
    return UserManager::Instance() && UserManager::Instance()->IsInitialized();
}

void Monkey::SomethingRare()
{
    switch (Below(5)) {
    case 0:
        Note("the week ends");
        return server.EndWeek();
    case 1:
        if (!IsSignedIn())
            break;
        Note("restart in place");
        (void)GameManager::RestartGame();
        return;
    case 2:
        Note("the game is closed and opened again");
        Quit();
        return LaunchReturning(server.DemoPlayer());
    case 3:
        if (IsSignedIn()) {
            Note("sign out");
            _signingOut = SignOut();
        } else {
            Note("sign in");
            Quit();
            LaunchReturning(server.DemoPlayer());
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
}

void Monkey::ExpectToComeBack()
{
    EndFaults();
    // A loading indicator or a curtain may stay while a dialog over it offers a way on.
    const auto back = [] { return !Reachable().isEmpty(); };
    if (!RunUntil(back, ComebackLimit))
        Report(Format("stuck: nothing to tap {0} s after the faults ended. On screen: {1}", ComebackLimit.count(),
                      VisibleTexts().join(" | ")));
    Check();
}

void Monkey::Report(const QString& finding)
{
    PrintRecent(_trace, _seed, _done, _planned);
    Shot(Format("monkey-{0}", _seed), 0s);
    throw Error("Monkey finding with seed {0} after {1} actions: {2}", _seed, _done, finding);
}

} // namespace kestrova
