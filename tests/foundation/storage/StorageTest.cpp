/*
 * Checks how preferences, the sealed token, the cache and the device id last from one start to the
 * next, and how damaged or odd files are met. Restart stands for a new start of the program: it
 * drops the services and builds them again over the same folder, so what is read afterwards comes
 * from the files. RestartWith puts a file in place first. The key that seals the token may arrive
 * late, which is why tests wait for WhenUnlocked before they rely on the token or on what the
 * files hold.
 */
#include "foundation/device/DeviceHelper.h"
#include "foundation/storage/CacheService.h"
#include "foundation/storage/LocalPrefs.h"
#include "platform/Files.h"
#include "platform/KeyStore.h"
#include "platform/PlatformServices.h"
#include "support/base/CoreRig.h"
#include "support/platform/FakePlatform.h"

#include <QJsonObject>

#include <sys/stat.h>

namespace kestrova {

struct StorageTest : CoreRig
{
    /// A key service that answers when the test tells it to.
    struct SlowKeyStore : KeyStore
    {
        // The task stays open until Answer is called, which lets a test look at the time before
        // the key is there.
        Task<QByteArrayList> Keys() override { return answer.GetTask(); }
        // The key is one character repeated to full length, so 'k' and 'x' stand for two different
        // keys.
        void Answer(char fill) const { answer.SetResult(QByteArrayList{QByteArray(KeySize, fill)}); }
        CompletionSource<QByteArrayList> answer;
    };

    StorageTest() { Restart(); }

    void Restart()
    {
        // The old services go first, so that two sets of them do not work on the same files.
        services.Clear();
        AddDesktopPlatform(services, {.dataFolder = folder.path()});
        services.Add<LocalPrefs>();
        services.Add<CacheService>();
    }

    void RestartWith(const QString& file, const QByteArray& content)
    {
        Files::Replace(folder.filePath(file), content);
        Restart();
    }

    bool AnyFileHolds(const QByteArray& text) const
    {
        // Compares raw bytes, so it finds text left in the clear in a file of any format, copies
        // set aside included. Hidden files are not listed, because QDir::Hidden is not asked for.
        return std::ranges::any_of(QDir(folder.path()).entryInfoList(QDir::Files),
                                   [&](const QFileInfo& file) { return Files::Read(file.filePath()).contains(text); });
    }

    template <class T>
    T Cached(const QString& key)
    {
        // The cache puts the first argument straight before the key, so "count" is stored as
        // "ucount".
        return Await(CacheService::GetFromCacheAsync<T>("u", key));
    }
};

TEST_F(StorageTest, PreferencesOfEveryKindSurviveARestart)
{
    EXPECT_EQ(LocalPrefs::GetInt("count", 1), 1);
    // Neither reading a missing key nor deleting one creates the file, as the next line shows.
    LocalPrefs::Delete("count");
    EXPECT_THROW(LocalPrefs::GetAllJson(), Error) << "no file before the first change";

    LocalPrefs::Set("count", 3);
    LocalPrefs::Set("flag", true);
    // A third has no exact decimal form, so equality after the restart shows that enough digits
    // are written.
    LocalPrefs::Set("real", 1.0f / 3);
    LocalPrefs::Set("language", AvailableLanguages::Turkish);
    LocalPrefs::Set("object", QJsonObject{{"a", 1}});
    LocalPrefs::Set("text", "Işık");
    LocalPrefs::Set("empty", QString());
    // A changed value keeps the place of its key, which is why "count" still leads the list of
    // keys below.
    LocalPrefs::Set("count", -7);
    Restart();

    EXPECT_EQ(LocalPrefs::GetInt("count"), -7);
    // Values are kept as text: a flag as "True", an enumerator by its name, and an object wrapped
    // under "value".
    EXPECT_EQ(LocalPrefs::GetString("flag"), "True");
    EXPECT_EQ(LocalPrefs::GetFloat("real"), 1.0f / 3);
    EXPECT_EQ(LocalPrefs::GetString("language"), "Turkish");
    EXPECT_EQ(LocalPrefs::GetString("object"), R"({"value":{"a":1}})");
    EXPECT_EQ(LocalPrefs::GetString("text"), "Işık");
    // A stored empty text is a value of its own, so the fallback is not used.
    EXPECT_EQ(LocalPrefs::GetString("empty", "fallback"), "");
    EXPECT_TRUE(LocalPrefs::GetAllJson().simplified().startsWith(R"({ "keys": [ "count", "flag",)"));
}

TEST_F(StorageTest, OddAndDamagedPreferenceFilesAreReadAsFarAsTheyGo)
{
    // Keys and values are paired by position. "a" appears twice and its later value wins, trimmed
    // to -7; "surplus" has no value and is dropped; "12px" is no whole number, so "d" gives its
    // default.
    RestartWith("mycustomprefs.json", R"({"keys": ["a", "b", "c", "d", "a", "surplus"],
                                          "values": ["1", " FALSE ", "yes", "12px", " -7 "]})");
    EXPECT_EQ(LocalPrefs::GetInt("a"), -7);
    EXPECT_FALSE(LocalPrefs::GetBool("b", true));
    EXPECT_TRUE(LocalPrefs::GetBool("c", true));
    EXPECT_EQ(LocalPrefs::GetInt("d", 5), 5);
    EXPECT_FALSE(LocalPrefs::TryGet("surplus"));

