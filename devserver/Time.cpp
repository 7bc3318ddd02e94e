#include "devserver/Time.h"

#include "core/FrameLoop.h"

#include <QPointer>

namespace kestrova::devserver {

QDateTime Now()
{
    return FrameLoop::Instance()->UtcNow();
}

void After(std::chrono::milliseconds delay, QObject* owner, std::function<void()> work)
{
    if (delay <= 0ms)
        return work();
    FrameLoop& loop = *FrameLoop::Instance();
    loop.AtRealTime(loop.RealTime() + delay, [owner = QPointer(owner), work = std::move(work)] {
        if (owner)
            work();
    });
}

} // namespace kestrova::devserver
