#pragma once

#include <QtGlobal>

/// What the client and the worker that decodes its pictures say over the worker's pipes, one picture at a time. Both
/// are built together, so the numbers are the machine's own.
namespace kestrova::WorkerWire {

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

/// The exit code of a worker that made way for a fresh one once it had answered; its one argument is the CPU, in
/// seconds, after which it does so.
inline constexpr int RetiredCode = 3;

/// The program, beside the client's own.
inline constexpr char Program[] = "kestrova-picture-worker";

} // namespace kestrova::WorkerWire