    // Cut short, not an object, and holding a null key: in the last case even the sound entry "a"
    // is given up. Saving has to work again after each.
    for (const char* damaged : {R"({"keys": ["a"], "val)", "null", R"({"keys": ["a", null], "values": ["1", "2"]})"}) {
        RestartWith("mycustomprefs.json", damaged);
        EXPECT_FALSE(LocalPrefs::TryGet("a")) << damaged;
        LocalPrefs::Set("b", 2);
        Restart();
        EXPECT_EQ(LocalPrefs::GetInt("b"), 2);
    }
}

TEST_F(StorageTest, DamagedFilesAreLoggedAndKeptAsideBeforeAnythingWritesOverThem)
{
    // Copies are named ".damaged", then ".damaged.2" and so on. The "(none)" result tells a
    // missing copy from one that is kept but empty.
    const auto aside = [&](const QString& file, int n = 1) {
        const QString copy = folder.filePath(file) + ".damaged" + (n > 1 ? Format(".{0}", n) : QString());
        return QFile::exists(copy) ? Files::Read(copy) : QByteArray("(none)");
    };
    // Emptied and cut short, one after the other: each is kept, and the next save writes a whole file.
    for (const char* damaged : {"", R"({"keys": ["Token"], "val)"}) {
        RestartWith("mycustomprefs.json", damaged);
        LocalPrefs::Set("b", 2);
    }
    EXPECT_EQ(aside("mycustomprefs.json"), "");
    EXPECT_EQ(aside("mycustomprefs.json", 2), R"({"keys": ["Token"], "val)");
    EXPECT_EQ(Logged("could not be read as preferences; it is kept as"), 2);
    Restart();
    EXPECT_EQ(LocalPrefs::GetInt("b"), 2);

    // An earlier store that cannot be read stays, with its copy, however often the preferences are saved.
    const QByteArray earlier = "[General\nToken=s3cret\n";
    // The section header lacks its closing bracket, which makes the whole file unreadable.
    RestartWith("prefs.ini", earlier);
    LocalPrefs::Set("c", 3);
    LocalPrefs::Delete("c");
    EXPECT_EQ(Files::Read(folder.filePath("prefs.ini")), earlier);
    EXPECT_EQ(Logged("could not be read as the earlier preferences"), 1);
    // The second start meets the same unreadable file again, which must not lead to a second copy.
    Restart();
    LocalPrefs::Set("c", 3);
    EXPECT_EQ(aside("prefs.ini"), earlier);
    EXPECT_EQ(aside("prefs.ini", 2), "(none)") << "kept once however often it is met";
    // Now that it can be read, the earlier store is taken over although a newer file exists
    // already. It is removed at the next save, once its content is written elsewhere.
    RestartWith("prefs.ini", "[General]\nToken=s3cret\n");
    Await(LocalPrefs::WhenUnlocked());
    EXPECT_EQ(LocalPrefs::GetString("Token"), "s3cret") << "adopted once it can be read";
    LocalPrefs::Set("c", 3);
    EXPECT_FALSE(QFile::exists(folder.filePath("prefs.ini")));

    // A key file that holds no whole key is kept, and a new one made.
    RestartWith("preferences.key", "short");
    LocalPrefs::Set("Token", "t0ken");
    Await(LocalPrefs::WhenUnlocked());
    EXPECT_EQ(aside("preferences.key"), "short");
    EXPECT_EQ(Files::Read(folder.filePath("preferences.key")).size(), KeyStore::KeySize);
}

