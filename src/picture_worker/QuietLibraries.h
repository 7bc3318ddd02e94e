#pragma once

/// What the worker's libraries say goes nowhere, whatever the environment that it inherits from the client asks: libpng
/// writes a line to the error output at every damaged PNG, the JPEG reader a warning at corrupt data, and Qt whatever
/// message a logging rule turns on. Once set up, a write to a descriptor other than its pipes would kill the worker,
/// and the client would take the picture under way for a costly one.
namespace kestrova::QuietLibraries {

/// Points the error output at the null device and turns every Qt message off, beyond the reach of the logging rules
/// of the environment, before Qt reads them. Under the sanitizers their runtime reports to the error output that the
/// worker was started with, through a copy that only the sanitized build holds. Ends the worker with SetUpFailed where
/// it cannot.
void Quiet();

/// The copy of the error output that the sanitizers' runtime reports to, or -1 in a build without them.
int SanitizerReports();

} // namespace kestrova::QuietLibraries
