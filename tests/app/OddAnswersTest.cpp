#include "support/journey/OddAnswers.h"
#include "bench/samples/Samples.h"
#include "game/squad/SquadService.h"
#include "net/ServerManager.h"
#include "session/curtain/TransitionPanelHandler.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/Dialog.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "user/UserManager.h"

#include <QElapsedTimer>

#include <cstdio>
#include <set>

namespace kestrova {
namespace {

using odd::Oddity;

class OddAnswers : public Journey
{
public:
    static bool IsPlaying()
    {
        return ServerManager::Instance()->ConnectionState() && UserManager::Instance()->IsInitialized() &&
               !TransitionPanelHandler::Instance()->IsActive();
    }

    /// Back to a signed-in player, however the last message left the game: signed out, restarting or cut off.
    /// Answers whether it came back by itself.
    bool Recover()
    {
        if (RunUntil(IsPlaying, 20s)) {
            Settle();
            return true;
        }
        LaunchSignedIn();
        return false;
    }

    /// Every answer of the server comes in the shape of `kind`, errors and pushes apart.
    void AnswerEverything(Oddity kind)
    {
        odd::ForEachAnswer([&]<Opcodes Opcode>() {
            server.Replace(Opcode, AnswerFrame{Opcode, false, odd::OddPayloadOf<AnswerOf<Opcode>>(kind)},
                           devserver::Times::Always);
        });
    }
};

TEST_F(OddAnswers, EveryMessageInEveryOddShapeLeavesTheGameRunning)
{
    LaunchSignedIn();
    int tried = 0;
    int delivered = 0;
    QStringList relaunched;
    std::set<Opcodes> deadAfter;
    odd::ForEachAnswer([&]<Opcodes Opcode>() {
        // The game's own handlers come first and may refuse the message; this one only counts what arrived.
        ServerManager::Instance()->RegisterFrameHandler(Opcode, &owner, HandlerForm::Plain,
                                                        [&delivered](const AnswerFrame&) { ++delivered; });
        for (const odd::OddPayload& payload : odd::OddPayloads<AnswerOf<Opcode>>()) {
            SCOPED_TRACE((EnumName(Opcode) + ", " + payload.what).toStdString());
            server.Push(AnswerFrame{Opcode, false, payload.bytes});
            Frames(3);
            ++tried;
            if (!IsPlaying() && !Recover()) {
                relaunched << EnumName(Opcode) + " (" + payload.what + ")";
                deadAfter.insert(Opcode);
            }
        }
    });
    Recover();
    std::printf("%d odd messages tried, %d frames handled; relaunched after: %s\n", tried, delivered,
                qUtf8Printable(relaunched.join(", ")));
    EXPECT_GT(tried, 900);
    EXPECT_GT(delivered, tried / 4) << "the odd messages reach the game";
    // Only maintenance and a sign-out leave the game where it does not come back by itself, as they should.
    EXPECT_THAT(deadAfter, testing::ElementsAre(Opcodes::LogOut, Opcodes::MaintenanceV2));
}

class OddScreens : public OddAnswers, public testing::WithParamInterface<Oddity>
{
public:
    enum class Outcome
    {
        Shown,
        Told,
        Neither
    };

    /// Whether the open ended in the screen that it was asked for, its empty look included, or else a dialog that
    /// came up during it, and so is not one of `before`, tells the player why not.
    Outcome ShownOrTold(PanelTypes type, const PanelTask& open, const QList<QPointer<Dialog>>& before) const
    {
        try {
            const QPointer<MyUI> panel = open.IsDone() ? open.Result() : nullptr;
            if ((panel && panel->isVisible()) || StandalonePanelService::CurrentPanelType() == type)
                return Outcome::Shown;
        } catch (const std::exception&) {
        }
        const bool told =
            std::ranges::any_of(Dialogs(), [&](const QPointer<Dialog>& dialog) { return !before.contains(dialog); });
        return told ? Outcome::Told : Outcome::Neither;
    }

