#pragma once

#include "core/AppLifecycle.h"
#include "core/Async.h"
#include "core/FrameLoop.h"
#include "core/Log.h"
#include "core/Secrets.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace kestrova {

/// What a program that drives the client by the stepped clock sets before its application starts: no screen, a
/// window that draws only when the rig runs a frame, and the locale and time zone that the tests are written for.
void PrepareTestEnvironment();

/// A text as a search for a secret reads it: its escapes read (%-hex, `+` for a space, JSON's), case-folded with
/// either i as one, without accents and without white space.
QString PlainText(QString text);

/// A test with a frame loop on a stepped clock, a temporary folder and the log. A failed test prints the end of the
/// log; KESTROVA_LOG=1 prints all of it as it is written.
class CoreRig : public testing::Test
{
public:
    CoreRig();
    ~CoreRig() override;

    /// The test's own store of what the logs mask, made first so that it outlives all that may log.
    Secrets::Store secrets;

    /// Lets Qt deliver its events, waits for work on other threads, then moves the clock by `span` and runs a frame.
    void Step(Seconds span = FrameLoop::FramePeriod);
    void Frames(int count);
    /// Runs frames until `span` has passed.
    void Advance(Seconds span);
    /// Runs frames until `condition` holds; false if it does not within `limit` of stepped time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Seconds limit = 10s);

    /// Runs frames until `task` is done, and gives its value or throws its error.
    template <class T>
    T Await(Task<T> task, Seconds limit = 10s)
    {
        (void)RunUntil([&] { return task.IsDone(); }, limit);
        return task.Result();
    }

    /// How many lines of the log contain `text`.
    int Logged(const QString& text) const;
    /// The files under the folder that hold `value` in any form that PlainText() reads, or bare.
    QStringList FilesHolding(const QString& value) const;

    QTemporaryDir folder;
    QStringList log;
    SteppedClock clock;
    FrameLoop loop;
    AppLifecycle lifecycle;
    /// Owns the test's own subscriptions.
    QObject owner;
    ServiceStack services;

private:
    Log::Sink _earlierSink;
};

} // namespace kestrova
