/*
 * Checks the debug page's tools against a client wired to a test server. Messages that arrive are
 * kept in MessageHistory, and DebugCheats exports them as JSON to the clipboard, by opcode or as a
 * whole. The clipboard and the browser are replaced by fakes, which must be added before an
 * export. The last test leaves a request pending instead.
 */
#include "net/debug/DebugCheats.h"
#include "WireRig.h"
#include "net/debug/MessageHistory.h"
#include "platform/Clipboard.h"
#include "support/platform/FakePlatform.h"

namespace kestrova {

// Keeps the copied text in memory, so that a test can read it without touching the system's
// clipboard.
struct HeldClipboard : Clipboard
{
    QString Text() const override { return held; }
    void SetText(const QString& text) override { held = text; }

    QString held;
};

using ConnectionDebugTools = WireRig;

TEST_F(ConnectionDebugTools, ExportTheHistoryWholeOrByType)
{
    const HeldClipboard& clipboard = services.Add<HeldClipboard>();
    const FakeUrlOpener& browser = services.Add<FakeUrlOpener>();
    BuildSettings::Instance()->jsonViewerUrl = "https://viewer.test/";
    server->RegisterHandler<Opcodes::OpenPanel>(&owner, [](bool) {});
    server->RegisterHandler<Opcodes::SendGsmOtp>(&owner, [](bool) {});
    server->RegisterHandler<Opcodes::ServerTime>(&owner, [](auto) {});
    Connect();
    // The history keeps two of these three: ServerTime arrives but is left out, while the error
    // frame is kept like a message.
    Write(Frame<Opcodes::OpenPanel>(true) + Frame<Opcodes::ServerTime>(1) + ErrorFrame(Opcodes::SendGsmOtp, 1));

    DebugCheats page;
    // OpenPanel comes last because the two before it must export nothing: the browser is opened
    // once, and the clipboard holds this one's entry.
    for (const char* name : {"ServerTime", "NoSuchOpcode", "OpenPanel"}) {
        page.SelectedOpcode = name;
        page.LogMessageForSelectedOpcode();
    }
    EXPECT_EQ(Logged("No messages to export for opcode: ServerTime"), 1);
    EXPECT_EQ(Logged("Failed to export message history: "), 1);
    EXPECT_EQ(browser.opened, QStringList{"https://viewer.test/"});
    // simplified() folds the line breaks and indents of the JSON into single spaces.
    EXPECT_EQ(clipboard.held.simplified(), R"([ { "Opcode": "OpenPanel", "Value": 182, "JsonData": true, )"
                                           R"("Timestamp": "2026-12-23 09:00:00", "HasError": false } ])");

    DebugCheats::LogMessageHistory();
    // The key stands once in an entry, so the count is the number of messages: OpenPanel and the
    // failed SendGsmOtp.
    EXPECT_EQ(clipboard.held.count("Opcode"), 2);
    DebugCheats::ClearMessageHistory();
    DebugCheats::LogMessageHistory();
    EXPECT_EQ(clipboard.held, "[]");
}

// The copy goes wherever the tester pastes it: a secret is masked there by its value, as in the log, also where a
// message holds it under a name that no record marks.
TEST_F(ConnectionDebugTools, TheCopyOfTheHistoryIsMaskedAsTheLogIs)
{
    const HeldClipboard& clipboard = services.Add<HeldClipboard>();
    services.Add<FakeUrlOpener>();
    server->RegisterHandler<Opcodes::SetUsername>(&owner, [](const OptionalText&) {});
    Connect();
    // Kept in lower case and sent in capitals below, so the mask must match whatever the case.
    Secrets::Keep("derya@example.test");
    Write(Frame<Opcodes::SetUsername>(OptionalText("DERYA@example.test")));

    DebugCheats::LogMessageHistory();
    EXPECT_TRUE(clipboard.held.contains(R"("JsonData": "***")")) << clipboard.held.toStdString();
    EXPECT_FALSE(clipboard.held.contains("example.test", Qt::CaseInsensitive)) << clipboard.held.toStdString();
}

TEST_F(ConnectionDebugTools, TheHistoryKeepsTheNewestMessagesWithinItsBudget)
{
    const HeldClipboard& clipboard = services.Add<HeldClipboard>();
    services.Add<FakeUrlOpener>();
    MessageHistory& history = *MessageHistory::Instance();
    const auto add = [&](Opcodes opcode, qsizetype characters) {
        // The two quotes count towards the length, so the text is a valid JSON string of exactly
        // the given number of characters.
        history.Add(opcode, '"' + QString(characters - 2, 'x') + '"', false);
    };
    const auto kept = [&] {
        QList<Opcodes> opcodes;
        for (const MessageHistory::Entry& entry : history.Entries())
            opcodes << entry.opcode;
        return opcodes;
    };
    constexpr qsizetype Half = MessageHistory::TextBudget / 2;

    add(Opcodes::OpenPanel, 10);
    add(Opcodes::GetSquad, Half);
    add(Opcodes::GetTeams, Half);
    // 10 + Half + Half is 10 over the budget, so the oldest goes; the two halves fill it exactly
    // and may stay.
    EXPECT_EQ(kept(), (QList{Opcodes::GetSquad, Opcodes::GetTeams}));
    add(Opcodes::GetWeekList, MessageHistory::TextBudget + 1);
    // A message larger than the whole budget pushes out the others but is kept itself, so the
    // newest can always be exported.
    EXPECT_EQ(kept(), QList{Opcodes::GetWeekList});

    // Clearing must also reset the counted size: with the oversized message still counted, the two
    // halves would not both fit.
    DebugCheats::ClearMessageHistory();
    add(Opcodes::GetSquad, Half);
    add(Opcodes::GetTeams, Half);
    EXPECT_EQ(kept(), (QList{Opcodes::GetSquad, Opcodes::GetTeams}));
    DebugCheats::LogMessageHistory();
    EXPECT_EQ(clipboard.held.count("Opcode"), 2);
}

TEST_F(ConnectionDebugTools, ProvokeAStuckLoadingState)
{
    // Nothing in this test answers the request, so it stays among the pending opcodes and the
    // loading state is not followed by another event.
    DebugCheats::CreateBugCase();
    DebugCheats::LogPendingOpcodes();
    EXPECT_EQ(events, QStringList{"loading"});
    EXPECT_EQ(Logged(R"(Pending Opcodes: [{"Name":"AnswerSurvey","Value":178}])"), 1);
}

} // namespace kestrova
