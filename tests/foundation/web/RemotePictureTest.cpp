#include "foundation/pictures/RemotePicture.h"
#include "engine/controls/Picture.h"
#include "engine/scene/Stage.h"
#include "foundation/pictures/PictureDecoder.h"
#include "foundation/web/WebRig.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QtEndian>

namespace kestrova {

struct RemotePictureTest : WebRig
{
    RemotePictureTest() { web.body = Encoded(4, "PNG"); }

    static QByteArray Encoded(int width, const char* format, int height = 2)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer;
        image.save(&buffer, format);
        return buffer.data();
    }

    /// A grey PNG of `side` x `side` pixels, made without holding them: a few kilobytes that decode to many.
    static QByteArray HugePng(quint32 side)
    {
        QByteArray header(13, '\0');
        qToBigEndian(side, header.data());
        qToBigEndian(side, header.data() + 4);
        header[8] = 8;
        QByteArray png = "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header);
        return png + Chunk("IDAT", qCompress(QByteArray(qsizetype(side) * (side + 1), '\0')).mid(4)) +
               Chunk("IEND", {});
    }

    static QByteArray Chunk(const QByteArray& type, const QByteArray& data)
    {
        QByteArray chunk(4, '\0');
        qToBigEndian(quint32(data.size()), chunk.data());
        chunk += type + data;
        quint32 crc = ~0u;
        for (const char byte : chunk.mid(4)) {
            crc ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
        }
        chunk.resize(chunk.size() + 4);
        qToBigEndian(~crc, chunk.data() + chunk.size() - 4);
        return chunk;
    }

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
        return Await(CalvrethHttpClient::GetSpriteAsync(web.Url(path), {}, ttl));
    }

    QString NameOf(const QString& path) const { return PictureKey(web.Url(path)).Text(); }
    static QStringList StoredNames()
    {
        return QDir(DataFolder::File("Images")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
};

TEST_F(RemotePictureTest, KeysKeepTheirStoredForm)
{
    EXPECT_EQ(PictureKey("abc").Text(), "1099313834");
    EXPECT_EQ(PictureKey("abc?").Text(), "1099313834");
    const PictureKey key("abc?v=2");
    EXPECT_EQ(key.Text(), "1099313834v=2");
    EXPECT_TRUE(key.Supersedes("1099313834v=1") && key.Supersedes("1099313834"));
    EXPECT_FALSE(key.Supersedes("1099313834v=2") || key.Supersedes("-1099313834") || key.Supersedes("10993138345"));
}

TEST_F(RemotePictureTest, TwoLoadsMakeOneRequestAndARestartMakesNone)
{
    const auto overlapping = CalvrethHttpClient::GetSpriteAsync(web.Url("/a"));
    EXPECT_EQ(Load("/a").width(), 4);
    EXPECT_EQ(overlapping.Result().width(), 4);
    EXPECT_TRUE(CalvrethHttpClient::GetSpriteAsync(web.Url("/a")).Succeeded());

    lifecycle.LowMemory.Raise();
    EXPECT_FALSE(CalvrethHttpClient::GetSpriteAsync(web.Url("/a")).IsDone());
    lifecycle.Quit();
    EXPECT_TRUE(
        Files::Read(DataFolder::File("CacheData")).endsWith(QByteArray::fromHex("c70cff3b9ac99c0000003afff4417f")));
    Restart();
    EXPECT_EQ(Load("/a").width(), 4);
    EXPECT_EQ(web.requests, 1);
}

TEST_F(RemotePictureTest, WhatIsNoPictureGivesNoneAndLeavesNoFile)
{
    const QString local = folder.filePath("private.png");
    Files::Replace(local, web.body);
    EXPECT_TRUE(Await(CalvrethHttpClient::GetSpriteAsync("file://" + local)).isNull());
    web.status = 404;
    EXPECT_TRUE(Load("/a").isNull());

    web.status = 200;
    const QByteArray svg =
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='9' height='9'>";
    const QByteArrayList bodies{"", "<html><body>Sorry</body></html>", svg,
                                svg + "<image width='9' height='9' xlink:href='" + local.toUtf8() + "'/></svg>",
                                "<?xml-stylesheet type=\"text/css\" href=\"/etc/passwd\"?>" + svg + "</svg>"};
    for (const QByteArray& body : bodies) {
        web.body = body;
        EXPECT_TRUE(Load("/a").isNull()) << body.data();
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
        {"an answer of too many bytes", Encoded(4, "PNG") + QByteArray(CalvrethHttpClient::LargestAnswer, '\0')},
    };
    EXPECT_FALSE(DecodePicture(Drawing(picture_limits::MostDrawingElements - 1)).isNull());
    for (const auto& [what, body] : refused) {
        web.body = body;
        EXPECT_TRUE(Load("/a").isNull()) << what;
    }
    lifecycle.Quit();
    Restart();
    EXPECT_THAT(StoredNames(), testing::IsEmpty());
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
    const auto load = [&](int index) {
        return CalvrethHttpClient::GetSpriteAsync(web.Url(Format("/{0}", index)), {}, {}, false);
    };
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
    Files::Replace(DataFolder::File("Images/orphan"), "x");
    clock.Advance(Days(31));
    Restart();
    Load("/always");
    EXPECT_THAT(StoredNames(), testing::UnorderedElementsAre(NameOf("/season"), NameOf("/always")));
}

TEST_F(RemotePictureTest, ADamagedFileOrIndexOnlyCostsADownload)
{
    Load("/a");
    const std::pair<QString, QByteArray> damages[] = {
        {"Images/" + NameOf("/a"), "\x81\xd9"},
        {"Images/" + NameOf("/a"), Drawing(picture_limits::MostDrawingElements + 1)},
        {"CacheData", "\x81\xd9"}};
    for (const auto& [file, damage] : damages) {
        Restart();
        Files::Replace(DataFolder::File(file), damage);
        web.requests = 0;
        EXPECT_EQ(Load("/a").width(), 4);
        EXPECT_EQ(web.requests, 1);
    }
    EXPECT_EQ(Logged("Failed to deserialize cache data: "), 1);
}

TEST_F(RemotePictureTest, ADownloadIsAbortedWhenTheLastWaiterGoes)
{
    web.isHolding = true;
    auto picture = std::make_unique<Picture>();
    CancellationSource cancellation;
    const auto cancelled = CalvrethHttpClient::GetSpriteAsync(web.Url("/a"), cancellation.Token());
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

} // namespace kestrova
