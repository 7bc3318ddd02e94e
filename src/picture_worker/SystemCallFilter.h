#pragma once

namespace kestrova {

/// From now on, every thread of the worker can make only the system calls that decoding, its memory, its threads'
/// waits, its clocks, its two pipes and its ends need; any other call kills the process (SIGSYS). A lookup of a file
/// by a name, which the font code tries for a face that it lacks, fails instead, as if there were none.
void FilterSystemCalls();

} // namespace kestrova
