#include "bench/samples/CraftedPictures.h"
#include "foundation/pictures/decoding/PictureDecoder.h"
#include "tests/picture_worker/WorkerRun.h"

#include <cstring>
#include <vector>

namespace kestrova {
namespace {

using namespace CraftedPictures;
using Exit = WorkerWire::Exit;

/// The sizes of the pictures that a worker answered once it said that it was set up, one after the other, 0 x 0 for a
/// refusal.
std::vector<QSize> Answered(const QByteArray& output)
{
    std::vector<QSize> sizes;
    if (!output.startsWith(WorkerWire::SetUp.toByteArray()))
        return sizes;
    for (qsizetype at = WorkerWire::SetUp.size(); output.size() - at >= qsizetype(sizeof(WorkerWire::Answer));) {
        WorkerWire::Answer answer;
        std::memcpy(&answer, output.constData() + at, sizeof answer);
        sizes.emplace_back(answer.width, answer.height);
        at += qsizetype(sizeof answer) + qsizetype(answer.width) * answer.height * 4;
    }
    return sizes;
}

/// `bytes` with the byte at `at` (from the end, where below 0) flipped.
QByteArray Flipped(QByteArray bytes, qsizetype at)
{
    bytes[at < 0 ? bytes.size() + at : at] ^= 0x55;
    return bytes;
}

/// `jpeg` with `change` made to the bytes from `at` past its scan's head on.
template <typename Change>
QByteArray InScan(QByteArray jpeg, qsizetype at, Change change)
{
    const qsizetype scan = jpeg.indexOf("\xFF\xDA");
    const qsizetype data = scan + 2 + (uchar(jpeg[scan + 2]) << 8 | uchar(jpeg[scan + 3]));
    change(jpeg, data + at);
    return jpeg;
}

TEST(WorkerOutputTest, WhatItsLibrariesSayOfADamagedPictureCostsNoPictureWhateverTheLoggingRules)
{
    // libpng writes a line to the error output at each damaged PNG, the JPEG reader a warning at corrupt data, and Qt
    // whatever a logging rule of the environment turns on, the font code's at a drawing's text above all. Before,
    // the optimised worker's filter killed it at that line: the picture was taken for a costly one, and a worker was
    // lost with it; under "*.debug=true" every drawing with a text was. Under QT_FATAL_WARNINGS, Qt aborted both
    // workers at a warning that no category passed: each drawing that Qt warns of was costly (where the runtime's
    // folder is not named, already at the warning of its set-up, so that no worker set itself up).
    const QByteArray png = Encoded(Photo(16), "PNG");
    const QByteArray jpeg = Encoded(Photo(64), "JPEG");
    // The image data, past its chunk's head, and the chunks before it.
    const qsizetype imageData = png.indexOf("IDAT") + 4;
    const QByteArray beforeData = png.left(imageData - 8);
    const QByteArray end = Chunk("IEND", {});
    const QSize refused(0, 0);
    const struct
    {
        const char* what;
        QByteArray bytes;
        QSize answered;
    } pictures[] = {
        {"a PNG", png, {16, 16}},
        {"a JPEG", jpeg, {64, 64}},
        {"a drawing with a text",
         Svg("<text x='4' y='40' font-family='League Spartan' font-size='20'>Ağ 12</text>", 64, 64),
         {256, 256}},
        // Qt warns of each whatever its categories, which a rule of the environment can make fatal.
        {"a drawing with a text of no size", Svg("<text x='4' y='40' font-size='-5'>Ağ 12</text>", 64, 64), {256, 256}},
        {"a drawing whose gradient takes its stops from none",
         Svg("<linearGradient id='g' xlink:href='#none'/><rect width='9' height='9' fill='url(#g)'/>", 64, 64),
         {256, 256}},
        {"a PNG cut off after its image data", png.chopped(end.size()), refused},
        {"a PNG of image data cut short", beforeData + Chunk("IDAT", png.mid(imageData, 20)) + end, refused},
        {"a PNG with a byte of its image data flipped", Flipped(png, imageData + 10), refused},
        {"a PNG with its header's check flipped", Flipped(png, 8 + 25 - 1), refused},
        {"a PNG with its image data's check flipped", Flipped(png, -end.size() - 1), refused},
        {"a PNG with a critical chunk of no known kind", AfterHeader(png, Chunk("ABCD", "what")), refused},
        {"a PNG whose image data inflates to nothing",
         beforeData + Chunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + end, refused},
        // The JPEG reader makes what it can of a damaged scan, and warns.
        {"a JPEG cut off in its scan",
         InScan(jpeg, 200, [](QByteArray& bytes, qsizetype at) { bytes.truncate(at); }),
         {64, 64}},
        {"a JPEG with bytes of its scan flipped",
         InScan(jpeg, 0,
                [](QByteArray& bytes, qsizetype at) {
                    for (; at < bytes.size() - 2; at += 37)
                        bytes[at] = char(bytes[at] ^ 0x55);
                }),
         {64, 64}},
        {"a JPEG with a marker in its scan",
         InScan(jpeg, 20, [](QByteArray& bytes, qsizetype at) { bytes.insert(at, "\xFF\xD3", 2); }),
         {64, 64}},
        {"a JPEG without its scan", jpeg.left(jpeg.indexOf("\xFF\xDA")), refused},
        {"a JPEG whose table of codes is damaged",
         QByteArray(jpeg).replace(jpeg.indexOf("\xFF\xC4") + 5, 16, QByteArray(16, '\xFF')), refused},
    };
    QByteArray input;
    for (const auto& picture : pictures)
        input += Request(picture.bytes);
    const std::pair<const char*, const char*> environments[] = {
        {nullptr, nullptr},
        {"QT_LOGGING_RULES", "*.debug=true"},
        {"QT_LOGGING_RULES", "*=true"},
        // The font library's, which writes to the standard output.
        {"FC_DEBUG", "1"},
        // Qt's, which aborts at a warning.
        {"QT_FATAL_WARNINGS", "1"},
    };
    for (const char* worker : BothWorkers) {
        for (const auto& [name, value] : environments) {
            const std::string asked = name ? std::string(name) + '=' + value : "no rules";
            // The worker inherits the client's environment. It is set here rather than in the child, whose memory
            // may be the test's own until it runs the worker.
            if (name)
                qputenv(name, value);
            const WorkerEnd ended = RunWorker(worker, {"30"}, input);
            if (name)
                qunsetenv(name);
            // One worker answers every picture, and ends when its input does.
            EXPECT_EQ(ended, Exited(Exit::Done)) << worker << ", " << asked << ": " << testing::PrintToString(ended);
            const std::vector<QSize> answered = Answered(ended.output);
            for (size_t index = 0; index < std::size(pictures); ++index) {
                EXPECT_EQ(index < answered.size() ? answered[index] : QSize(), pictures[index].answered)
                    << worker << ", " << asked << ": " << pictures[index].what;
            }
        }
    }
}

TEST(WorkerOutputTest, TheSanitizersStillReportToTheErrorOutputThatTheWorkerWasStartedWith)
{
    // What the libraries say goes to the null device; a report of the sanitizers, which the tests read, goes on to
    // the error output as before. Before, a report made once set up was cut off after its first line, by the filter.
    const WorkerEnd end = RunWorker(WorkerWire::Program, {"30", "--try=overflow"}, {});
    EXPECT_NE(end, Exited(Exit::Done)) << testing::PrintToString(end);
    EXPECT_TRUE(end.errors.contains("ERROR: AddressSanitizer: heap-buffer-overflow")) << end.errors.toStdString();
    EXPECT_TRUE(end.errors.contains("SUMMARY: AddressSanitizer")) << end.errors.toStdString();
}

} // namespace
} // namespace kestrova
