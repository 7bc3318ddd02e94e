#pragma once

#include <QByteArrayView>
#include <QtGlobal>

/// What the client and the worker that decodes its pictures say over the worker's pipes, one picture at a time. Both
/// are built together, so the numbers are the machine's own. The worker is started with two arguments: the client's
/// process id, as the client has it, and the CPU, in seconds, after which it makes way for a fresh one (Retired).
namespace kestrova::WorkerWire {

/// What the worker writes once it is set up, before it reads its first request: a worker that ends before it has
/// said so has read no picture, and ended for a reason of the machine's. A picture is handed only to a worker that
/// has said so.
inline constexpr QByteArrayView SetUp = "set up";

/// Ahead of a picture's bytes.
struct Request
{
    qint32 bytes = 0;
    /// As DecodePicture takes it.
    qint32 shownSide = 0;
};

/// Ahead of the picture's pixels, width * height * 4 bytes of Format_ARGB32_Premultiplied, row after row; 0 x 0 for
/// a picture refused.
struct Answer
{
    qint32 width = 0;
    qint32 height = 0;
};

/// Every way in which a worker ends of its own accord, as its exit code. Each is handled for what it means: only the
/// worker's own bounds say that the picture under way was costly.
enum class Exit : int
{
    /// The client closed the pipe between pictures: nothing more to do.
    Done = 0,
    /// It made way for a fresh one once it had answered, past the CPU that the client named. The picture, if any was
    /// handed to it since, goes back.
    Retired = 3,
    /// It could not set itself up (a bound, its filter of system calls, its thread), or its parent is not the client
    /// that named itself, which is gone: nothing was decoded, and no picture is to blame. Never given once it has
    /// said that it is set up, so that it is then the picture's, as any code of no list is.
    SetUpFailed = 4,
    /// The pipe ended or failed in the middle of a request: nothing was decoded, and no picture is to blame.
    ShortRead = 5,
    /// A request it does not take (a size beyond the limits): the client's fault, not the picture's.
    BadRequest = 6,
    /// The picture under way reached the worker's bound of CPU.
    CpuSpent = 7,
    /// The picture under way reached the worker's bound of memory: an allocation failed, whatever code asked.
    MemorySpent = 8,
};

/// The program, beside the client's own.
inline constexpr char Program[] = "kestrova-picture-worker";

} // namespace kestrova::WorkerWire
