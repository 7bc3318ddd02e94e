#pragma once

#include "picture_worker/WorkerBounds.h"

#include <QByteArray>

/// Development builds only, never a release: what a test asks the worker to try in place of decoding, so that each of
/// its bounds can be seen to hold against code that runs inside it. Asked by the argument `--try=ACT`, where ACT is
/// one of:
///   no-thread         its decoding thread cannot start
///   close             once set up, it closes a descriptor
///   open-file=PATH    once set up, it opens PATH by each call that opens a file and writes what it holds to its
///                     output, or the errors that each call gave
///   open-socket       once set up, it makes a socket
///   fork, exec        once set up, it makes a process, or runs another program in its place
///   map=N, map-each   once set up, it maps descriptor N, or each past the standard three in turn, and writes into
///                     what it maps
///   map-anonymous     once set up, it maps memory of its own, as it may, and writes "done" once it has written to it
///   malloc, new, image, realloc
///                     once set up, it allocates and fills memory without end, through malloc, operator new, Qt's
///                     images or a growing realloc, and writes through whatever a failed allocation gives
///   hold=MIB          once set up, with its picture's timer off, it allocates and fills MIB MiB, then says so
///   spin              once set up, it spends CPU as a picture under way, saying each hundredth of a second that it
///                     has spent since the picture's start
///   spin-untimed      once set up, it turns its picture's timer off and spends CPU, saying each second of CPU that
///                     the process has spent
///   overflow          once set up, it writes past the end of its memory, for the sanitizers to report
///   c-library-fault   once set up, it ends as the C library's checks end a process at a fault that they find (a
///                     buffer overflowed, a heap corrupted): with a message to its error output, then an abort
/// An act that did what it should not have writes "done" to its output; one that was refused writes "refused".
/// A picture whose bytes begin with "kestrova-try:exit=N" has the worker end with the code N once it is handed it, as
/// code that a picture broke into could, so that the client can be seen to take each end for what it means.
namespace kestrova::WorkerTrials {

/// The act asked for, if any.
QByteArray Asked(int argc, char** argv);

/// What comes before the worker sets itself up.
void BeforeSetUp(const QByteArray& act);

/// What comes once it is set up, on its decoding thread; returns if nothing was asked for.
void OnceSetUp(const QByteArray& act, WorkerBounds::PictureTimer& timer);

/// What a picture handed to it asks for; returns if nothing.
void Handed(const QByteArray& picture);

} // namespace kestrova::WorkerTrials
