/*
 * Checks a folder on disk that keeps drawings of SVG art, so that the next start can read them
 * instead of drawing again. Art is known by an id made from its bytes, and a drawing by that id
 * and its size; PictureCache reads through the folder and draws what it does not find. Settle
 * comes between a write and any look at the result, since the files are complete only after it.
 * The tests tell a stored drawing from a new one by storing a colour that the art does not have.
 */
#include "engine/controls/DrawnArtFolder.h"
#include "core/Format.h"
#include "engine/controls/PictureCache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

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

// Art of a single colour, so that one pixel tells which version was drawn.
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
    // Puts blue in the place of the red drawing, so that blue later on can only have been read and
    // red only drawn.
    folder.Write(id, Filled(Qt::blue));
    folder.Settle();
    DrawnArtFolder nextStart(data.filePath("drawn"));
    EXPECT_EQ(Middle(PictureCache::ParsedArt(svg, &nextStart).Draw(Size)), Qt::blue);
    EXPECT_EQ(nextStart.Read(id, Size * 2), QImage()) << "a size never drawn";

    WriteArt(svg, "lime");
    // New bytes give the art a new id, so the blue drawing no longer answers for it. Qt::green is
    // the colour that SVG calls lime.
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
    folder.Settle();
    // The drawings lie in a subfolder of the root; only one has been made, and it holds the one
    // file.
    const QString program =
        QDir(data.filePath("drawn")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot).value(0).filePath();
    const QString file = QDir(program).entryInfoList(QDir::Files).value(0).filePath();
    ASSERT_FALSE(file.isEmpty());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray whole = written.readAll();
    written.close();

    // The third and fourth damages keep the file's length, so a check of the length alone would
    // miss them.
    const std::vector<std::pair<const char*, QByteArray>> damages{
        {"cut short", whole.left(whole.size() - 1)},
        {"longer", whole + "x"},
        {"another kind of file", "GIF89a" + whole.mid(6)},
        {"another size inside", QByteArray(whole).replace(15, 1, "\x29")},
        {"empty", ""},
        {"a pipe", {}},
    };
    for (const auto& [damage, content] : damages) {
        // Each round puts its damage in the place of a good file. The pipe also needs the name to
        // be free, as mkfifo fails on an existing one.
        QFile::remove(file);
        // Only the pipe's content is null; that of the empty file is empty but not null, so a test
        // for emptiness would take both for pipes.
        if (content.isNull()) {
            // Opening a pipe would wait for a writer that never comes.
            ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else {
            // The file closes at the end of this block, which writes its bytes out before the
            // folder reads them.
            QFile damaged(file);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(content);
        }
        EXPECT_EQ(folder.Read(id, Size), QImage()) << damage;
        EXPECT_EQ(Middle(PictureCache::ParsedArt(svg, &folder).Draw(Size)), Qt::red) << damage;
        folder.Settle();
        // Red and not blue: the file now holds the new drawing.
        EXPECT_EQ(Middle(folder.Read(id, Size)), Qt::red) << damage << ": written again";
    }
}

TEST(DrawnArtFolderTest, ItKeepsWithinItsBudgetAndLetsGoOfWhatOtherProgramsDrew)
{
    const QTemporaryDir data;
    const QTemporaryDir elsewhere;
    QFile mine(elsewhere.filePath("kept"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();
    const QString root = data.filePath("drawn");
    ASSERT_TRUE(QDir().mkpath(root + "/5.15.2"));
    QFile(root + "/5.15.2/old").open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(elsewhere.path(), root + "/6.0.0"));

    // Room for two pictures of this size and their headers, not three.
    DrawnArtFolder folder(root, 3 * 40 * 20 * 4);
    // Neither its own folder nor a file that it writes follows a link out of the data folder.
    ASSERT_TRUE(QFile::link(elsewhere.path(), folder.Folder()));
    // The name under which the drawing of "a" is first written, a-40x20.part.
    const QString leftOver = Format("{0}/{1}-{2}x{3}.part", folder.Folder(), "a", Size.width(), Size.height());
    const auto kept = [&folder](const char* id) { return !folder.Read(id, Size).isNull(); };
    // This write makes a real folder in the place of the link; only then can a link be laid inside
    // it at the name above.
    folder.Write("b", Filled(Qt::blue));
    folder.Settle();
    ASSERT_TRUE(QFile::link(elsewhere.filePath("kept"), leftOver));
    // Counted anew at each write, these repeats would go over the budget and clear the folder.
    for (const char* id : {"a", "b", "a"})
        folder.Write(id, Filled(Qt::blue));
    folder.Settle();
    QFile untouched(elsewhere.filePath("kept"));
    ASSERT_TRUE(untouched.open(QIODevice::ReadOnly));
    EXPECT_EQ(untouched.readAll(), "mine") << "a link left where a file is written";
    EXPECT_FALSE(QDir(root + "/5.15.2").exists());
    EXPECT_FALSE(QFileInfo::exists(root + "/6.0.0")) << "the link is taken away";
    EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath("kept"))) << "and not followed";
    EXPECT_TRUE(kept("a") && kept("b")) << "a picture written again takes no more room";

    // Once full, it starts again with what is drawn from then on.
    folder.Write("c", Filled(Qt::blue));
    folder.Settle();
    EXPECT_TRUE(kept("c"));
    // One drawing is 3200 bytes of pixels and a header, so a third does not fit in 9600, and the
    // older two go together.
    EXPECT_FALSE(kept("a") || kept("b"));

    // The next start counts what is there.
    DrawnArtFolder nextStart(root, 3 * 40 * 20 * 4);
    nextStart.Write("d", Filled(Qt::blue));
    nextStart.Write("e", Filled(Qt::blue));
    nextStart.Settle();
    // The c found on disk and d fill the folder, and e clears it. A start that counted from
    // nothing would have kept both d and e.
    EXPECT_TRUE(kept("e"));
    EXPECT_FALSE(kept("c") || kept("d"));
}

TEST(DrawnArtFolderTest, AFolderThatIsALinkIsRefusedAndWhatItLeadsToStays)
{
    const QTemporaryDir data;
    const QTemporaryDir elsewhere;
    // What a link would have taken for the drawings of other builds and of this one.
    ASSERT_TRUE(QDir().mkpath(elsewhere.filePath("5.15.2")));
    QFile(elsewhere.filePath("5.15.2/photo")).open(QIODevice::WriteOnly);
    const QString root = data.filePath("drawn");
    ASSERT_TRUE(QFile::link(elsewhere.path(), root));
    DrawnArtFolder folder(root, 3 * 40 * 20 * 4);
    // Makes the folder through the link, so that it stays empty because writing is refused and not
    // because the place is missing.
    ASSERT_TRUE(QDir().mkpath(folder.Folder()));
    folder.Write("a", Filled(Qt::blue));
    folder.Settle();
    EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath("5.15.2/photo")));
    EXPECT_TRUE(QDir(folder.Folder()).isEmpty()) << "nothing is written there";
    EXPECT_TRUE(folder.Read("a", Size).isNull());

    // In a folder of its own, what no build of this program named stays too.
    QFile::remove(root);
    ASSERT_TRUE(QDir().mkpath(root + "/photos"));
    DrawnArtFolder own(root, 3 * 40 * 20 * 4);
    own.Write("a", Filled(Qt::blue));
    own.Settle();
    // Only folders named like a version, as 5.15.2 in the test above, are cleared away.
    EXPECT_TRUE(QDir(root + "/photos").exists());
    EXPECT_FALSE(own.Read("a", Size).isNull());
}

} // namespace kestrova
