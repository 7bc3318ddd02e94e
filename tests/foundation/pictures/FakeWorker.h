#pragma once

#include "core/Format.h"
#include "foundation/pictures/decoding/WorkerWire.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace kestrova {

/// Shell scripts that stand in for the picture worker, to end each way a worker can: in `folder`, one program at a
/// time, whose starts it counts.
class FakeWorker
{
public:
    explicit FakeWorker(QString folder) : _folder(std::move(folder)) {}

    /// The program, now running `script` under `shell`.
    QString Write(const QString& script, const QString& shell = "/bin/sh") const
    {
        const QString path = _folder + "/worker";
        QFile file(path + ".new");
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(Format("#!{0}\necho >>'{1}/starts'\nulimit -c 0\n{2}\n", shell, _folder, script).toUtf8());
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        file.close();
        // In one step, as a worker may be starting from it.
        std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData());
        return path;
    }
    /// The program, now running `worker`, which lies beside the test.
    QString Real(const char* worker = WorkerWire::Program) const
    {
        return Write(Format("exec '{0}/{1}' \"$@\"", QCoreApplication::applicationDirPath(), worker));
    }
    /// `script` once the stand-in has said that it is set up, as a worker does before it reads its first request, and
    /// has been handed a picture.
    static QString SetUp(const QString& script)
    {
        return Format("printf '{0}'; head -c {1} >/dev/null; {2}", QString::fromLatin1(WorkerWire::SetUp),
                      sizeof(WorkerWire::Request), script);
    }
    int Starts() const
    {
        QFile file(_folder + "/starts");
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
    }

private:
    QString _folder;
};

} // namespace kestrova
