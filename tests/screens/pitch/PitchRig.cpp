/*
 * Signs a client in against the test server and puts a pitch on a bare screen opened in place of
 * the squad screen. Edits go through SquadService, whose change signal feeds the new squad back to
 * the pitch. OpenPitch must run before the other members, which rely on the screen and pitch that
 * it stores.
 */
#include "screens/pitch/PitchRig.h"

#include "foundation/queue/ActionQueueService.h"
#include "screens/pitch/drag/ViewPlayerDragService.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/SessionWeek.h"

namespace kestrova {

namespace {

class HostScreen : public StandalonePanel
{
public:
    bool NavbarEnabled() const override { return false; }
};

PanelTask OpenHostScreen()
{
    auto* screen = CreateBare<HostScreen>(BaseCanvas::Instance());
    screen->setSize(BaseCanvas::Instance()->size());
    co_return screen;
}

} // namespace

void PitchRig::OpenPitch(const JokerList& moreJokers, bool withSquad)
{
    const devserver::Player player = server.DemoPlayer();
    // Jokers and squad are stored on the server before the launch, so the client finds them when
    // it signs in.
    for (const JokerRewardTypes joker : moreJokers)
        server.GrantJoker(player.id, joker);
    if (withSquad)
        server.SaveSquad(player.id);
    LaunchSignedIn(player);
    Expect([] { return SquadService::Instance()->IsReady(); }, "the squads");

    PanelService::ProviderOf(PanelTypes::CreateTeam).open = OpenHostScreen;
    PanelService::OpenPanel(PanelTypes::CreateTeam);
    screen = WaitFor<HostScreen>();
    PitchRequests::JokerInfo.Clear();
    PitchRequests::JokerInfo.Subscribe(screen, [this](JokerRewardTypes joker) { jokersOffered.push_back(joker); });

    selectedWeek = SessionWeek::Instance()->GetCurrentWeek();
    // The area starts 510 down and leaves 220 free below: a screen 1920 high gives a pitch of
    // 1190.
    pitch = AddPitch("PanelFormation", {24, 510, 1032, screen->height() - 730});
    pitch->SetHost(this);
    SquadService::Instance()->virtualSquadChangedAction.Subscribe(pitch, &PanelFormation::SetCurrentSquadData);
    // Runs after the subscription above, so this edit also reaches the pitch.
    Edit([](SquadData& squad) {
        for (auto& player : squad.Players)
            player.isSecondCaptain = false;
    });
    ActionQueueService::Instance()->TryInvokeNextAction();
    Settle();
}

PanelFormation* PitchRig::AddPitch(const QString& name, QRectF area)
{
    auto* added = qobject_cast<PanelFormation*>(Templates::Instance()->Create(name, screen));
    added->setPosition(area.topLeft());
    added->setSize(area.size());
    return added;
}

void PitchRig::Edit(const std::function<void(SquadData&)>& change)
{
    // Works on a copy, as Edited() gives only a const reference.
    SquadData squad = Edited();
    change(squad);
    SquadService::Instance()->SetVirtualSquad(squad);
}

QPointF PitchRig::Over(int slot) const
{
    return CentreOf(Card(slot)) + QPointF(0, ViewPlayerDragService::Lift);
}

} // namespace kestrova