    /// The dialogs on show: one that is hidden and shown again for a new message counts as new.
    QList<QPointer<Dialog>> Dialogs() const
    {
        QList<QPointer<Dialog>> dialogs;
        for (Dialog* dialog : FindAll<Dialog>())
            if (dialog->isVisible())
                dialogs << dialog;
        return dialogs;
    }
};

TEST_P(OddScreens, EveryScreenOpensOnThemAndTheGameGoesOn)
{
    LaunchSignedIn();
    // The records are made before the answers turn odd, from what the server sent: a footballer's comes from the
    // saved squad, which the player saves first.
    SquadService& squads = *SquadService::Instance();
    squads.ResetVirtualSquad(0);
    squads.SetVirtualSquad(Await(squads.AutoFillSquad()));
    ASSERT_FALSE(Await(squads.SendVirtualSquad())) << "the server refused the squad";
    const std::vector<bench::Screen> screens = bench::Screens();
    AnswerEverything(GetParam());
    int opened = 0;
    int withRecord = 0;
    QStringList untold;
    QStringList told;
    for (const bench::Screen& screen : screens) {
        const PanelTypes type = screen.type;
        const bool needsRecord = !PanelService::ProviderOf(type).open;
        // The badges lay out a cell, and fetch a picture, for every badge: the thousands that fill a frame take
        // minutes under the sanitizers. Left out here until that list recycles its cells.
        if (GetParam() == Oddity::Huge && type == PanelTypes::Badges)
            continue;
        SCOPED_TRACE(EnumName(type).toStdString());
        QElapsedTimer timer;
        timer.start();
        // A screen that is opened from another, such as a footballer's picked from the squad, comes up on that one.
        if (needsRecord && screen.from != PanelTypes::Home) {
            const PanelTask from = PanelService::OpenPanel(screen.from);
            EXPECT_TRUE(RunUntil([&] { return from.IsDone(); }, 15s));
        }
        const QList<QPointer<Dialog>> before = Dialogs();
        const PanelTask open = needsRecord ? PanelService::OpenPanel(type, screen.data) : PanelService::OpenPanel(type);
        withRecord += needsRecord;
        // An open that fails on what came back is the screen's error; one that never ends is a hang.
        EXPECT_TRUE(RunUntil([&] { return open.IsDone(); }, 15s));
        // A request that the server leaves unanswered costs the connection, which the game then takes up again.
        const bool ended = RunUntil(
            [this] { return (!IsBusy() && ServerManager::Instance()->PendingOpcodes().empty()) || !IsPlaying(); }, 30s);
        EXPECT_TRUE(ended) << "the loading ends";
        if (ended && IsPlaying()) {
            Settle();
            const Outcome outcome = ShownOrTold(type, open, before);
            if (outcome != Outcome::Shown)
                (outcome == Outcome::Told ? told : untold) << EnumName(type);
        }
        ++opened;
        if (timer.elapsed() > 5000)
            std::printf("%s took %lld ms\n", qUtf8Printable(EnumName(type)), timer.elapsed());
        if (!IsPlaying()) {
            server.RestoreAll();
            Recover();
            AnswerEverything(GetParam());
        }
    }
    server.RestoreAll();
    Recover();
    std::printf("%d screens opened on odd answers, %d of them with a record\n", opened, withRecord);
    EXPECT_GT(opened, 50);
    EXPECT_GE(withRecord, 18) << "the numbers that need a record open with one";
    EXPECT_EQ(untold, QStringList()) << "neither shown nor told to the player";
    // A screen whose answer comes without its record has an empty look to show; only the tournament, which cannot
    // tell whether it runs, says why it does not open.
    if (GetParam() == Oddity::Nil)
        EXPECT_EQ(told, QStringList{"Tournament"}) << "told rather than shown";
    const PanelTask home = PanelService::OpenPanel(PanelTypes::Home);
    EXPECT_TRUE(RunUntil([&] { return home.IsDone(); }));
    EXPECT_TRUE(IsPlaying());
}

std::string NameOf(const testing::TestParamInfo<Oddity>& info)
{
    constexpr const char* names[] = {"Filled", "Nil", "Empty", "Huge", "Unnamed", "LongText", "Earliest", "Latest"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, OddScreens,
                         testing::Values(Oddity::Nil, Oddity::Empty, Oddity::Huge, Oddity::UnnamedEnum,
                                         Oddity::LongText, Oddity::Earliest, Oddity::Latest),
                         NameOf);

} // namespace
} // namespace kestrova
