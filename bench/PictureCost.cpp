// What one decode of a costly picture takes. `bench_pictures make FOLDER` writes the files of the reliability notes'
// "Costly files" into FOLDER, `bench_pictures seeds FOLDER` small ones of each kind for the pictures fuzzer;
// `bench_pictures decode FILE [SIDE]` decodes one at the side that it is shown at (0 for
// none known) and prints the CPU seconds and the peak memory that the decode added. Run each in a process of its own.
// `bench_pictures wall FILE [SIDE]` decodes one 21 times here and 21 times through the worker that the client decodes
// its pictures in (started once, beside this program), and prints the median time to the picture of each.

#include "bench/samples/CraftedPictures.h"
#include "foundation/pictures/decoding/PictureDecoder.h"

#include "foundation/pictures/decoding/WorkerWire.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace kestrova {
namespace {

using namespace CraftedPictures;

/// Eight compressed texts of 7.9 MB each in a PNG of 64 x 64 pixels.
QByteArray TextChunks()
{
    QByteArray texts;
    for (int text = 0; text < 8; ++text)
        texts += CompressedText(text, 7'900'000);
    return AfterHeader(Encoded(Photo(64), "PNG"), texts);
}

/// A progressive JPEG of 2048 x 2048 pixels of `scans` scans.
QByteArray ManyScans(int scans)
{
    QImage grey(2048, 2048, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    // The qualifier is needed: the one-argument ManyScans here hides the one that the using
    // directive brings in.
    return CraftedPictures::ManyScans(grey, scans);
}

/// 70 rectangles over the whole drawing, used ten times at each of three levels: 104 elements that draw 70,000.
QByteArray FanOut()
{
    // The 104 elements are 70 rectangles, 30 uses, three groups and the defs. Drawn, they multiply
    // to 10 x 10 x 10 x 70 = 70,000 rectangles, so the cost lies in following the references and
    // not in the size of the file.
    return Svg("<defs><g id='a'>" + Repeated("<rect width='1024' height='1024' fill='#1C2B47'/>", 70) +
                   "</g><g id='b'>" + Repeated("<use xlink:href='#a'/>", 10) + "</g><g id='c'>" +
                   Repeated("<use xlink:href='#b'/>", 10) + "</g></defs>" + Repeated("<use xlink:href='#c'/>", 10),
               1024, 1024);
}

/// `count` points of a drawing of 100 x 100, spread over `spread` times its size around it.
QByteArray Points(int count, int spread, const char* command)
{
    QByteArray points;
    // The seed is fixed and quint32 wraps by definition, so each run gives the same points and the
    // files stay comparable between runs.
    for (quint32 point = 0, random = 7; point < quint32(count); ++point) {
        random = random * 1'103'515'245 + 12'345;
        // With a spread above 1, a coordinate lies from -128 to 127 times the spread; otherwise it
        // lies from 0 to 127. The two shifts read bits that do not overlap. The first point is "83
        // 69" at a spread of 1, and "-4500 6900" at 100.
        const auto coordinate = [&](int shift) {
            return QByteArray::number(spread > 1 ? (int(random >> shift & 255) - 128) * spread
                                                 : int(random >> shift & 127));
        };
        points += command + coordinate(4) + ' ' + coordinate(12);
    }
    return points;
}

/// A text of `characters` in a font of the drawing's own, whose one glyph is a path of `lines` lines.
QByteArray GlyphText(int lines, int characters)
{
    // An advance of 0 sets each glyph on top of the last, so all of them fall inside the drawing.
    // With 4,000 lines and 2,000 characters, the text comes to 8 million lines from one short
    // path.
    return Svg("<defs><font horiz-adv-x='0'><font-face font-family='F' units-per-em='100'/><glyph unicode='a' d='M0 0" +
                   Points(lines, 1, " L") + "'/></font></defs><text y='100' font-family='F' font-size='100'>" +
                   QByteArray(characters, 'a') + "</text>",
               100, 100);
}

void Save(const QString& path, const QByteArray& bytes)
{
    // An existing file is overwritten, but the folder must already be there, as QFile makes none.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "%s could not be written\n", qPrintable(path));
    std::printf("%s: %lld bytes\n", qPrintable(path), qint64(bytes.size()));
}

void Make(const QString& folder)
{
    Save(folder + "/text-chunks.png", TextChunks());
    Save(folder + "/inflating.png", MadePng(2048, 2048, 8, 1'000'000'000));
    // The last number is what the rows of such a PNG take before compression: a filter byte and
    // eight bytes a pixel in each of 2048 rows, 33,556,480 bytes in all. The 8-bit file below has
    // four bytes a pixel, hence 16,779,264.
    Save(folder + "/16-bit.png", MadePng(2048, 2048, 16, 2048 * (1 + 2048 * 8LL)));
    Save(folder + "/8-bit.png", MadePng(2048, 2048, 8, 2048 * (1 + 2048 * 4LL)));
    Save(folder + "/many-scans.jpg", ManyScans(133'207));
    Save(folder + "/fan-out.svg", FanOut());
    Save(folder + "/rectangles.svg",
         Svg(Repeated("<rect width='1920' height='1080' fill='#131F35'/>", 19'900), 1920, 1080));
    Save(folder + "/one-path.svg", OnePath(68'000));
    Save(folder + "/4000-lines.svg", OnePath(4'000));
    Save(folder + "/glyph-text.svg", GlyphText(4'000, 2'000));
    Save(folder + "/far-lines.svg", Svg("<path fill='#FFC247' d='M0 0" + Points(1'000, 100, " L") + "'/>", 100, 100));
    Save(folder + "/wide-strokes.svg",
         Svg("<path fill='none' stroke='#58B7FF' stroke-width='10000' d='M0 0" + Points(100, 1, " L") + "'/>", 100,
             100));
    Save(folder + "/tiny-curves.svg", TinyCurves(1'000));
    Save(folder + "/many-attributes.svg", ManyAttributes(85'000));
    Save(folder + "/universal-rules.svg", UniversalRules(20'000, 2'000));
    Save(folder + "/descendant-rules.svg", DescendantRules(2'000, 34, 400));
    Save(folder + "/font-families.svg", FontFamilies(9'000));
    Save(folder + "/text-runs.svg", TextRuns(9'000));
    Save(folder + "/font-weights.svg", FontWeights(9'000));
    Save(folder + "/quoted-entities.svg", QuotedEntities(200'000));
    Save(folder + "/escaped-rules.svg", EscapedRules(20'000, 2'000));
    Save(folder + "/dashes.svg", ShortDashes(1'000, true));
    Save(folder + "/dash-lines.svg", ShortDashes(1'000, false));
    Save(folder + "/99-scans.jpg", ManyScans(99));
    Save(folder + "/dashed-curves.svg", DashedCurves(1'000));
    Save(folder + "/many-stops.svg", ManyStops(5'000, 200));
    Save(folder + "/photo.png", Encoded(Photo(1024), "PNG"));
    Save(folder + "/photo.jpg", Encoded(Photo(1024), "JPEG"));
    Save(folder + "/progressive.jpg", Encoded(Photo(1024), "JPEG", true));
}

/// Each kind of file above, small enough to seed the pictures fuzzer (64 KiB at most), beside a few just past or
/// within a bound.
void MakeSeeds(const QString& folder)
{
    QImage grey(64, 64, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    const QList<std::pair<const char*, QByteArray>> seeds{
        {"photo.png", Encoded(Photo(64), "PNG")},
        {"text-chunks.png", AfterHeader(Encoded(Photo(8), "PNG"), CompressedText(0, 40'000'000))},
        {"inflating.png", MadePng(64, 64, 8, 20'000'000)},
        {"interlaced.png", MadePng(9, 5, 8, 200, true)},
        {"16-bit.png", MadePng(1024, 1024, 16, 1024 * (1 + 1024 * 8LL))},
        {"photo.jpg", Encoded(Photo(64), "JPEG")},
        {"progressive.jpg", Encoded(Photo(64), "JPEG", true)},
        {"many-scans.jpg", CraftedPictures::ManyScans(grey, 101)},
        {"fan-out.svg", FanOut()},
        {"2000-lines.svg", OnePath(2'000)},
        {"glyph-text.svg", GlyphText(400, 200)},
        {"far-lines.svg", Svg("<path fill='#FFC247' d='M0 0" + Points(1'000, 100, " L") + "'/>", 100, 100)},
        {"tiny-curves.svg", TinyCurves(1'000)},
        {"many-attributes.svg", ManyAttributes(100)},
        {"universal-rules.svg", UniversalRules(2'000, 1'000)},
        {"descendant-rules.svg", DescendantRules(300, 20, 100)},
        {"font-families.svg", FontFamilies(100)},
        {"text-runs.svg", TextRuns(2'001)},
        {"font-weights.svg", FontWeights(100)},
        {"quoted-entities.svg", QuotedEntities(10)},
        {"escaped-rules.svg", EscapedRules(200, 100)},
        {"namespaces.svg", Svg(Repeated("<g xmlns:k='urn:k' k:a='1'><rect width='9' height='9'/></g>", 100))},
        {"entities.svg", "<!DOCTYPE svg [<!ENTITY w 'Gol'>]>" + Svg("<text y='50'>&w;&w;</text>")},
        {"styled.svg", Svg("<style><![CDATA[@media print{rect{fill:#0F0}} .a{fill:#F00} g>rect#b{fill:#00F}]]></style>"
                           "<!--<g a=''/>--><rect class='a' width='45' height='90' style='stroke:#FFF;stroke-width:2'/>"
                           "<g><rect id='b' x='45' width='45' height='90'/></g><use xlink:href='#b' y='10'/>")},
    };
    // Nothing here checks the 64 KiB; the sizes that Save prints show whether a new seed keeps to
    // it.
    for (const auto& [name, bytes] : seeds)
        Save(folder + '/' + name, bytes);
}

// Gives the number on the first line of the process status that starts with `key`, which must
// include the colon: "VmRSS:", a tab and "1234 kB" give 1234. The result is 0 if the file cannot
// be read or has no such line.
qint64 StatusKilobytes(const char* key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').constFirst().toLongLong();
    }
    return 0;
}

// User and system time of the whole process, so that work which a decode hands to other threads
// counts as well.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int Decode(const QString& path, int shownSide)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    // Read before any measuring starts, so the compressed bytes are already in the memory that the
    // decode is compared with.
    const QByteArray bytes = file.readAll();
    // The peak from here on.
    if (QFile reset("/proc/self/clear_refs"); reset.open(QIODevice::WriteOnly))
        reset.write("5");
    // Writing 5 to clear_refs has brought the peak down to the present resident size, so the later
    // peak less this value is what the decode added. Without the reset, an earlier and higher
    // peak, from starting Qt for instance, could pass for the decode's own.
    const qint64 before = StatusKilobytes("VmRSS:");
    const double cpu = CpuSeconds();
    const QImage picture = DecodePicture(bytes, shownSide);
    std::printf("%s at %d: %.3f s of CPU, %.1f MiB at the peak, %s %d x %d\n", qPrintable(path.section('/', -1)),
                shownSide, CpuSeconds() - cpu, double(StatusKilobytes("VmHWM:") - before) / 1024,
                picture.isNull() ? "refused" : "decoded", picture.width(), picture.height());
    // A refused picture ends here too, printed as 0 x 0; the exit code tells only whether the file
    // could be read.
    return 0;
}

/// The median of `times`, in milliseconds.
double Median(std::vector<double> times)
{
    // Sorts its own copy. The caller must pass at least one time; of 21, the result is the one at
    // index 10, with ten on either side.
    std::ranges::sort(times);
    return times[times.size() / 2];
}

int Wall(const QString& path, int shownSide)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    // Odd, so that the median is a time that was really measured.
    constexpr int Rounds = 21;
    std::vector<double> here, there;
    QElapsedTimer timer;
    QSize size;
    for (int round = 0; round < Rounds; ++round) {
        timer.start();
        // The image is destroyed within this statement, so freeing it is timed as well. Only the
        // size is kept, for the line printed at the end.
        size = DecodePicture(bytes, shownSide).size();
        here.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    QProcess worker;
    timer.start();
    worker.start(QCoreApplication::applicationDirPath() + '/' + WorkerWire::Program,
                 {QString::number(QCoreApplication::applicationPid())});
    // No event loop runs here, so the waiting itself moves the data. Each arrival starts the ten
    // seconds anew, and the loop ends early if the worker exits.
    while (worker.bytesAvailable() < WorkerWire::SetUp.size() && worker.waitForReadyRead(10'000)) {
    }
    if (worker.read(WorkerWire::SetUp.size()) != WorkerWire::SetUp.toByteArray())
        return 1;
    // Covers launching the process up to its set-up message, and is kept apart from the rounds,
    // which measure a worker already running.
    const double started = double(timer.nsecsElapsed()) / 1e6;
    for (int round = 0; round < Rounds; ++round) {
        timer.start();
        // Sent as the raw bytes of the struct, so both programs must be built with the same
        // WorkerWire layout. The length goes first and tells how many picture bytes follow.
        const WorkerWire::Request request{qint32(bytes.size()), shownSide};
        worker.write(reinterpret_cast<const char*>(&request), sizeof request);
        worker.write(bytes);
        WorkerWire::Answer answer;
        while (worker.bytesAvailable() < qint64(sizeof answer) && worker.waitForReadyRead(10'000)) {
        }
        worker.read(reinterpret_cast<char*>(&answer), sizeof answer);
        // Four bytes a pixel, widened before multiplying: 1024 x 1024 comes to 4,194,304.
        const qint64 pixels = qint64(answer.width) * answer.height * 4;
        QByteArray picture;
        // Bytes already here are taken before waiting. Pixels can arrive together with the answer,
        // and a wait for more would then run its full ten seconds for nothing.
        while (picture.size() < pixels && (worker.bytesAvailable() > 0 || worker.waitForReadyRead(10'000)))
            picture += worker.read(pixels - picture.size());
        // Copied into an image so that both ways end with a picture in hand. Rows of a 32-bit
        // format have no padding, so one copy serves for all of them, and the smaller of the two
        // sizes keeps it within both buffers.
        QImage image(answer.width, answer.height, QImage::Format_ARGB32_Premultiplied);
        std::memcpy(image.bits(), picture.constData(), size_t(std::min<qint64>(picture.size(), image.sizeInBytes())));
        there.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // The worker is ended by force, then waited for, because a QProcess destroyed while its
    // program still runs gives a warning.
    worker.kill();
    worker.waitForFinished();
    std::printf("%s at %d (%d x %d): %.2f ms a decode here, %.2f ms through the worker (started in %.1f ms)\n",
                qPrintable(path.section('/', -1)), shownSide, size.width(), size.height(), Median(here), Median(there),
                started);
    return 0;
}

} // namespace
} // namespace kestrova

int main(int argc, char** argv)
{
    // Must come before the application is made, which is when Qt picks its platform plugin.
    // Offscreen lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == "make") {
        kestrova::Make(arguments[2]);
        return 0;
    }
    if (arguments.size() == 3 && arguments[1] == "seeds") {
        kestrova::MakeSeeds(arguments[2]);
        return 0;
    }
    // A missing SIDE reads as an empty string, which toInt turns into 0, the value for no known
    // side.
    if ((arguments.size() == 3 || arguments.size() == 4) && arguments[1] == "decode")
        return kestrova::Decode(arguments[2], arguments.value(3).toInt());
    if ((arguments.size() == 3 || arguments.size() == 4) && arguments[1] == "wall")
        return kestrova::Wall(arguments[2], arguments.value(3).toInt());
    std::fprintf(stderr, "usage: bench_pictures make FOLDER | seeds FOLDER | decode FILE [SIDE] | wall FILE [SIDE]\n");
    // Differs from the 1 that Decode and Wall return, so a script can tell a wrong call from a
    // failed run.
    return 2;
}
