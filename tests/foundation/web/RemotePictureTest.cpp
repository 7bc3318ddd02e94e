#include "foundation/pictures/RemotePicture.h"
#include "bench/samples/CraftedPictures.h"
#include "engine/controls/Picture.h"
#include "engine/scene/Stage.h"
#include "foundation/pictures/FakeWorker.h"
#include "foundation/pictures/decoding/PictureDecoder.h"
#include "foundation/web/WebRig.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "protocol/codec/Reader.h"
#include "protocol/codec/Writer.h"

#include <QDirIterator>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrova {

namespace {

/// Counts the times that a folder is opened to be listed, from the kernel's notices of it.
class FolderListings
{
public:
    explicit FolderListings(const QString& folder) : _notices(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(_notices, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~FolderListings() { close(_notices); }

    int Count()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t read = 0; (read = ::read(_notices, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < read;) {
                const auto* notice = reinterpret_cast<const inotify_event*>(buffer + at);
                // A notice without a name is of the folder itself; those of its files carry theirs.
                _count += (notice->mask & IN_ISDIR) && notice->len == 0;
                at += ssize_t(sizeof(inotify_event) + notice->len);
            }
        }
        return _count;
    }

private:
    int _notices;
    int _count = 0;
};

} // namespace

struct RemotePictureTest : WebRig
{
    inline static const QHostAddress AnotherHost{"127.0.0.2"};

    RemotePictureTest() { web.body = Encoded(4, "PNG"); }

    static QByteArray Encoded(int width, const char* format, int height = 2)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        return CraftedPictures::Encoded(image, format);
    }

    /// A grey PNG of `side` x `side` pixels, made without holding them: a few kilobytes that decode to many.
    static QByteArray HugePng(quint32 side)
    {
        return CraftedPictures::MadePng(side, side, 8, qint64(side) * (side + 1), false, true);
    }

