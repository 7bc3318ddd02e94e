#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>

class QObject;

namespace kestrova::devserver {

// The server keeps the frame loop's time, so that a test which steps the clock moves it too.
QDateTime Now();
// Does the work after the delay, unless the owner is gone by then; at once when there is no delay.
void After(std::chrono::milliseconds delay, QObject* owner, std::function<void()> work);

} // namespace kestrova::devserver
