#pragma once

#include "net/ServerFetchHelper.h"
#include "screens/profile/PanelProfile.h"
#include "support/journey/Journey.h"
#include "ui/panels/navigation/PanelService.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova {

/// A signed-in player on the way to profiles: the own one from Home, another user's as a ranking row opens it.
class ProfileJourney : public Journey
{
public:
    PanelProfile* Profile() { return PanelProfile::Instance(); }

    /// Home's team button, which opens the own team details.
    void OpenOwnTeamDetails()
    {
        server.ClearRequests();
        TapField("btnGetProfilePanel");
        WaitFor<PanelProfile>();
        Settle();
    }

    void OpenOwnProfileTab()
    {
        server.ClearRequests();
        TapField("buttonProfile");
        WaitFor<PanelProfile>();
        Settle();
    }

    /// The team details of another player, from the answer of GetUserTeamDetails.
    void OpenTeamOf(const Guid& userId)
    {
        const auto answer = Await(ServerFetchHelper::Fetch<Opcodes::GetUserTeamDetails>(std::optional(userId)));
        server.ClearRequests();
        PanelService::OpenPanel(
            PanelTypes::TeamDetails,
            PanelTeamDetailsProvider::Data{Require(answer.data, "The team"), ProfileState::TeamDetail});
        Expect([this, userId] { return Profile() && Profile()->Data().userId == userId; }, "another user's profile");
        Settle();
    }

    /// What the object has assigned to its field, shown or not.
    static QQuickItem* Part(QObject* owner, const char* field)
    {
        return qvariant_cast<QQuickItem*>(owner->property(field));
    }
    static QString TextOfPart(QObject* owner, const char* field)
    {
        return Part(owner, field)->property("text").toString();
    }

    void WaitForScreen(PanelTypes type)
    {
        Expect([type] { return StandalonePanelService::CurrentPanelType() == type; }, ToText(type));
    }

    std::set<Opcodes> Asked() const
    {
        const auto opcodes = server.RequestOpcodes();
        return {opcodes.begin(), opcodes.end()};
    }
};

} // namespace kestrova
