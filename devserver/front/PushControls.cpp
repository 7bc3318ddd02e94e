#include "devserver/front/PushControls.h"

#include "devserver/front/ServerCore.h"
#include "devserver/handlers/Pushes.h"
#include "devserver/views/PopupViews.h"

namespace kestrova::devserver {

void PushControls::Push(const AnswerFrame& frame)
{
    for (Connection* connection : Core().listener.Connections())
        connection->SendNow(frame);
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
