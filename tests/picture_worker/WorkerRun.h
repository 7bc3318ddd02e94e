#pragma once

#include "foundation/pictures/decoding/WorkerWire.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace kestrova {

/// The sanitized worker that the tests' client starts, and the worker as the optimised builds have it, whose memory
/// and system calls are bounded otherwise: each bound holds in both.
inline const char* const BothWorkers[] = {WorkerWire::Program, "kestrova-picture-worker-unsanitized"};

inline QString WorkerPath(const char* worker)
{
    return QCoreApplication::applicationDirPath() + '/' + worker;
}

/// This process, as the client of the workers that it starts names itself to them.
inline QString ThisClient()
{
    return QString::number(QCoreApplication::applicationPid());
}

/// How a worker ended: its exit code, or the signal that killed it.
struct WorkerEnd
{
    bool isKilled = false;
    int code = 0;
    QByteArray output;
    /// What reached its error output: the sanitizers' reports.
    QByteArray errors;

    bool operator==(const WorkerEnd& other) const { return isKilled == other.isKilled && code == other.code; }
};

inline WorkerEnd Exited(WorkerWire::Exit code)
{
    return {false, int(code), {}};
}

inline WorkerEnd KilledBy(int signal)
{
    return {true, signal, {}};
}

inline void PrintTo(const WorkerEnd& end, std::ostream* out)
{
    *out << (end.isKilled ? "killed by signal " : "exited with ") << end.code << " (output \""
         << end.output.left(64).toStdString() << "\")";
}

/// A request for `bytes` shown at `shownSide`, and the bytes.
inline QByteArray Request(const QByteArray& bytes, int shownSide = 0)
{
    const WorkerWire::Request request{qint32(bytes.size()), shownSide};
    return QByteArray(reinterpret_cast<const char*>(&request), sizeof request) + bytes;
}

inline QByteArray SmallPng()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

/// Runs `program` with `arguments`, hands it `input`, closes its input and waits for it to end, however long it
/// takes to spend its bounds of CPU on a busy machine. `modify` runs in the child before the program does.
inline WorkerEnd RunProgram(const QString& program, const QStringList& arguments, const QByteArray& input,
                            const std::function<void()>& modify = {})
{
    QProcess process;
    if (modify)
        process.setChildProcessModifier(modify);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForStarted());
    process.write(input);
    process.closeWriteChannel();
    // The test program's own time-out is the one bound: a loaded machine may give a worker little of a core.
    const bool isEnded = process.waitForFinished(-1);
    EXPECT_TRUE(isEnded) << program.toStdString() << " " << arguments.join(' ').toStdString() << " never ended";
    if (!isEnded) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::CrashExit, process.exitCode(), process.readAllStandardOutput(),
            process.readAllStandardError()};
}

/// Runs `worker` as this process's, which it is told is its client, with `arguments` after that.
inline WorkerEnd RunWorker(const char* worker, const QStringList& arguments, const QByteArray& input,
                           const std::function<void()>& modify = {})
{
    return RunProgram(WorkerPath(worker), QStringList{ThisClient()} + arguments, input, modify);
}

} // namespace kestrova
