#include "devserver/front/PushControls.h"

#include "devserver/Time.h"
#include "devserver/front/ServerCore.h"
#include "devserver/handlers/Pushes.h"
#include "devserver/views/PopupViews.h"

using namespace std::chrono_literals;

namespace kestrova::devserver {

namespace {

// Frames given to one connection in one round, at most.
constexpr int FloodRoundSize = 1000;

// As many frames as each connection takes without a backlog, and the next round a moment later.
void FloodRound(ServerCore& core)
{
    if (!core.flood || Now() >= core.flood->until)
        return core.flood.reset();
    for (Connection* connection : core.listener.Connections())
        for (int sent = 0; sent < FloodRoundSize && !connection->IsBacklogged(); ++sent)
            connection->SendNow(core.flood->frame);
    After(1ms, &core.flooding, [&core] { FloodRound(core); });
}

} // namespace

void PushControls::Push(const AnswerFrame& frame)
{
    for (Connection* connection : Core().listener.Connections())
        connection->SendNow(frame);
}

void PushControls::Flood(const AnswerFrame& frame, std::chrono::seconds duration)
{
    const bool running = Core().flood.has_value();
    Core().flood = ServerCore::Flood{frame, Now().addSecs(duration.count())};
    if (!running)
        FloodRound(Core());
}

bool PushControls::PushSample(Opcodes opcode)
{
    bool sent = false;
    for (const Caller& caller : Core().Callers())
        sent |= devserver::PushSample(caller, opcode);
    return sent;
}

void PushControls::Announce(const std::vector<int>& categories)
{
    for (const Caller& caller : Core().Callers()) {
        // An announcement is for a player: a connection that has not signed in gets none.
        if (!caller.connection.account)
            continue;
        std::vector<AnnouncementData> announcements;
        for (const int category : categories) {
            GiveAnnouncedGift(caller, category);
            announcements.push_back(Announcement(caller, category));
        }
        caller.connection.Send<Opcodes::ShowAnnouncement>(announcements);
    }
}

void PushControls::ForceNotice(PopupType type)
{
    for (const Caller& caller : Core().Callers())
        caller.connection.Send<Opcodes::GenericNotification>(ForcedNotice(caller, type));
}

void PushControls::SetPopups(bool on)
{
    Core().world.options.popups = on;
}

} // namespace kestrova::devserver
