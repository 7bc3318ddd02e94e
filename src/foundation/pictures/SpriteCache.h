#pragma once

#include "core/Cancellation.h"
#include "core/Service.h"
#include "foundation/pictures/PictureFetches.h"
#include "foundation/pictures/PictureStore.h"
#include "foundation/pictures/PictureWorkers.h"

#include <QCache>
#include <QHash>

namespace kestrova {

/// Turns an address into a picture: from memory, else from disk, else by a download. Loads of one address that
/// overlap share their work, and those at several sizes one download. The memory holds the pictures used last, up to a
/// number of bytes, and is given up when the system runs short of it.
class SpriteCache : public Service<SpriteCache>
{
public:
    SpriteCache();

    /// Completes at once with a picture that is in memory, and with a null one where none can be had. It fails only
    /// by cancellation. Without `useDisk` no file is read or written. A picture is decoded, and kept, for each
    /// `shownSide` (see ShownSide) that it is asked for at, unless it is in memory at the limits' size.
    Task<QImage> Load(QString url, CancellationToken token = {}, PictureLifetime ttl = {}, bool useDisk = true,
                      int shownSide = 0);
    void DropMemory();
    /// What the decoded pictures in memory take, in bytes.
    qint64 MemoryInUse() const { return _memory.totalCost(); }
    const PictureFetches& Fetches() const { return _fetches; }
    const PictureWorkers& Workers() const { return _workers; }
    PictureWorkers& Workers() { return _workers; }

    /// With the number of pictures that were held.
    Event<int> MemoryDropped;

    /// What the decoded pictures in memory may take; those used longest ago leave first.
    static constexpr qint64 MemoryBudget = 64 * 1024 * 1024;
    /// The addresses refused in a run that are not asked for again.
    static constexpr int MostRefused = 1024;

private:
    /// A load under way. It is cancelled when nobody waits for it any more.
    struct SharedLoad;
    /// The answer, and what holds its bytes within the budget of those that wait for their decode, or nothing where
    /// there is no answer.
    using Answer = std::pair<std::shared_ptr<PictureWorkers::Hold>, QByteArray>;
    /// A download under way for the loads of one address at any size, until the last of them is decoded.
    struct SharedDownload;

    /// What the memory and the loads under way know a picture by.
    struct Request
    {
        QString url;
        PictureLifetime ttl;
        bool useDisk;
        int shownSide;

        QString MemoryKey() const;
    };

    std::shared_ptr<SharedLoad> JoinOrStart(const Request& request);
    Task<QImage> Fetch(Request request, CancellationToken token);
    Task<QImage> ReadStored(Request request, CancellationToken token);
    Task<QImage> Download(Request request, CancellationToken token);
    std::shared_ptr<SharedDownload> JoinOrStartDownload(const QString& url);
    Task<Answer> DownloadInTurn(QString url, CancellationToken token);

    /// How often an answer that did not fit beside the others is asked for.
    static constexpr int MostAttempts = 3;

    PictureStore _store;
    PictureFetches _fetches;
    PictureWorkers _workers;
    QCache<QString, QImage> _memory{MemoryBudget};
    QHash<QString, std::shared_ptr<SharedLoad>> _loads;
    /// By the address's key.
    QHash<QString, std::shared_ptr<SharedDownload>> _downloads;
    /// The keys of the addresses whose answer was refused, or cost too much to decode, in this run: those refused
    /// longest ago leave first, as a server may name any number of them.
    QCache<QString, bool> _refused{MostRefused};
};

} // namespace kestrova
