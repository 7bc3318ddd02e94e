#include "engine/controls/DrawnArtFolder.h"
#include "engine/controls/PictureCache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrova {

namespace {

constexpr QSize Size(40, 20);

QImage Filled(QColor colour, QSize size = Size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

QString WriteArt(const QString& path, const char* colour)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect width='40' height='20' "
                          "fill='") +
               colour + "'/></svg>");
    return path;
}

QColor Middle(const QImage& picture)
{
    return picture.pixelColor(picture.rect().center());
}

} // namespace

TEST(DrawnArtFolderTest, ArtDrawnOnceIsReadAtTheNextStartUntilTheArtChanges)
{
    const QTemporaryDir data;
    const QString svg = WriteArt(data.filePath("art.svg"), "red");
    DrawnArtFolder folder(data.filePath("drawn"));
    EXPECT_EQ(Middle(PictureCache::ParsedArt(svg, &folder).Draw(Size)), Qt::red);

    // What the next start finds is what it shows: the folder's picture, not a new drawing.
    QFile art(svg);
    ASSERT_TRUE(art.open(QIODevice::ReadOnly));
    const QString id = DrawnArtFolder::ArtId(art.readAll());
    folder.Write(id, Filled(Qt::blue));
    DrawnArtFolder nextStart(data.filePath("drawn"));
    EXPECT_EQ(Middle(PictureCache::ParsedArt(svg, &nextStart).Draw(Size)), Qt::blue);
    EXPECT_EQ(nextStart.Read(id, Size * 2), QImage()) << "a size never drawn";

    WriteArt(svg, "lime");
    EXPECT_EQ(Middle(PictureCache::ParsedArt(svg, &nextStart).Draw(Size)), Qt::green);
}

TEST(DrawnArtFolderTest, AFileThatIsNotWhatItsNameSaysIsDrawnAnewAndWrittenAgain)
{
    const QTemporaryDir data;
    const QString svg = WriteArt(data.filePath("art.svg"), "red");
    DrawnArtFolder folder(data.filePath("drawn"));
    QFile art(svg);
    ASSERT_TRUE(art.open(QIODevice::ReadOnly));
    const QString id = DrawnArtFolder::ArtId(art.readAll());
    folder.Write(id, Filled(Qt::blue));
    const QString file = QDir(data.filePath("drawn") + '/' + qVersion()).entryInfoList(QDir::Files).value(0).filePath();
    ASSERT_FALSE(file.isEmpty());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray whole = written.readAll();
    written.close();

    const std::vector<std::pair<const char*, QByteArray>> damages{
        {"cut short", whole.left(whole.size() - 1)},
        {"longer", whole + "x"},
        {"another kind of file", "GIF89a" + whole.mid(6)},
        {"another size inside", QByteArray(whole).replace(15, 1, "\x29")},
        {"empty", {}},
    };
    for (const auto& [damage, content] : damages) {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(content);
        damaged.close();
        EXPECT_EQ(folder.Read(id, Size), QImage()) << damage;
        EXPECT_EQ(Middle(PictureCache::ParsedArt(svg, &folder).Draw(Size)), Qt::red) << damage;
        EXPECT_EQ(Middle(folder.Read(id, Size)), Qt::red) << damage << ": written again";
    }
}

TEST(DrawnArtFolderTest, ItKeepsWithinItsBudgetAndLetsGoOfWhatOtherVersionsDrew)
{
    const QTemporaryDir data;
    const QString root = data.filePath("drawn");
    ASSERT_TRUE(QDir().mkpath(root + "/5.15.2"));
    QFile(root + "/5.15.2/old").open(QIODevice::WriteOnly);

    // Room for two pictures of this size and their headers, not three.
    DrawnArtFolder folder(root, 3 * 40 * 20 * 4);
    for (const char* id : {"a", "b", "c"})
        folder.Write(id, Filled(Qt::blue));
    EXPECT_FALSE(QDir(root + "/5.15.2").exists());
    EXPECT_FALSE(folder.Read("a", Size).isNull());
    EXPECT_FALSE(folder.Read("b", Size).isNull());
    EXPECT_TRUE(folder.Read("c", Size).isNull());
}

} // namespace kestrova