TEST_F(StorageTest, TemporariesLeftByAKilledSaveAreClearedAtStart)
{
    LocalPrefs::Set("a", 1);
    // A temporary has the file's name, a dot and six characters. The names to keep each miss that
    // form: "damaged" has seven letters, "Ab3xY" has five, and "other.json" is not a file of this
    // store.
    const QStringList left{"mycustomprefs.json.Ab3xYz", "preferences.key.q1W2e3"};
    const QStringList kept{"mycustomprefs.json.damaged", "mycustomprefs.json.Ab3xY", "other.json.Ab3xYz"};
    for (const QString& name : left + kept)
        Files::Replace(folder.filePath(name), "partial");
    Restart();
    EXPECT_EQ(LocalPrefs::GetInt("a"), 1);
    // Saving a token puts the key file to use, so the leftover beside it is covered as well.
    LocalPrefs::Set("Token", "t0ken");
    Await(LocalPrefs::WhenUnlocked());
    for (const QString& name : left)
        EXPECT_FALSE(QFile::exists(folder.filePath(name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(folder.filePath(name))) << name.toStdString();
}

TEST_F(StorageTest, AFailedSaveKeepsTheChangeForTheNextOne)
{
    // A folder of the same name stands where the file should go, so the save fails without any
    // change of access rights.
    QDir(folder.path()).mkdir("mycustomprefs.json");
    LocalPrefs::Set("a", 1);
    EXPECT_EQ(Logged("LocalPrefs: Failed to save data - "), 1);
    QDir(folder.path()).rmdir("mycustomprefs.json");
    // This save writes the whole set and so carries along "a", whose own save failed.
    LocalPrefs::Set("b", 2);
    Restart();
    EXPECT_EQ(LocalPrefs::GetInt("a"), 1);
}

TEST_F(StorageTest, APlainTokenOfAnEarlierVersionIsReadAndThenProtected)
{
    const std::pair<const char*, const char*> earlierFiles[] = {
        {"mycustomprefs.json", R"({"keys": ["Token"], "values": ["s3cret"]})"},
        {"prefs.ini", "[General]\nToken=s3cret\n"}};
    for (const auto& [file, content] : earlierFiles) {
        RestartWith(file, content);
        Await(LocalPrefs::WhenUnlocked());
        EXPECT_EQ(LocalPrefs::GetString("Token"), "s3cret");
        // This value contains the first one, so a single search for "s3cret" covers both tokens.
        LocalPrefs::Set("CustomToken", "s3cret-too");
        EXPECT_FALSE(AnyFileHolds("s3cret")) << file;

        Restart();
        EXPECT_EQ(LocalPrefs::GetString("Token"), "s3cret");
        // The deletion has to outlast a restart, so the file the token first came from must not
        // bring it back.
        LocalPrefs::Delete("Token");
        Restart();
        EXPECT_FALSE(LocalPrefs::TryGet("Token")) << "a sign-out is for good";
    }
}

// Where the player connects from, as an earlier version kept it in the clear: sealed once read, with nothing else
// changed, and still there after a restart.
TEST_F(StorageTest, APlainAddressAndCityOfAnEarlierVersionAreSealedOnceRead)
{
    RestartWith("mycustomprefs.json", R"({"keys": ["RegionCache", "IPCache", "Language", "CityCache"],
                                          "values": ["TR", "198.51.100.23", "Turkish", "\u0130stanbul"]})");
    EXPECT_EQ(LocalPrefs::GetString("IPCache"), "198.51.100.23");
    EXPECT_EQ(LocalPrefs::GetString("CityCache"), "İstanbul");
    // Adding the two lists joins them, so a failure names the files that still hold either text.
    EXPECT_EQ(FilesHolding("198.51.100.23") + FilesHolding("İstanbul"), QStringList());

    Restart();
    EXPECT_EQ(LocalPrefs::GetString("IPCache"), "198.51.100.23");
    EXPECT_EQ(LocalPrefs::GetString("CityCache"), "İstanbul");
    EXPECT_EQ(LocalPrefs::GetString("RegionCache"), "TR");
    EXPECT_EQ(LocalPrefs::GetString("Language"), "Turkish");
}

TEST_F(StorageTest, ASlowOrWrongKeyNeitherExposesNorLosesTheToken)
{
    auto* keyStore = &services.Add<SlowKeyStore>();
    // No key has come yet: the token can be read back from memory but must not reach a file in the
    // clear.
    LocalPrefs::Set("Token", "s3cret");
    EXPECT_EQ(LocalPrefs::GetString("Token"), "s3cret");
    EXPECT_FALSE(AnyFileHolds("s3cret"));
    // With the key there the token can be sealed and saved, which the last part of the test relies
    // on.
    keyStore->Answer('k');

    Restart();
    services.Add<SlowKeyStore>().Answer('x');
    // The wrong key cannot open the token, which reads as empty instead of failing.
    EXPECT_EQ(LocalPrefs::GetString("Token"), "");
    // Saving something else under the wrong key must carry the sealed token along unchanged, or
    // the right key would find nothing to open later.
    LocalPrefs::Set("other", 1);

    Restart();
    keyStore = &services.Add<SlowKeyStore>();
    // Taken before the key arrives, and completed by Answer itself, without a frame in between.
    const Task<> unlocked = LocalPrefs::WhenUnlocked();
    EXPECT_FALSE(unlocked.IsDone());
    keyStore->Answer('k');
    EXPECT_TRUE(unlocked.Succeeded());
    EXPECT_EQ(LocalPrefs::GetString("Token"), "s3cret");
}

TEST_F(StorageTest, TheSignOutListRemovesItsKeysOnce)
{
    LocalPrefs::Set("link", 1);
    PlayerPrefConstants::AddDeleteOnUserChanged("link");
    PlayerPrefConstants::DeleteOnUserChangedPrefs();
    EXPECT_FALSE(LocalPrefs::TryGet("link"));
    LocalPrefs::Set("link", 1);
    // The first call used up the list, so the key set again in the meantime stays.
    PlayerPrefConstants::DeleteOnUserChangedPrefs();
    EXPECT_TRUE(LocalPrefs::TryGet("link"));
}

TEST_F(StorageTest, TheDeviceIdIsMadeOnceAndKept)
{
    auto& device = services.Add<FakeDevice>();
    const QString id = DeviceHelper::GetDeviceId();
    EXPECT_TRUE(Guid::Parse(id));
    device.facts.uniqueIdentifier = "abc";
    // The stored id wins over an identifier the device reports later. Once the stored one is
    // deleted, the device's own is used.
    EXPECT_EQ(DeviceHelper::GetDeviceId(), id);
    LocalPrefs::Delete(PlayerPrefConstants::UDID);
    EXPECT_EQ(DeviceHelper::GetDeviceId(), "abc");
}

TEST_F(StorageTest, BatteryLevelsFallIntoTheirBands)
{
    using enum SystemBatteryStatus;
    auto& device = services.Add<FakeDevice>();
    // The upper bound belongs to the lower band: 0.3 is Low and 0.31 Medium, 0.1 is VeryLow and
    // 0.11 Low. A negative level lands in the lowest band, and NAN, which compares with no bound,
    // needs a case of its own.
    const std::pair<float, SystemBatteryStatus> bands[] = {{0.9f, Full},    {0.31f, Medium}, {0.3f, Low},  {0.11f, Low},
                                                           {0.1f, VeryLow}, {-1, VeryLow},   {NAN, NoData}};
    for (const auto& [level, status] : bands) {
        device.battery = {.level = level};
        EXPECT_EQ(DeviceHelper::GetSystemInfo().batteryStatus, status) << level;
    }
    // Charging goes before the level, which at 0.05 would otherwise give VeryLow.
    device.battery = {.isCharging = true, .level = 0.05f};
    EXPECT_EQ(DeviceHelper::GetBatteryStatusInfo(), Charging);
}

TEST_F(StorageTest, OverlappingCacheAddsKeepEveryEntryAndItsKind)
{
    RestartWith("cache.json", R"({"zOther":{"kept":[1]}})");
    // None of the three adds is awaited, so they overlap, and one that wrote back an older state
    // would lose the others. The entry under "zOther" has to stay as well.
    CacheService::AddToCacheAsync("u", "whole", 3.0);
    CacheService::AddToCacheAsync("u", "count", 1);
    CacheService::AddToCacheAsync("u", "week", QString("ş"));
    EXPECT_EQ(Cached<QString>("week"), "ş");
    // 3.0 keeps its decimal point in the file, which is how a fractional number is told from a
    // whole one after a restart.
    EXPECT_EQ(QString(Files::Read(folder.filePath("cache.json"))),
              R"({"zOther":{"kept":[1]},"uwhole":3.0,"ucount":1,"uweek":"ş"})");

    Restart();
    EXPECT_EQ(Cached<double>("whole"), 3.0);
    EXPECT_EQ(Cached<qint64>("count"), 1);
    // Asking for the other kind of number gives that type's zero and not a converted value.
    EXPECT_EQ(Cached<qint64>("whole"), 0);
    EXPECT_EQ(Cached<double>("count"), 0.0);
}

TEST_F(StorageTest, ADamagedCacheFileReadsAsEmptyUntilTheNextAddReplacesIt)
{
    RestartWith("cache.json", R"({"ucount":)");
    EXPECT_EQ(Cached<qint64>("count"), 0);
    EXPECT_EQ(Logged("Failed to load cache from disk: "), 1);
    // Awaited so that the file is replaced before the restart reads it.
    Await(CacheService::AddToCacheAsync("u", "count", 2));
    Restart();
    EXPECT_EQ(Cached<qint64>("count"), 2);
}

TEST_F(StorageTest, AFileOfTheFolderIsReadOnlyAsARegularFileWithinItsBoundAndNeverWrittenThrough)
{
    // What another program may leave in place of a file, each time with what the file would hold lying elsewhere.
    const std::pair<QString, QByteArray> files[] = {
        {"mycustomprefs.json", R"({"keys": ["planted"], "values": ["1"]})"},
        {"cache.json", R"({"uplanted": "1"})"},
        {"prefs.ini", "[General]\nplanted=1\nToken=planted\n"},
        {"preferences.key", QByteArray(KeyStore::KeySize, 'k')},
    };
    // Opening a pipe to read can block for want of a writer, the device never reaches an end, and
    // the sparse file claims 8 GiB while taking up hardly any disk space.
    enum Form
    {
        Pipe,
        EndlessDevice,
        LinkElsewhere,
        HugeSparseFile
    };
    // A folder of its own, so that the links lead out of the one under test.
    QTemporaryDir outside;
    for (const auto& [file, content] : files) {
        for (const Form form : {Pipe, EndlessDevice, LinkElsewhere, HugeSparseFile}) {
            SCOPED_TRACE(Format("{0}, form {1}", file, int(form)).toStdString());
            const QString path = folder.filePath(file);
            const QString elsewhere = outside.filePath(file);
            // Pipes and links that lead nowhere are listed only with QDir::System. Removing a link
            // leaves its target alone.
            for (const QFileInfo& entry :
                 QDir(folder.path())
                     .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden))
                QFile::remove(entry.filePath());
            Files::Replace(elsewhere, content);
            if (form == Pipe)
                mkfifo(QFile::encodeName(path).constData(), 0600);
            else if (form == EndlessDevice)
                QFile::link("/dev/zero", path);
            else if (form == LinkElsewhere)
                QFile::link(elsewhere, path);
            else
                QFile(path).open(QIODevice::WriteOnly) && QFile(path).resize(qint64(8) << 30);
            Restart();

            LocalPrefs::Set("Token", "t0ken");
            Await(LocalPrefs::WhenUnlocked());
            Await(CacheService::AddToCacheAsync("u", "week", "new"));
            EXPECT_FALSE(LocalPrefs::TryGet("planted"));
            EXPECT_EQ(LocalPrefs::GetString("Token"), "t0ken");
            EXPECT_EQ(Cached<QString>("planted"), "");
            EXPECT_EQ(Files::Read(elsewhere), content) << "nothing is written where a link leads";
            // A token and a cache entry that survive this restart show that the saves put files of
            // their own in place of the odd ones.
            Restart();
            Await(LocalPrefs::WhenUnlocked());
            EXPECT_EQ(LocalPrefs::GetString("Token"), "t0ken") << "saved, sealed by a key of its own";
            EXPECT_EQ(Cached<QString>("week"), "new");
        }
    }
}

} // namespace kestrova
