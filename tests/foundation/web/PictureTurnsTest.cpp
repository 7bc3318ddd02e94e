#include "bench/samples/CraftedPictures.h"
#include "foundation/web/WebRig.h"
#include "platform/DataFolder.h"

#include <QDir>

namespace kestrova {

namespace {

/// How the downloads of slow hosts and of others share their turns, and the loads of one address its download.
struct PictureTurnsTest : WebRig
{
    static QByteArray Small()
    {
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        return CraftedPictures::Encoded(image, "PNG");
    }

    /// Lets Qt deliver its events for a while, for what must not happen.
    void Spin(int rounds = 50)
    {
        for (int round = 0; round < rounds; ++round) {
            QCoreApplication::processEvents();
            loop.RunFrame();
        }
    }
};

TEST_F(PictureTurnsTest, AHostThatWaitsTakesATurnBackFromASlowAnswer)
{
    // Slow answers that neither end nor stall: one host holding three turns and another the last, or four hosts one
    // each. Before, a third host waited until one of them ended, up to the whole 30 s of an answer. The answer taken
    // back is of the host that holds the most turns, else the one under way longest, unless that one has all but a
    // few bytes of the length it announced.
    struct Arrangement
    {
        std::vector<int> pictures;
        bool isFirstNearlyIn;
        size_t takenBackFrom;
    };
    const Arrangement arrangements[] = {{{4, 2}, false, 0}, {{1, 1, 1, 1}, false, 0}, {{1, 1, 1, 1}, true, 1}};
    int round = 0;
    for (const auto& [pictures, isFirstNearlyIn, takenBackFrom] : arrangements) {
        SCOPED_TRACE(Format("{0} hosts, the first nearly in: {1}", pictures.size(), isFirstNearlyIn).toStdString());
        Restart();
        std::vector<std::unique_ptr<WebStub>> slow;
        std::vector<Task<QImage>> held;
        for (const int count : pictures) {
            const QHostAddress address(quint32(0x7f000002u + slow.size()));
            auto& host = *slow.emplace_back(std::make_unique<WebStub>(0, address));
            host.body = Small();
            host.isHolding = true;
            host.isSendingHeadFirst = isFirstNearlyIn && slow.size() == 1;
            if (host.isSendingHeadFirst)
                host.body = host.body.leftJustified(1200, '\0');
            for (int index = 0; index < count; ++index)
                held.push_back(LoadRemotePicture(host.Url(Format("/{0}", index))));
        }
        const auto requests = [&slow] {
            int sum = 0;
            for (const auto& host : slow)
                sum += host->requests;
            return sum;
        };
        ASSERT_TRUE(SpinUntil([&] { return requests() == PictureFetches::MostAtOnce; }));
        // A clock that moved on before the first host's bytes came in would find its answer slow.
        const PictureFetches& fetches = SpriteCache::Instance()->Fetches();
        const qint64 sentFirst = isFirstNearlyIn ? slow[0]->HeadSize() + WebStub::HeadStart : 0;
        ASSERT_TRUE(SpinUntil([&] { return fetches.Received() >= sentFirst; }));

        web.body = Small();
        // Its wait counts from when it joins the queue, behind those of the slow hosts that wait already.
        const int waitingBefore = fetches.Waiting();
        const auto good = LoadRemotePicture(web.Url(Format("/good/{0}", ++round)));
        ASSERT_TRUE(SpinUntil([&] { return fetches.Waiting() == waitingBefore + 1; }));
        clock.Advance(PictureFetches::TakeBackAfter - 0.5s);
        Spin();
        EXPECT_FALSE(good.IsDone()) << "a host waits a while first";
        clock.Advance(0.5s);
        ASSERT_TRUE(SpinUntil([&] { return good.IsDone(); }));
        EXPECT_EQ(good.Result().width(), 4);

        for (const auto& host : slow) {
            host->isHolding = false;
            host->Release();
        }
        for (const auto& load : held) {
            ASSERT_TRUE(SpinUntil([&] { return load.IsDone(); }));
            EXPECT_EQ(load.Result().width(), 4) << "an answer taken back is asked for again, and is no failure";
        }
        for (size_t index = 0; index < slow.size(); ++index)
            EXPECT_EQ(slow[index]->requests, pictures[index] + (index == takenBackFrom)) << index;
        EXPECT_EQ(Logged("Error fetching data"), 0);
        EXPECT_TRUE(SpinUntil([&] { return fetches.IsIdle(); }));
    }
}

TEST_F(PictureTurnsTest, AHostWhoseAnswerWasTakenBackTakesNoneBackItself)
{
    // Else slow hosts would take turns from each other without end, and none of their answers would ever come in.
    const PictureFetches fetches;
    std::map<QString, std::shared_ptr<PictureFetches::Turn>> held;
    std::map<QString, CancellationToken> downloads;
    for (const QString host : {"a", "b", "c", "d"}) {
        const auto taken = fetches.Take(host, {});
        ASSERT_TRUE(taken.IsDone());
        held[host] = taken.Result();
        downloads[host] = held[host]->Download({});
        clock.Advance(0.1s);
        Spin(1);
    }
    const auto takenBack = [&downloads] {
        QStringList hosts;
        for (const auto& [host, download] : downloads) {
            if (download.IsCancelled())
                hosts.append(host);
        }
        return hosts;
    };
    const auto waiting = fetches.Take("e", {});
    clock.Advance(PictureFetches::TakeBackAfter);
    Spin();
    EXPECT_EQ(takenBack(), QStringList{"a"}) << "each host holds one turn, and a's answer is under way longest";
    EXPECT_TRUE(held["a"]->WasTakenBack());

    held.erase("a");
    CancellationSource gone;
    const auto again = fetches.Take("a", gone.Token());
    ASSERT_TRUE(SpinUntil([&] { return waiting.IsDone(); })) << "the waiter of a host that took none back goes first";
    for (int second = 0; second < 20; ++second) {
        clock.Advance(1s);
        Spin(1);
    }
    EXPECT_EQ(takenBack(), QStringList{"a"});
    EXPECT_FALSE(again.IsDone());
    gone.Cancel();
    EXPECT_TRUE(again.IsCancelled());
}

TEST_F(PictureTurnsTest, AProvenHostGoesBeforeSlowHostsThatCameFirst)
{
    // Many slow hosts that came first, one picture each, and six pictures of a good host after them. Each answer of a
    // slow host trickles on and is asked for again when taken back; each of the good host's comes in at once. Before,
    // each turn taken back went to the slow host that came next, so that a good host whose pictures had come in
    // waited as long as one never tried: 8, 20 and 100 s behind 8, 20 and 100 slow hosts. One never tried still
    // waits its turn among them, some 4 s for every four, and no longer.
    struct Arrangement
    {
        int slowHosts;
        bool isProven;
        double mostSeconds;
    };
    const Arrangement arrangements[] = {{8, true, 6}, {20, true, 6}, {100, true, 6}, {20, false, 26}};
    for (const auto& [slowHosts, isProven, mostSeconds] : arrangements) {
        SCOPED_TRACE(Format("{0} slow hosts, the good one proven: {1}", slowHosts, isProven).toStdString());
        const PictureFetches fetches;
        if (isProven) {
            const auto first = fetches.Take("good", {});
            ASSERT_TRUE(first.IsDone());
            first.Result()->Download({});
            first.Result()->Arrived();
        }
        struct Download
        {
            QString host;
            Task<std::shared_ptr<PictureFetches::Turn>> taken;
            std::shared_ptr<PictureFetches::Turn> turn;
            CancellationToken answer;
        };
        std::list<Download> downloads;
        const auto take = [&](const QString& host) { downloads.push_back({host, fetches.Take(host, {}), {}, {}}); };
        for (int index = 0; index < slowHosts; ++index)
            take(Format("slow{0}", index));
        constexpr int GoodPictures = 6;
        for (int index = 0; index < GoodPictures; ++index)
            take("good");
        int goodIn = 0;
        Seconds waited{};
        for (; goodIn < GoodPictures && waited < 200s; waited += 0.25s) {
            for (auto download = downloads.begin(); download != downloads.end();) {
                if (!download->turn && download->taken.IsDone()) {
                    download->turn = download->taken.Result();
                    download->answer = download->turn->Download({});
                }
                if (download->turn && download->host == "good") {
                    download->turn->Arrived();
                    ++goodIn;
                } else if (download->turn && download->answer.IsCancelled()) {
                    take(download->host);
                } else {
                    ++download;
                    continue;
                }
                download = downloads.erase(download);
            }
            for (const Download& download : downloads) {
                if (download.turn)
                    download.turn->Arrives(int(waited.count() * 450), -1);
            }
            clock.Advance(0.25s);
            Spin(2);
        }
        EXPECT_EQ(goodIn, GoodPictures);
        EXPECT_LE(waited.count(), mostSeconds) << "seconds until the good host's pictures were in";
    }
}

TEST_F(PictureTurnsTest, TheSizesOfOneAddressShareOneDownload)
{
    // Before, each size fetched the address for itself.
    web.body = Small();
    web.isHolding = true;
    SpriteCache& cache = *SpriteCache::Instance();
    CancellationSource gone;
    const auto small = cache.Load(web.Url("/a"), {}, {}, true, 64);
    const auto large = cache.Load(web.Url("/a"), {}, {}, true, 128);
    const auto cancelled = cache.Load(web.Url("/a"), gone.Token(), {}, true, 256);
    ASSERT_TRUE(SpinUntil([&] { return web.requests > 0; }));
    Spin();
    EXPECT_EQ(web.requests, 1);
    gone.Cancel();
    Spin();
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_TRUE(web.IsAnyoneWaiting()) << "the others still wait for it";
    web.Release();
    ASSERT_TRUE(SpinUntil([&] { return small.IsDone() && large.IsDone(); }));
    EXPECT_EQ(small.Result().width(), 4);
    EXPECT_EQ(large.Result().width(), 4);
    EXPECT_EQ(web.requests, 1);
    EXPECT_EQ(QDir(DataFolder::File("Images")).entryList(QDir::Files).size(), 1);
}

} // namespace

} // namespace kestrova
