#include "foundation/pictures/RemotePicture.h"
#include "engine/controls/Picture.h"
#include "foundation/pictures/PictureDecoder.h"
#include "foundation/web/WebRig.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"

#include <QBuffer>

namespace kestrova {

struct RemotePictureTest : WebRig
{
    RemotePictureTest() { web.body = Encoded(4, "PNG"); }

    static QByteArray Encoded(int width, const char* format)
    {
        QImage image(width, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer;
        image.save(&buffer, format);
        return buffer.data();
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
    for (const QString& file : {QString("Images/" + NameOf("/a")), QString("CacheData")}) {
        Restart();
        Files::Replace(DataFolder::File(file), "\x81\xd9");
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