    /// A drawing of a thousand lines stroked in dashes far shorter than a pixel: tens of seconds in the decoder.
    static QByteArray Costly() { return CraftedPictures::ShortDashes(1'000, true); }

    static QByteArray Drawing(int elements, int padding = 0)
    {
        QByteArray svg =
            "<svg xmlns='http://www.w3.org/2000/svg' width='90' height='90'><!--" + QByteArray(padding, ' ') + "-->";
        for (int element = 0; element < elements; ++element)
            svg += "<rect width='9' height='9' fill='red'/>";
        return svg + "</svg>";
    }

    QImage Load(const QString& path, PictureLifetime ttl = {})
    {
        return Await(LoadRemotePicture(web.Url(path), {}, ttl));
    }

    QString NameOf(const QString& path) const { return PictureKey(web.Url(path)).Text(); }

    /// Two paths of the stub that the 32-bit hash of earlier versions gave one key.
    std::pair<QString, QString> AddressesOfOneOldKey() const
    {
        const auto oldHash = [](const QString& text) {
            std::array<quint32, 2> lanes{5381, 5381};
            for (qsizetype index = 0; index < text.size(); ++index)
                lanes[index % 2] = (lanes[index % 2] * 33) ^ text[index].unicode();
            return lanes[0] + lanes[1] * 1566083941u;
        };
        QHash<quint32, QString> seen;
        for (quint32 index = 0;; ++index) {
            const QString path = "/" + QString::number(index * 2654435761u, 16);
            if (const auto known = seen.constFind(oldHash(web.Url(path))); known != seen.cend())
                return {*known, path};
            seen.insert(oldHash(web.Url(path)), path);
        }
    }

    /// Lets Qt deliver its events for a while, for what must not happen.
    void Spin(int rounds = 50)
    {
        for (int round = 0; round < rounds; ++round) {
            QCoreApplication::processEvents();
            loop.RunFrame();
        }
    }
    /// Waits for each load without moving the clock: stepped on while the answers still come in, it would find them
    /// stalled.
    void ExpectSmallPictures(const std::vector<Task<QImage>>& loads)
    {
        for (const auto& load : loads) {
            ASSERT_TRUE(SpinUntil([&] { return load.IsDone(); }));
            EXPECT_EQ(load.Result().width(), 4);
        }
    }
    /// A small picture, beside those that this stub holds back.
    void ExpectAnotherHostsPictureComesIn(const QHostAddress& host = AnotherHost)
    {
        WebStub other(0, host);
        other.body = Encoded(4, "PNG");
        const auto elsewhere = LoadRemotePicture(other.Url("/elsewhere"));
        ASSERT_TRUE(SpinUntil([&] { return elsewhere.IsDone(); }));
        EXPECT_EQ(elsewhere.Result().width(), 4);
    }
    static QStringList StoredNames()
    {
        return QDir(DataFolder::File("Images")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }

    /// Fills the store with `count` pictures of `bytes` each, the first used longest ago, as an earlier run left them;
    /// each takes `allocated` bytes on disk where that is more than its blocks, as on a disk of larger blocks.
    void FillStore(int count, qint64 bytes, qint64 allocated = 0)
    {
        QDir().mkpath(DataFolder::File("Images"));
        const QDateTime used = clock.UtcNow().addDays(-1);
        wire::Writer index;
        index.WriteMapHeader(count);
        for (int number = 0; number < count; ++number) {
            const QString path = DataFolder::File("Images/" + NameOf(Format("/filled/{0}", number)));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.resize(bytes);
            if (allocated > 0)
                ASSERT_EQ(fallocate(file.handle(), FALLOC_FL_KEEP_SIZE, 0, allocated), 0) << "no room set aside";
            file.setFileTime(used.addSecs(number), QFileDevice::FileModificationTime);
            index.WriteText(path);
            index.WriteDateTime(DateTime::Max());
        }
        Files::Replace(DataFolder::File("CacheData"), index.Bytes());
    }

    /// What the store's files take on disk, each at least its blocks of 4 KiB.
    static qint64 BlocksOfStore()
    {
        qint64 bytes = 0;
        for (const QFileInfo& file : QDir(DataFolder::File("Images")).entryInfoList(QDir::Files)) {
            struct stat status = {};
            stat(QFile::encodeName(file.filePath()).constData(), &status);
            const qint64 taken = std::max(file.size(), qint64(status.st_blocks) * 512);
            bytes += std::max<qint64>(1, (taken + 4095) / 4096) * 4096;
        }
        return bytes;
    }
};

TEST_F(RemotePictureTest, KeysAreWideAndKeepTheirVersions)
{
    const QString hash = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    EXPECT_EQ(PictureKey("abc").Text(), hash);
    EXPECT_EQ(PictureKey("abc?").Text(), hash);
    const PictureKey key("abc?v=2");
    EXPECT_EQ(key.Text(), hash + "v=2");
    EXPECT_TRUE(key.Supersedes(hash + "v=1") && key.Supersedes(hash) && key.Supersedes(hash + "1"));
    EXPECT_FALSE(key.Supersedes(hash + "v=2") || key.Supersedes(PictureKey("abd").Text()) ||
                 key.Supersedes("1099313834"));
    EXPECT_TRUE(PictureKey::IsFileName(key.Text()));
    EXPECT_FALSE(PictureKey::IsFileName("1099313834v=2") || PictureKey::IsFileName("-1099313834"));
}

TEST_F(RemotePictureTest, TwoAddressesThatEarlierKeysMixedUpGetTheirOwnPictures)
{
    const auto [first, second] = AddressesOfOneOldKey();
    Load(first);
    web.body = Encoded(6, "PNG");
    EXPECT_EQ(Load(second).width(), 6);
    Restart();
    web.status = 404;
    EXPECT_EQ(Load(first).width(), 4);
    EXPECT_EQ(Load(second).width(), 6);
}

TEST_F(RemotePictureTest, TwoLoadsMakeOneRequestAndARestartMakesNone)
{
    const auto overlapping = LoadRemotePicture(web.Url("/a"));
    EXPECT_EQ(Load("/a").width(), 4);
    EXPECT_EQ(overlapping.Result().width(), 4);
    EXPECT_TRUE(LoadRemotePicture(web.Url("/a")).Succeeded());

    lifecycle.LowMemory.Raise();
    EXPECT_FALSE(LoadRemotePicture(web.Url("/a")).IsDone());
    lifecycle.Quit();
    const QByteArray index = Files::Read(DataFolder::File("CacheData"));
    wire::Reader reader(index);
    ASSERT_EQ(reader.ReadMapHeader(), 1u);
    reader.ReadText();
    const auto lifetime = reader.ReadDateTime() - DateTime::FromQDateTime(loop.UtcNow());
    EXPECT_GT(lifetime, PictureStore::LongestLifetime - 1min) << "a picture without a lifetime expires too";
    EXPECT_LE(lifetime, PictureStore::LongestLifetime);
    Restart();
    EXPECT_EQ(Load("/a").width(), 4);
    EXPECT_EQ(web.requests, 1);
}

TEST_F(RemotePictureTest, WhatIsNoPictureGivesNoneAndLeavesNoFile)
{
    const QString local = folder.filePath("private.png");
    Files::Replace(local, web.body);
    EXPECT_TRUE(Await(LoadRemotePicture("file://" + local)).isNull());
    web.status = 404;
    EXPECT_TRUE(Load("/a").isNull());

    web.status = 200;
    const QByteArray svg =
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='9' height='9'>";
    const QByteArrayList bodies{"", "<html><body>Sorry</body></html>", svg,
                                svg + "<image width='9' height='9' xlink:href='" + local.toUtf8() + "'/></svg>",
                                "<?xml-stylesheet type=\"text/css\" href=\"/etc/passwd\"?>" + svg + "</svg>"};
    // Each at an address of its own, as a refused address is not asked for again.
    for (qsizetype index = 0; index < bodies.size(); ++index) {
        web.body = bodies[index];
        EXPECT_TRUE(Load("/" + QString::number(index)).isNull()) << web.body.data();
    }
    EXPECT_THAT(StoredNames(), testing::IsEmpty());
}

TEST_F(RemotePictureTest, PhotographsAndDrawingsDecodeAtABoundedSize)
{
    EXPECT_EQ(DecodePicture(Encoded(8, "JPEG")).width(), 8);
    const QImage huge =
        DecodePicture("<svg width='90000' height='9000'><rect width='90000' height='9000' fill='red'/></svg>");
    EXPECT_EQ(huge.size(), QSize(1920, 192));
    EXPECT_EQ(huge.pixelColor(1900, 100), Qt::red);

    // Down to the longest side, then to the most pixels.
    const std::pair<QByteArray, QSize> large[] = {{Encoded(2800, "PNG", 1400), {1920, 960}},
                                                  {Encoded(2800, "JPEG", 1400), {1920, 960}},
                                                  {HugePng(2048), {1440, 1440}}};
    for (const auto& [bytes, shown] : large)
        EXPECT_EQ(DecodePicture(bytes).size(), shown);
    // Beyond what may be decoded whole, a picture is refused.
    EXPECT_TRUE(DecodePicture(HugePng(4000)).isNull());
}

TEST_F(RemotePictureTest, APictureIsDecodedForTheSizeThatItIsShownAt)
{
    const std::pair<double, int> sides[] = {{0, 0}, {10, 64}, {65, 128}, {1000, 1024}, {1500, 0}, {9000, 0}};
    for (const auto& [pixels, side] : sides)
        EXPECT_EQ(ShownSide(pixels), side) << pixels;

    web.body = Encoded(2800, "PNG", 1400);
    Picture badge;
    badge.setSize({40, 30});
    const int side = ShownSide(40 * Stage::Instance()->PixelScale());
    EXPECT_TRUE(Await(ShowRemotePicture(&badge, web.Url("/large"))));
    EXPECT_EQ(badge.Image().size(), QSize(2 * side, side));

    Picture unknown;
    EXPECT_TRUE(Await(ShowRemotePicture(&unknown, web.Url("/large"))));
    EXPECT_EQ(unknown.Image().size(), QSize(1920, 960));
    QQuickItem box;
    box.setSize({40, 30});
    Picture notLaidOut(&box);
    EXPECT_TRUE(Await(ShowRemotePicture(&notLaidOut, web.Url("/large"))));
    EXPECT_EQ(notLaidOut.Image().size(), QSize(2 * side, side)) << "the item around one not yet laid out bounds it";
    Load("/preloaded");
    EXPECT_TRUE(ShowRemotePicture(&badge, web.Url("/preloaded")).IsDone()) << "a preloaded picture shows at once";
    Restart();
    EXPECT_TRUE(Await(ShowRemotePicture(&badge, web.Url("/large"))));
    EXPECT_EQ(badge.Image().size(), QSize(2 * side, side)) << "from the disk as well";
    EXPECT_EQ(web.requests, 2);
}

TEST_F(RemotePictureTest, APictureBeyondTheLimitsShowsNothingAndLeavesNoFile)
{
    const std::pair<const char*, QByteArray> refused[] = {
        {"a PNG too large to decode", HugePng(5000)},
        {"a drawing of too many elements", Drawing(picture_limits::MostDrawingElements + 1)},
        {"a drawing of too many bytes", Drawing(1, picture_limits::LargestDrawing)},
        {"an answer of too many bytes", Encoded(4, "PNG") + QByteArray(PictureHttpClient::LargestAnswer, '\0')},
    };
    EXPECT_FALSE(DecodePicture(Drawing(picture_limits::MostDrawingElements - 1)).isNull());
    for (const auto& [what, body] : refused) {
        web.body = body;
        EXPECT_TRUE(Load(QString("/") + what).isNull()) << what;
    }
    lifecycle.Quit();
    Restart();
    EXPECT_THAT(StoredNames(), testing::IsEmpty());
}

TEST_F(RemotePictureTest, ARefusedOrCostlyPictureIsPaidForOnceARun)
{
    web.body = CraftedPictures::ManyScans(CraftedPictures::Photo(64), picture_limits::MostJpegScans + 1);
    EXPECT_TRUE(Load("/refused").isNull());
    EXPECT_TRUE(Load("/refused").isNull());
    EXPECT_EQ(web.requests, 1) << "a refused address is not asked for again";

    // Tens of seconds in the decoder: its worker is ended at its bound.
    web.body = Costly();
    EXPECT_TRUE(Load("/costly").isNull());
    EXPECT_EQ(Logged("A worker ended mid-picture"), 1);
    EXPECT_THAT(StoredNames(), testing::IsEmpty()) << "what cost too much to decode is not kept";
    lifecycle.LowMemory.Raise();
    EXPECT_TRUE(Load("/costly").isNull()) << "nor asked for or decoded again";
    EXPECT_EQ(web.requests, 2);
    EXPECT_EQ(Logged("A worker ended mid-picture"), 1);

    lifecycle.Quit();
    Restart();
    web.body = Encoded(4, "PNG");
    EXPECT_EQ(Load("/refused").width(), 4) << "the next run asks again";
    EXPECT_EQ(Load("/costly").width(), 4);

    // A file kept by an earlier version though it costs too much to decode.
    lifecycle.Quit();
    Files::Replace(DataFolder::File("Images/" + NameOf("/costly")), Costly());
    Restart();
    EXPECT_TRUE(Load("/costly").isNull()) << "is not shown";
    EXPECT_TRUE(SpinUntil([] { return StoredNames().size() == 1; }));
    EXPECT_THAT(StoredNames(), testing::ElementsAre(NameOf("/refused"))) << "and is deleted";
    lifecycle.LowMemory.Raise();
    EXPECT_TRUE(Load("/costly").isNull()) << "and neither fetched nor decoded again";
    EXPECT_EQ(web.requests, 4);
}

TEST_F(RemotePictureTest, EveryKindOfPictureComesThroughTheWorkerAsTheDecoderDecodesIt)
{
    const std::pair<const char*, QByteArray> kinds[] = {
        {"a PNG", CraftedPictures::Encoded(CraftedPictures::Photo(300), "PNG")},
        // Its reader is a plug-in of Qt's.
        {"a JPEG", CraftedPictures::Encoded(CraftedPictures::Photo(300), "JPEG")},
        {"a progressive JPEG", CraftedPictures::Encoded(CraftedPictures::Photo(300), "JPEG", true)},
        // Scaled on the one thread that the worker has.
        {"a large PNG shown small", CraftedPictures::Encoded(CraftedPictures::Photo(2000), "PNG")},
        {"lettering in the game's faces",
         CraftedPictures::Svg("<text x='5' y='40' font-family='League Spartan' font-weight='bold' font-size='18'>"
                              "\u0130ki kaptan</text><text x='5' y='60' font-family='Inter' font-size='11'>"
                              "fark\u0131 a\u00E7</text>")},
    };
    for (const auto& [what, body] : kinds) {
        web.body = body;
        const QImage shown = Load(Format("/{0}", what));
        EXPECT_FALSE(shown.isNull()) << what;
        EXPECT_EQ(shown, DecodePicture(body)) << what;
    }
    EXPECT_EQ(Logged("A worker ended"), 0);
}

TEST_F(RemotePictureTest, WhatCostsTheDecoderSecondsIsEndedAtTheWorkersBound)
{
    // Each took 9 to 40 s in the decoder at 256 px, and up to 1 GiB.
    const std::pair<const char*, QByteArray> costly[] = {
        {"dashes far shorter than their stroke, on one path", Costly()},
        {"dashes of a hundredth of a pixel on curves", CraftedPictures::DashedCurves(1'000)},
        {"edges out to a hundred times the drawing", CraftedPictures::FarEdges(1'000)},
        {"strokes a hundred times wider than the drawing", CraftedPictures::WideStrokes(100)},
    };
    std::vector<Task<QImage>> loads;
    for (const auto& [what, body] : costly) {
        web.body = body;
        loads.push_back(LoadRemotePicture(web.Url(Format("/{0}", what))));
        ASSERT_TRUE(SpinUntil([&] { return web.requests == int(loads.size()); })) << what;
    }
    for (size_t index = 0; index < loads.size(); ++index) {
        ASSERT_TRUE(SpinUntil([&] { return loads[index].IsDone(); })) << costly[index].first;
        EXPECT_TRUE(loads[index].Result().isNull()) << costly[index].first;
    }
    EXPECT_EQ(Logged("A picture too costly to decode"), int(std::size(costly)));
    lifecycle.Quit();
    EXPECT_THAT(StoredNames(), testing::IsEmpty());
}

TEST_F(RemotePictureTest, AWorkerEndedMidPictureTakesNoOtherPictureWithIt)
{
    // Costly and good pictures by turns, more than the workers, so that each worker has both.
    std::vector<Task<QImage>> costly, good;
    for (int index = 0; index < 3; ++index) {
        web.body = Costly();
        costly.push_back(LoadRemotePicture(web.Url(Format("/costly/{0}", index))));
        ASSERT_TRUE(SpinUntil([&] { return web.requests == 2 * index + 1; }));
        web.body = Encoded(4, "PNG");
        good.push_back(LoadRemotePicture(web.Url(Format("/good/{0}", index))));
        ASSERT_TRUE(SpinUntil([&] { return web.requests == 2 * index + 2; }));
    }
    for (const auto& load : good) {
        ASSERT_TRUE(SpinUntil([&] { return load.IsDone(); }));
        EXPECT_EQ(load.Result().width(), 4);
    }
    for (const auto& load : costly) {
        ASSERT_TRUE(SpinUntil([&] { return load.IsDone(); }));
        EXPECT_TRUE(load.Result().isNull());
    }
    EXPECT_EQ(Logged("A worker ended mid-picture"), 3);
    EXPECT_LE(SpriteCache::Instance()->Workers().Running(), PictureWorkers::MostWorkers);
    EXPECT_EQ(Load("/after").width(), 4) << "the workers that took their place decode on";
}

TEST_F(RemotePictureTest, AWorkerThatMakesWayAfterAnAnswerLosesNoPictureHandedToItMeanwhile)
{
    // Each worker makes way after every answer, while the next picture may already be on its way to it.
    SpriteCache::Instance()->Workers().RetireAfter(0);
    web.body = Encoded(4, "PNG");
    std::vector<Task<QImage>> loads;
    for (int index = 0; index < 6; ++index)
        loads.push_back(LoadRemotePicture(web.Url(Format("/{0}", index))));
    for (const auto& load : loads) {
        ASSERT_TRUE(SpinUntil([&] { return load.IsDone(); }));
        EXPECT_EQ(load.Result().width(), 4);
    }
    EXPECT_EQ(Logged("A worker ended mid-picture"), 0);
}

TEST_F(RemotePictureTest, AWorkerEndedFromOutsideOrForAReasonOfItsOwnDeletesNoStoredPicture)
{
    EXPECT_EQ(Load("/kept").width(), 4);
    const FakeWorker fake(folder.path());
    web.status = 503;
    // An out-of-memory killer, a user's kill and the system's end, even before the worker has read all of its
    // picture; and a request cut short or refused.
    for (const char* script : {"kill -KILL $$", "kill -TERM $$", "exit 5", "exit 6"}) {
        lifecycle.Quit();
        Restart();
        SpriteCache::Instance()->Workers().RunProgram(fake.Write(FakeWorker::SetUp(script)));
        EXPECT_TRUE(Load("/kept").isNull()) << script;
        EXPECT_THAT(StoredNames(), testing::ElementsAre(NameOf("/kept"))) << script;
    }
    SpriteCache::Instance()->Workers().RunProgram(fake.Real());
    EXPECT_EQ(Load("/kept").width(), 4) << "not refused for the run either";
}

TEST_F(RemotePictureTest, BytesThatWaitForRoomHoldNoOtherHostsBehindThem)
{
    PictureWorkers workers;
    const auto full = workers.HoldBytes("slow.example", PictureWorkers::MostBytesHeldForOneHost, {});
    ASSERT_TRUE(full.IsDone());
    const auto waiting = workers.HoldBytes("slow.example", 1024, {});
    EXPECT_FALSE(waiting.IsDone()) << "past its host's share";
    const auto good = workers.HoldBytes("good.example", 1024, {});
    EXPECT_TRUE(good.IsDone()) << "another host's bytes that fit are held at once";
}

TEST_F(RemotePictureTest, AStoredPictureHoldsTheBytesThatAreReadOfIt)
{
    // What the decodes' budget holds for a stored picture while its decode waits for a worker, as it was written and
    // grown since the start. Before, it held what the file took at the start, in whole blocks, and read up to 8 MiB
    // beside that, so that grown files filled the memory.
    int round = 0;
    for (const qint64 growth : {qint64(0), qint64(1024 * 1024)}) {
        SCOPED_TRACE(growth);
        const QString path = Format("/kept/{0}", ++round);
        web.body = Encoded(4, "PNG");
        ASSERT_EQ(Load(path).width(), 4);
        Restart();
        ASSERT_EQ(Load(Format("/other/{0}", round)).width(), 4) << "the start is over";
        QFile file(DataFolder::File("Images/" + NameOf(path)));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(QByteArray(growth, '\0'));
        file.close();
        // Both workers decode costly pictures meanwhile.
        web.body = Costly();
        std::vector<Task<QImage>> loads;
        for (int index = 0; index < PictureWorkers::MostWorkers; ++index)
            loads.push_back(LoadRemotePicture(web.Url(Format("/costly/{0}/{1}", round, index))));
        const PictureWorkers& workers = SpriteCache::Instance()->Workers();
        const qint64 costly = PictureWorkers::MostWorkers * web.body.size();
        ASSERT_TRUE(SpinUntil([&] { return workers.BytesHeld() == costly && workers.Waiting() == 0; }));
        loads.push_back(LoadRemotePicture(web.Url(path)));
        ASSERT_TRUE(SpinUntil([&] { return workers.Waiting() == 1; })) << "its decode waits for a worker";
        EXPECT_EQ(workers.BytesHeld() - costly, file.size());
        for (const auto& load : loads)
            ASSERT_TRUE(SpinUntil([&] { return load.IsDone(); }));
        EXPECT_EQ(loads.back().Result().width(), 4);
        EXPECT_EQ(workers.BytesHeld(), 0);
    }
}

TEST_F(RemotePictureTest, AStoredFileThatTakesMoreThanTheBudgetHoldsUpNoPictureOfItsHost)
{
    // A stored file that takes more than the whole budget of the decodes at the start: grown past any picture since,
    // or given more room on disk than it holds. Before, its load waited for room that never comes, and every later
    // picture of its host waited behind it.
    const qint64 pastTheBudget = PictureWorkers::MostBytesHeld + 1024 * 1024;
    const struct
    {
        const char* what;
        std::function<void(QFile&)> grow;
        int requests;
    } cases[] = {
        {"grown past any picture", [&](QFile& file) { file.resize(pastTheBudget); }, 1},
        {"given room on disk",
         [&](QFile& file) { ASSERT_EQ(fallocate(file.handle(), FALLOC_FL_KEEP_SIZE, 0, pastTheBudget), 0); }, 0},
    };
    int round = 0;
    for (const auto& [what, grow, requests] : cases) {
        SCOPED_TRACE(what);
        const QString path = Format("/large/{0}", ++round);
        ASSERT_EQ(Load(path).width(), 4);
        QFile file(DataFolder::File("Images/" + NameOf(path)));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        grow(file);
        file.close();
        Restart();
        ASSERT_EQ(Load(Format("/first/{0}", round)).width(), 4) << "the start is over";
        web.requests = 0;
        const auto kept = LoadRemotePicture(web.Url(path));
        const auto next = LoadRemotePicture(web.Url(Format("/next/{0}", round)));
        ASSERT_TRUE(SpinUntil([&] { return kept.IsDone() && next.IsDone(); }));
        EXPECT_EQ(kept.Result().width(), 4);
        EXPECT_EQ(next.Result().width(), 4);
        EXPECT_EQ(web.requests, requests + 1) << "the large file asked for again only where it is no picture";
    }
}

TEST_F(RemotePictureTest, AGoodHostsPicturesComeInWhileAnotherHostsCostlyDecodesWait)
{
    web.body = Costly();
    std::vector<Task<QImage>> costly;
    for (int index = 0; index < 6; ++index)
        costly.push_back(LoadRemotePicture(web.Url(Format("/{0}", index))));
    ASSERT_TRUE(SpinUntil([&] { return web.requests == 6; }));
    WebStub other(0, AnotherHost);
    other.body = Encoded(4, "PNG");
    std::vector<Task<QImage>> good;
    for (int index = 0; index < 4; ++index)
        good.push_back(LoadRemotePicture(other.Url(Format("/{0}", index))));
    ASSERT_TRUE(SpinUntil([&] { return std::ranges::all_of(good, [](const auto& load) { return load.IsDone(); }); }));
    for (const auto& load : good)
        EXPECT_EQ(load.Result().width(), 4);
    EXPECT_GE(std::ranges::count_if(costly, [](const auto& load) { return !load.IsDone(); }), 2)
        << "the costly host's decodes wait behind the good host's";
    for (const auto& load : costly)
        ASSERT_TRUE(SpinUntil([&] { return load.IsDone(); }));
}

TEST_F(RemotePictureTest, ADownloadsTurnEndsWhenItsBytesAreIn)
{
    web.body = Costly();
    std::vector<Task<QImage>> loads;
    for (int index = 0; index <= PictureWorkers::MostWorkers; ++index)
        loads.push_back(LoadRemotePicture(web.Url(Format("/{0}", index))));
    const PictureFetches& fetches = SpriteCache::Instance()->Fetches();
    const PictureWorkers& workers = SpriteCache::Instance()->Workers();
    // One decode waits for a worker while the others run, and none holds a turn.
    ASSERT_TRUE(SpinUntil([&] { return fetches.IsIdle() && workers.Waiting() == 1; }));
    EXPECT_GT(workers.BytesHeld(), 0) << "its bytes are held within their own budget";
    for (const auto& load : loads)
        ASSERT_TRUE(SpinUntil([&] { return load.IsDone(); }));
    EXPECT_EQ(workers.BytesHeld(), 0);
}

TEST_F(RemotePictureTest, QuittingWaitsForNoWorker)
{
    web.body = Costly();
    const auto load = LoadRemotePicture(web.Url("/costly"));
    ASSERT_TRUE(SpinUntil([&] { return SpriteCache::Instance()->Workers().BytesHeld() > 0; }));
    lifecycle.Quit();
    EXPECT_EQ(SpriteCache::Instance()->Workers().Running(), 0) << "the workers are killed, and none waited for";
    ASSERT_TRUE(SpinUntil([&] { return load.IsDone(); }));
    EXPECT_TRUE(load.Result().isNull());
}

TEST_F(RemotePictureTest, TheRefusedAddressesRememberedAreBounded)
{
    web.body = "not a picture";
    for (int index = 0; index <= SpriteCache::MostRefused; ++index)
        ASSERT_TRUE(Load(Format("/{0}", index)).isNull());
    EXPECT_TRUE(Load(Format("/{0}", SpriteCache::MostRefused)).isNull());
    EXPECT_EQ(web.requests, SpriteCache::MostRefused + 1) << "the one refused last is remembered";
    EXPECT_TRUE(Load("/0").isNull());
    EXPECT_EQ(web.requests, SpriteCache::MostRefused + 2) << "the one refused first was let go";
}

TEST_F(RemotePictureTest, AnAnswerWithoutEndOrInTooLongIsCutOff)
{
    web.isEndless = true;
    EXPECT_TRUE(Load("/endless").isNull());
    EXPECT_EQ(Logged("The answer was cut off at 8388608 bytes"), 1);

    web.isEndless = false;
    web.isHolding = true;
    const auto slow = CalvrethHttpClient::Get(web.Url("/slow"));
    ASSERT_TRUE(SpinUntil([&] { return web.requests == 2; }));
    clock.Advance(CalvrethHttpClient::LongestAnswer - 1s);
    loop.RunFrame();
    EXPECT_FALSE(slow.IsDone());
    clock.Advance(1s);
    loop.RunFrame();
    EXPECT_THROW(slow.Result(), HttpClientException);
    EXPECT_TRUE(SpinUntil([&] { return !web.IsAnyoneWaiting(); }));
}

TEST_F(RemotePictureTest, TheMemoryKeepsThePicturesUsedLastWithinItsBudget)
{
    web.body = Encoded(1920, "PNG", 1080);
    const auto load = [&](int index) { return LoadRemotePicture(web.Url(Format("/{0}", index)), {}, {}, false); };
    const int fitting = int(SpriteCache::MemoryBudget / (1920 * 1080 * 4));
    for (int index = 0; index < fitting; ++index)
        ASSERT_FALSE(Await(load(index)).isNull());
    EXPECT_TRUE(load(0).IsDone());
    Await(load(fitting));
    EXPECT_TRUE(load(0).IsDone());
    const auto again = load(1);
    EXPECT_FALSE(again.IsDone()) << "the picture used longest ago leaves first";
    EXPECT_FALSE(Await(again).isNull());
    EXPECT_EQ(web.requests, fitting + 2);
}

TEST_F(RemotePictureTest, ANewVersionReplacesTheOldAndNoQueryLeavesTheFolder)
{
    Load("/a");
    Load("/a?v=1");
    Load("/a?v=2");
    QDir().mkpath(DataFolder::File("Images/" + NameOf("/b")));
    EXPECT_FALSE(Load("/b?/../../escaped").isNull());
    EXPECT_THAT(StoredNames(), testing::UnorderedElementsAre(NameOf("/a?v=2"), NameOf("/b")));
    EXPECT_FALSE(QFile::exists(DataFolder::File("escaped")));
}

TEST_F(RemotePictureTest, StartUpDeletesWhatHasExpiredOrIsUnknown)
{
    Load("/month", Days(30));
    Load("/season", Days(90));
    Load("/always");
    Files::Replace(DataFolder::File("Images/" + NameOf("/orphan")), "x");
    // What the store never names is not its own to delete.
    Files::Replace(DataFolder::File("Images/notes.txt"), "x");
    clock.Advance(Days(31));
    Restart();
    Load("/always");
    EXPECT_TRUE(SpinUntil([] { return StoredNames().size() == 3; })) << "the orphan leaves while pictures are served";
    EXPECT_THAT(StoredNames(), testing::UnorderedElementsAre(NameOf("/season"), NameOf("/always"), "notes.txt"));
    clock.Advance(PictureStore::LongestLifetime - Days(31));
    Restart();
    Frames(3);
    EXPECT_THAT(StoredNames(), testing::ElementsAre("notes.txt")) << "a picture without a lifetime expires too";
}

TEST_F(RemotePictureTest, ADamagedFileOrIndexOnlyCostsADownload)
{
    Load("/a");
    lifecycle.Quit();
    const std::pair<QString, QByteArray> damages[] = {
        {"Images/" + NameOf("/a"), "\x81\xd9"},
        {"Images/" + NameOf("/a"), Drawing(picture_limits::MostDrawingElements + 1)},
        {"CacheData", "\x81\xd9"},
        // What no index of the store's files takes: it is not read.
        {"CacheData", Files::Read(DataFolder::File("CacheData")) + QByteArray(4 * 1024 * 1024, '\0')}};
    for (const auto& [file, damage] : damages) {
        Restart();
        Files::Replace(DataFolder::File(file), damage);
        web.requests = 0;
        EXPECT_EQ(Load("/a").width(), 4);
        EXPECT_EQ(web.requests, 1);
    }
    EXPECT_EQ(Logged("Failed to deserialize cache data: "), 2);
}

TEST_F(RemotePictureTest, TheIndexNamesOnlyWhatTheFolderHolds)
{
    // A query longer than a file's name may be: the picture shows, and is fetched again next time.
    EXPECT_EQ(Load("/long?" + QString(300, 'v')).width(), 4);
    Load("/kept");
    lifecycle.Quit();
    const QByteArray index = Files::Read(DataFolder::File("CacheData"));
    wire::Reader reader(index);
    ASSERT_EQ(reader.ReadMapHeader(), 1u);
    EXPECT_EQ(reader.ReadText(), DataFolder::File("Images/" + NameOf("/kept")));
}

TEST_F(RemotePictureTest, ADownloadIsAbortedWhenTheLastWaiterGoes)
{
    web.isHolding = true;
    auto picture = std::make_unique<Picture>();
    CancellationSource cancellation;
    const auto cancelled = LoadRemotePicture(web.Url("/a"), cancellation.Token());
    const auto shown = ShowRemotePicture(picture.get(), web.Url("/a"));
    ASSERT_TRUE(SpinUntil([&] { return web.requests == 1; }));

    cancellation.Cancel();
    loop.RunFrame();
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_FALSE(shown.IsDone());
    picture.reset();
    EXPECT_TRUE(SpinUntil([&] { return !web.IsAnyoneWaiting(); }));
    EXPECT_TRUE(shown.IsCancelled());
    EXPECT_EQ(Logged("Error fetching"), 0);
}

TEST_F(RemotePictureTest, APictureShowsOnlyItsLatestAddress)
{
    Picture picture;
    EXPECT_TRUE(Await(ShowRemotePicture(&picture, web.Url("/known"))));

    web.body = Encoded(6, "PNG");
    const auto stale = ShowRemotePicture(&picture, web.Url("/stale"));
    EXPECT_TRUE(picture.Image().isNull()) << "a recycled row must not keep the picture of its last use";
    ShowRemotePicture(&picture, web.Url("/known"));
    EXPECT_EQ(picture.Image().width(), 4);
    Load("/stale");
    EXPECT_EQ(picture.Image().width(), 4);
    EXPECT_TRUE(stale.IsCancelled());

    ShowRemotePicture(&picture, web.Url("/cleared"));
    ClearRemotePicture(&picture);
    Load("/cleared");
    EXPECT_TRUE(picture.Image().isNull());

    web.status = 404;
    EXPECT_FALSE(Await(ShowRemotePicture(&picture, web.Url("/missing"))));
    EXPECT_FALSE(ShowRemotePicture(&picture, std::nullopt).Result());
}

TEST_F(RemotePictureTest, ACompressedAnswerIsNotAskedForAndIsRefusedUninflated)
{
    Load("/asked");
    EXPECT_TRUE(web.received.contains("Accept-Encoding: identity\r\n")) << web.received.data();
    const std::pair<const char*, QByteArray> compressed[] = {
        {"a picture", qCompress(Encoded(4, "PNG")).mid(4)},
        {"a bomb", qCompress(QByteArray(PictureHttpClient::LargestAnswer * 30, '\0')).mid(4)}};
    web.headers = "Content-Encoding: deflate\r\n";
    for (const auto& [what, body] : compressed) {
        web.body = body;
        EXPECT_TRUE(Load(Format("/{0}", what)).isNull()) << what;
    }
    EXPECT_EQ(Logged("which was not asked for"), 2);
    lifecycle.Quit();
    EXPECT_THAT(StoredNames(), testing::ElementsAre(NameOf("/asked")));
}

TEST_F(RemotePictureTest, APictureHostsCookiesAreNeitherKeptNorSent)
{
    web.headers = "Set-Cookie: crumb=" + QByteArray(4000, 'x') + "\r\n";
    Load("/a");
    Load("/b");
    EXPECT_FALSE(web.received.contains("Cookie:")) << web.received.data();
    // Other requests keep theirs, as before.
    Await(CalvrethHttpClient::Get(web.Url("/json")));
    Await(CalvrethHttpClient::Get(web.Url("/json")));
    EXPECT_TRUE(web.received.contains("Cookie: crumb="));
}

TEST_F(RemotePictureTest, ARedirectIsNotFollowed)
{
    web.status = 302;
    web.headers = "Location: /elsewhere\r\n";
    EXPECT_TRUE(Load("/moved").isNull());
    EXPECT_EQ(web.received.count("GET "), 1) << web.received.data();
    lifecycle.Quit();
    EXPECT_TRUE(StoredNames().isEmpty());
}

TEST_F(RemotePictureTest, ManyAddressesAtOnceTakeTurns)
{
    web.isHolding = true;
    std::vector<Task<QImage>> loads;
    for (int index = 0; index < 10; ++index)
        loads.push_back(LoadRemotePicture(web.Url(Format("/{0}", index))));
    CancellationSource cancellation;
    const auto cancelled = LoadRemotePicture(web.Url("/cancelled"), cancellation.Token());
    ASSERT_TRUE(SpinUntil([&] { return web.requests == PictureFetches::MostFromOneHost; }));
    Spin();
    EXPECT_EQ(web.requests, PictureFetches::MostFromOneHost);
    EXPECT_EQ(SpriteCache::Instance()->Fetches().Waiting(), 11 - PictureFetches::MostFromOneHost);
    cancellation.Cancel();
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_EQ(SpriteCache::Instance()->Fetches().Waiting(), 10 - PictureFetches::MostFromOneHost)
        << "a cancelled waiter leaves at once";

    web.isHolding = false;
    web.Release();
    ExpectSmallPictures(loads);
    EXPECT_EQ(web.requests, 10) << "the cancelled waiter never asked";
}

TEST_F(RemotePictureTest, ASlowHostLeavesATurnToTheOthersAndAGoneWaiterGivesUpItsTurn)
{
    web.isHolding = true;
    CancellationSource cancellation;
    const auto gone = LoadRemotePicture(web.Url("/gone"), cancellation.Token());
    std::vector<Task<QImage>> held;
    for (int index = 0; index < PictureFetches::MostAtOnce; ++index)
        held.push_back(LoadRemotePicture(web.Url(Format("/{0}", index))));
    ExpectAnotherHostsPictureComesIn();
    EXPECT_EQ(web.requests, PictureFetches::MostFromOneHost);

    cancellation.Cancel();
    EXPECT_TRUE(SpinUntil([&] { return web.requests == PictureFetches::MostFromOneHost + 1; }));
    web.Release();
    ExpectSmallPictures(held);
    EXPECT_TRUE(gone.IsCancelled());
}

TEST_F(RemotePictureTest, AHostIsItsNameWhateverItsPortOrSpelling)
{
    const std::pair<const char*, const char*> same[] = {
        {"http://Example.COM./a", "https://example.com:8443/b"},
        {"http://user:secret@example.com/a", "http://example.com/b"},
        {"http://bücher.example/a", "http://xn--bcher-kva.example/b"},
        {"http://127.1/a", "http://127.0.0.1.:9/b"},
        {"http://2130706433/a", "http://[::ffff:127.0.0.1]/b"},
        {"http://0x7f.0.0.1/a", "http://[0:0:0:0:0:FFFF:7f00:1]:80/b"},
        {"http://[0:0::1]/a", "http://[::1]/b"},
        {"http://0177.0.0.01/a", "http://127.0.0.1/b"},
        {"http://ex%41mple.com/a", "http://example.com/b"},
        {"http://example.com%2E/a", "http://example.com/b"},
        {"http://ｅxample.com/a", "http://example.com/b"},
        {"http://127.0.0.1:80@example.com/a", "http://example.com/b"},
    };
    for (const auto& [one, other] : same)
        EXPECT_EQ(PictureFetches::HostOf(QUrl(one)), PictureFetches::HostOf(QUrl(other))) << one;
    EXPECT_NE(PictureFetches::HostOf(QUrl("http://127.0.0.2/")), PictureFetches::HostOf(QUrl("http://127.0.0.1/")));

    // Two ports of one slow host hold no more turns than one would: another host's picture comes in beside them.
    WebStub otherPort;
    otherPort.body = web.body;
    web.isHolding = otherPort.isHolding = true;
    std::vector<Task<QImage>> held;
    for (int index = 0; index < PictureFetches::MostAtOnce; ++index) {
        held.push_back(LoadRemotePicture(web.Url(Format("/{0}", index))));
        held.push_back(LoadRemotePicture(otherPort.Url(Format("/{0}", index))));
    }
    ExpectAnotherHostsPictureComesIn();
    EXPECT_EQ(web.requests + otherPort.requests, PictureFetches::MostFromOneHost);
    web.Release();
    otherPort.Release();
    ExpectSmallPictures(held);
}

TEST_F(RemotePictureTest, TwoSlowHostsLeaveATurnToAThird)
{
    // Both answer slowly, above the least progress, so that neither frees a turn: asked for by turns, they could
    // share all four between them.
    WebStub other(0, AnotherHost);
    other.body = web.body;
    web.isHolding = other.isHolding = true;
    std::vector<Task<QImage>> held;
    for (int index = 0; index < PictureFetches::MostAtOnce; ++index) {
        held.push_back(LoadRemotePicture(web.Url(Format("/{0}", index))));
        held.push_back(LoadRemotePicture(other.Url(Format("/{0}", index))));
    }
    ASSERT_TRUE(SpinUntil([&] { return web.requests + other.requests >= PictureFetches::MostAtOnce - 1; }));
    Spin();
    ExpectAnotherHostsPictureComesIn(QHostAddress("127.0.0.3"));
    EXPECT_EQ(web.requests + other.requests, PictureFetches::MostAtOnce - 1) << "the last turn is a third host's";
    web.Release();
    other.Release();
    ExpectSmallPictures(held);
}

TEST_F(RemotePictureTest, AnAnswerThatStallsFreesItsTurn)
{
    // Its head and a kilobyte, then nothing.
    web.body = Encoded(4, "PNG").leftJustified(64 * 1024, '\0');
    web.isHolding = true;
    web.isSendingHeadFirst = true;
    const auto stalled = LoadRemotePicture(web.Url("/stalled"));
    ASSERT_TRUE(SpinUntil([&] { return web.requests == 1; }));
    Spin();
    clock.Advance(PictureHttpClient::ProgressSpan - 1s);
    Spin();
    EXPECT_FALSE(stalled.IsDone());
    clock.Advance(1s);
    ASSERT_TRUE(SpinUntil([&] { return stalled.IsDone(); }));
    EXPECT_TRUE(stalled.Result().isNull());
    EXPECT_EQ(Logged(Format("less than {0} bytes came in", PictureHttpClient::LeastProgress)), 1);
    EXPECT_TRUE(SpriteCache::Instance()->Fetches().IsIdle());
}

TEST_F(RemotePictureTest, GreedyHostsLeaveRoomForAnotherAndWhatDoesNotFitWaits)
{
    // What a host announces counts at once: each answer, its head with its body, could fill half of the budget, which
    // one host alone may hold.
    web.body = Encoded(4, "PNG").leftJustified(PictureFetches::MostBytesFromOneHost, '\0');
    web.body.chop(web.HeadSize());
    WebStub other(0, AnotherHost);
    other.body = web.body;
    web.isHolding = other.isHolding = true;
    web.isSendingHeadFirst = other.isSendingHeadFirst = true;
    std::vector<Task<QImage>> loads;
    for (int index = 0; index < 3; ++index)
        loads.push_back(LoadRemotePicture(web.Url(Format("/{0}", index))));
    for (int index = 0; index < 2; ++index)
        loads.push_back(LoadRemotePicture(other.Url(Format("/{0}", index))));
    // The heads come in on Qt's own thread, each in its own time: what is refused is counted once all have.
    const PictureFetches& fetches = SpriteCache::Instance()->Fetches();
    ASSERT_TRUE(SpinUntil([&] { return web.requests == 3 && other.requests == 2 && fetches.Waiting() == 4; }))
        << "the first host's first answer goes on";
    Spin();
    EXPECT_TRUE(std::ranges::none_of(loads, [](const auto& load) { return load.IsDone(); }));
    EXPECT_EQ(fetches.Waiting(), 4);
    EXPECT_EQ(fetches.Held(), PictureFetches::MostBytesFromOneHost);
    ExpectAnotherHostsPictureComesIn(QHostAddress("127.0.0.3"));

    web.Release();
    other.Release();
    // Awaiting would move the clock on while the held answers still come in, past their least progress.
    for (const auto& load : loads) {
        ASSERT_TRUE(SpinUntil([&] { return load.IsDone(); }));
        EXPECT_EQ(load.Result().width(), 4);
    }
    EXPECT_EQ(web.requests + other.requests, 9) << "each that waited asked once more";
    EXPECT_EQ(Logged("hold all that they may"), 0);
}

TEST_F(RemotePictureTest, AnAnswerThatGrowsPastItsShareAtEachTryIsAskedForThreeTimes)
{
    // Three hosts hold 4, 2 and 2 MiB; each that ends leaves the endless answer room to try again, and to grow past it.
    constexpr qint64 MiB = 1024 * 1024;
    std::vector<std::unique_ptr<WebStub>> holders;
    std::vector<Task<QImage>> held;
    for (const auto& [address, size] :
         {std::pair{"127.0.0.2", 4 * MiB}, {"127.0.0.3", 2 * MiB}, {"127.0.0.4", 2 * MiB}}) {
        auto& holder = *holders.emplace_back(std::make_unique<WebStub>(0, QHostAddress(address)));
        holder.body = Encoded(4, "PNG").leftJustified(size, '\0');
        holder.body.chop(holder.HeadSize());
        holder.isHolding = holder.isSendingHeadFirst = true;
        held.push_back(LoadRemotePicture(holder.Url("/held")));
    }
    const PictureFetches& fetches = SpriteCache::Instance()->Fetches();
    ASSERT_TRUE(SpinUntil([&] { return fetches.Held() == 8 * MiB; })) << "each announced its length";
    // Each try stops a little past its share, whatever the pieces that it came in: a try's room then fits once the
    // next holder has ended, as long as each piece is counted as it comes.
    const auto pastShareBeside = [](qint64 others) { return (PictureFetches::ByteBudget - others) / 2 + MiB / 4; };
    web.isEndless = true;
    web.endlessUpTo = pastShareBeside(8 * MiB);
    const auto endless = LoadRemotePicture(web.Url("/endless"));
    // Awaiting would move the clock on, and the held answers would stall.
    const auto comesIn = [&](int holder) {
        holders[holder]->Release();
        return SpinUntil([&] { return held[holder].IsDone(); }) && held[holder].Result().width() == 4;
    };
    const auto isRefused = [&](int tries) {
        return web.requests == tries && (endless.IsDone() || fetches.Waiting() == 1);
    };
    ASSERT_TRUE(SpinUntil([&] { return isRefused(1); }));
    for (const int ends : {2, 1}) {
        web.endlessUpTo = pastShareBeside(fetches.Held() - holders[ends]->body.size() - holders[ends]->HeadSize());
        EXPECT_TRUE(comesIn(ends));
        ASSERT_TRUE(SpinUntil([&] { return isRefused(4 - ends); }));
    }
    ASSERT_TRUE(SpinUntil([&] { return endless.IsDone(); }));
    EXPECT_TRUE(endless.Result().isNull());
    EXPECT_EQ(web.requests, 3);
    EXPECT_EQ(Logged("hold all that they may"), 1);

    EXPECT_TRUE(comesIn(0));
    EXPECT_TRUE(SpinUntil([&] { return fetches.IsIdle(); }));
}

TEST_F(RemotePictureTest, TheStoreKeepsThePicturesUsedLastWithinItsCap)
{
    // A picture of a few bytes followed by many, so that few fill the store.
    web.body = Encoded(4, "PNG").leftJustified(6 * 1024 * 1024, '\0');
    const int fitting = int(PictureStore::LargestStore / web.body.size());
    const auto loadAll = [&](int from, int to) {
        for (int index = from; index < to; ++index) {
            clock.Advance(1s);
            ASSERT_EQ(Load(Format("/{0}", index)).width(), 4);
        }
    };
    loadAll(0, fitting);
    Restart();
    clock.Advance(1s);
    Load("/0");
    loadAll(fitting, fitting + 1);
    EXPECT_EQ(StoredNames().size(), fitting);
    EXPECT_FALSE(StoredNames().contains(NameOf("/1"))) << "the picture used longest ago leaves first";

    // When each was used last outlasts the run.
    lifecycle.Quit();
    Restart();
    loadAll(fitting + 1, fitting + 2);
    const QStringList names = StoredNames();
    EXPECT_EQ(names.size(), fitting);
    EXPECT_TRUE(names.contains(NameOf("/0")) && !names.contains(NameOf("/2")));
    qint64 bytes = 0;
    for (const QString& name : names)
        bytes += QFileInfo(DataFolder::File("Images/" + name)).size();
    EXPECT_LE(bytes, PictureStore::LargestStore);
}

TEST_F(RemotePictureTest, TheStoreCountsEachFileAsAtLeastABlockAndKeepsAtMostItsNumberOfFiles)
{
    web.body = Encoded(1, "PNG", 1);
    // Many files of a few bytes, files a byte past a whole number of blocks that fit the cap only as bytes, and files
    // of a few bytes that take a megabyte each, as a disk of larger blocks or one that sets room aside gives them.
    const std::tuple<int, qint64, qint64> stores[] = {
        {100, 70, 1024 * 1024}, {PictureStore::MostFiles + 20, 70, 0}, {3400, 5 * 4096 + 1, 0}};
    for (const auto& [count, bytes, allocated] : stores) {
        FillStore(count, bytes, allocated);
        Restart();
        clock.Advance(1s);
        ASSERT_EQ(Load("/new").width(), 1) << count;
        EXPECT_TRUE(SpinUntil([] {
            return StoredNames().size() <= PictureStore::MostFiles && BlocksOfStore() <= PictureStore::LargestStore;
        })) << "what does not fit leaves while pictures are served";
        const QStringList names = StoredNames();
        EXPECT_LE(names.size(), PictureStore::MostFiles) << count;
        EXPECT_LE(BlocksOfStore(), PictureStore::LargestStore) << count;
        EXPECT_TRUE(names.contains(NameOf("/new")) && names.contains(NameOf(Format("/filled/{0}", count - 1))))
            << "those used last stay";
        EXPECT_FALSE(names.contains(NameOf("/filled/0"))) << "the one used longest ago leaves first";
        lifecycle.Quit();
        QDir(DataFolder::File("Images")).removeRecursively();
    }
}

TEST_F(RemotePictureTest, AFolderOfManyOtherEntriesHoldsUpNoPictureAndLeavesInTheBackground)
{
    Load("/kept");
    lifecycle.Quit();
    const QString folder = DataFolder::File("Images/");
    const QString outside = DataFolder::File("outside");
    Files::Replace(outside, "not a picture of the store");
    Files::Replace(folder + "subfolder/file", "x");
    QFile::link(outside, folder + "link");
    // Links named as pictures, some of which the pass reaches only after they are written.
    const int links = 20;
    for (int number = 0; number < links; ++number)
        QFile::link(outside, folder + NameOf(Format("/linked/{0}", number)));
    QFile::link(folder + "nowhere", folder + "dangling");
    mkfifo(QFile::encodeName(folder + "pipe").constData(), 0600);
    // Named as earlier versions named theirs, half of them with a long query.
    const int orphans = 10'000;
    for (int number = 0; number < orphans; ++number) {
        const QString query = number % 2 ? QString("v=").leftJustified(245, 'o') : QString();
        QFile(folder + QString::number(number) + query).open(QIODevice::WriteOnly);
    }

    Restart();
    web.requests = 0;
    EXPECT_EQ(Load("/kept").width(), 4);
    EXPECT_EQ(web.requests, 0);
    EXPECT_GT(StoredNames().size(), orphans / 2) << "the first picture waits for no pass over the folder";
    for (int number = 0; number < links; ++number)
        EXPECT_EQ(Load(Format("/linked/{0}", number)).width(), 4);
    // Only regular files named as the store names its own leave.
    QStringList stay = {NameOf("/kept"), "subfolder", "link", "dangling", "pipe"};
    for (int number = 0; number < links; ++number)
        stay.append(NameOf(Format("/linked/{0}", number)));
    for (const QDeadlineTimer deadline(60s); StoredNames().size() > stay.size() && !deadline.hasExpired();)
        Spin(20);
    EXPECT_THAT(StoredNames(), testing::UnorderedElementsAreArray(stay));
    EXPECT_EQ(Files::Read(outside), "not a picture of the store") << "nothing is written through a link";
    EXPECT_LT(Logged("Orphaned File Deleted: "), 200) << "the log holds a few of them, and how many there were";

    // An index that names what is not a picture's file of the folder deletes nothing there when it expires.
    wire::Writer index;
    const QString named[] = {outside, folder + NameOf("/kept") + "/../../outside", folder + "subfolder"};
    index.WriteMapHeader(std::size(named));
    for (const QString& path : named) {
        index.WriteText(path);
        index.WriteDateTime(DateTime::FromQDateTime(clock.UtcNow().addDays(-1)));
    }
    Files::Replace(DataFolder::File("CacheData"), index.Bytes());
    Restart();
    EXPECT_EQ(Load("/kept").width(), 4);
    EXPECT_EQ(Files::Read(outside), "not a picture of the store");
    EXPECT_EQ(Files::Read(folder + "subfolder/file"), "x");
}

TEST_F(RemotePictureTest, APictureWrittenWhileStraysOfItsNameAreDeletedStays)
{
    // A run that was killed leaves its pictures unnamed by the index; the next asks for them again at once.
    const QString folder = DataFolder::File("Images/");
    QDir().mkpath(folder);
    // More than one batch of deletions, so that the picture is asked for before the last batch begins.
    const int strays = 2000;
    for (int number = 0; number < strays; ++number)
        QFile(folder + NameOf(Format("/stray/{0}", number))).open(QIODevice::WriteOnly);
    // The one listed last is deleted last, well after its new file is written; the store deletes a batch of 1,024 at a
    // time, so the one listed after them begins the last batch.
    QStringList listed;
    for (QDirIterator entries(folder, QDir::Files); entries.hasNext();)
        listed.append(entries.nextFileInfo().fileName());
    const QString last = listed.last();
    int target = 0;
    while (NameOf(Format("/stray/{0}", target)) != last)
        ++target;

    Restart();
    web.isHolding = true;
    Task<QImage> load = LoadRemotePicture(web.Url(Format("/stray/{0}", target)), {});
    ASSERT_TRUE(SpinUntil([&] { return web.IsAnyoneWaiting(); }));
    ASSERT_TRUE(SpinUntil([&] { return !QFile::exists(folder + listed[1024]); }));
    web.Release();
    ASSERT_TRUE(SpinUntil([&] { return load.IsDone(); }));
    EXPECT_EQ(load.Result().width(), 4);
    EXPECT_TRUE(SpinUntil([] { return StoredNames().size() <= 1; }));
    EXPECT_THAT(StoredNames(), testing::ElementsAre(last));
}

TEST_F(RemotePictureTest, FindingOlderVersionsListsNoFolder)
{
    Load("/a?v=1");
    Load("/b");
    Spin();
    FolderListings listings(DataFolder::File("Images"));
    Load("/a?v=2");
    for (int number = 0; number < 20; ++number)
        Load(Format("/q{0}?v=1", number));
    EXPECT_EQ(listings.Count(), 0);
    EXPECT_THAT(StoredNames(), testing::AllOf(testing::SizeIs(22), testing::Contains(NameOf("/a?v=2")),
                                              testing::Not(testing::Contains(NameOf("/a?v=1")))));
}

TEST_F(RemotePictureTest, TheStartsSweepDeletesOnlyTheFilesNamedAsTheStoreNamesItsOwn)
{
    // Files that no index names: those named as this version and earlier ones named theirs go, and the temporaries
    // of both that a cut-off write left; a player's files beside them stay. Before, every name that began with a digit
    // went.
    const std::pair<QString, bool> names[] = {
        {NameOf("/orphan"), true},
        {NameOf("/orphan?v=2") + ".Ab3dE9", true},
        {"1099313834", true},
        {"1099313834v=2", true},
        {"-1099313834v=2&size=large", true},
        {"1099313834v=2.Ab3dE9", true},
        {"1099313834.Ab3dE9", true},
        {"0", true},
        {"2024 holiday.jpg", false},
        {"2024-05-01.jpg", false},
        {"2024.jpg", false},
        {"007", false},
        {"4294967296", false},
        {"-0v=1", false},
        {"holiday.jpg", false},
    };
    for (const auto& [name, isSwept] : names)
        Files::Replace(DataFolder::File("Images/" + name), "x");
    Restart();
    EXPECT_EQ(Load("/a").width(), 4);
    const auto isGone = [](const QString& name) { return !QFile::exists(DataFolder::File("Images/" + name)); };
    ASSERT_TRUE(SpinUntil([&] {
        return std::ranges::all_of(names, [&](const auto& entry) { return !entry.second || isGone(entry.first); });
    }));
    for (const auto& [name, isSwept] : names)
        EXPECT_EQ(isGone(name), isSwept) << name.toStdString();
}

TEST_F(RemotePictureTest, AStoreOfAnEarlierVersionKeepsOnlyWhatItStillNames)
{
    Files::Replace(DataFolder::File("Images/1099313834v=2"), web.body);
    Files::Replace(DataFolder::File("Images/" + NameOf("/a")), web.body);
    wire::Writer index;
    index.WriteMapHeader(2);
    for (const QString& name : {QString("1099313834v=2"), NameOf("/a")}) {
        index.WriteText(DataFolder::File("Images/" + name));
        index.WriteDateTime(DateTime::Max());
    }
    Files::Replace(DataFolder::File("CacheData"), index.Bytes());
    Restart();
    Load("/a");
    EXPECT_EQ(web.requests, 0);
    EXPECT_TRUE(SpinUntil([] { return StoredNames().size() == 1; }));
    EXPECT_THAT(StoredNames(), testing::ElementsAre(NameOf("/a")));

    // What never expired there expires at the longest.
    clock.Advance(PictureStore::LongestLifetime + 1s);
    Restart();
    Load("/b");
    EXPECT_THAT(StoredNames(), testing::ElementsAre(NameOf("/b")));
}

} // namespace kestrova
