#include "devserver/front/FanLeagueControls.h"
#include "screens/daily/PanelDailyLogin.h"
#include "screens/daily/PanelQuestionOfTheDay.h"
#include "screens/daily/PanelSurvey.h"
#include "screens/fan_league/PanelFanLeague.h"
#include "screens/fan_league/ranking/InnerPanelFanLeagueSelectedTeamOrderPoint.h"
#include "screens/profile/badges/PanelBadge.h"
#include "screens/profile/points/PanelUserTeamPointDetails.h"
#include "screens/recap/PanelRecap.h"
#include "screens/settings/coupons/PanelPastMyCodes.h"
#include "screens/tournament/PanelTournament.h"
#include "support/journey/Journey.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {
namespace {

/// A screen whose answer comes without its record opens on its empty look, which says that there is nothing to show,
/// rather than on a blank screen or not at all.
class EmptyLooks : public Journey
{
public:
    template <class T>
    bool EmptyOn() const
    {
        const T* panel = Find<T>();
        // The look follows the screen's `empty` state.
        return panel && panel->isVisible() && panel->property("empty").toBool();
    }

    template <class T>
    bool Shown() const
    {
        const T* panel = Find<T>();
        return panel && panel->isVisible();
    }
};

template <Opcodes Opcode>
void AnswerNothing(devserver::DevServer& server)
{
    server.Override<Opcode>(std::nullopt);
}

TEST_F(EmptyLooks, AScreenWithoutItsRecordSaysThereIsNothingToShow)
{
    LaunchSignedIn();
    // With a tribune the fan league opens on the tribunes' ranking, which is the list that comes without its rows.
    devserver::FanLeagueControls(server).SetTribune(server.DemoPlayer().id, 0);
    Relaunch();
    WaitUntilSignedIn();
    const struct
    {
        PanelTypes type;
        void (*answerNothing)(devserver::DevServer&);
        std::function<bool()> emptyLook;
    } rows[] = {
        {PanelTypes::FanLeague, AnswerNothing<Opcodes::FanLeagueTribuneGetTribunes>,
         [this] {
             const auto* ranking = Find<InnerPanelFanLeagueSelectedTeamOrderPoint>();
             return Shown<PanelFanLeague>() && ranking && ranking->Count() == 0;
         }},
        {PanelTypes::Badges, AnswerNothing<Opcodes::GetBadgesOfUser>, [this] { return EmptyOn<PanelBadge>(); }},
        {PanelTypes::MyPoints, AnswerNothing<Opcodes::GetUserTeamSummaryWeeklyPointDetails>,
         [this] { return EmptyOn<PanelUserTeamPointDetails>(); }},
        {PanelTypes::Recap, AnswerNothing<Opcodes::GetRecapData>, [this] { return EmptyOn<PanelRecap>(); }},
        {PanelTypes::DailyLogin, AnswerNothing<Opcodes::DailyLoginMission>,
         [this] { return EmptyOn<PanelDailyLogin>(); }},
        {PanelTypes::DailyQuestion, AnswerNothing<Opcodes::GetShouldOpenQuestionPanel>,
         [this] { return EmptyOn<InnerPanelQuestionInfo>(); }},
        {PanelTypes::Survey, AnswerNothing<Opcodes::GetSurvey>, [this] { return EmptyOn<InnerPanelSurveyInfo>(); }},
        {PanelTypes::PromoCode, AnswerNothing<Opcodes::FreeKickGetCoupons>,
         [this] {
             const auto* codes = Find<PanelPastMyCodes>();
             return codes && codes->isVisible() && codes->property("emptyOBJ").value<QQuickItem*>()->isVisible();
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.type).toStdString());
        row.answerNothing(server);
        const PanelTask open = PanelService::OpenPanel(row.type);
        ASSERT_TRUE(RunUntil([&] { return open.IsDone(); }, 15s));
        Settle();
        EXPECT_TRUE(row.emptyLook()) << "the empty look is shown";
        EXPECT_FALSE(Find<DialogOkay>()) << "and nothing needs telling";
        server.RestoreAll();
        Await(PanelService::OpenPanel(PanelTypes::Home));
        Settle();
    }
}

// A screen that cannot stand on the server's answer tells the player with the error dialog, opens nothing, and the game
// stays where it was: the tournament without its configuration, since it cannot tell whether it runs, and a refused
// coupon history.
TEST_F(EmptyLooks, AScreenThatCannotStandOnItsAnswerSaysSoAndOpensNothing)
{
    LaunchSignedIn();
    const struct
    {
        PanelTypes type;
        std::function<void()> fault;
        std::function<bool()> opened;
        const char* told;
    } rows[] = {
        {PanelTypes::Tournament,
         [this] { server.Override<Opcodes::TournamentConfigs>(std::nullopt, devserver::Times::Once); },
         [this] { return Find<PanelTournament>() != nullptr; }, "ServerError"},
        {PanelTypes::PromoCode, [this] { server.Fail(Opcodes::FreeKickGetCoupons, 7, devserver::Times::Once); },
         [this] { return Find<PanelPastMyCodes>() != nullptr; }, "StadiumServerError"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.type).toStdString());
        row.fault();
        const PanelTask open = PanelService::OpenPanel(row.type);
        ASSERT_TRUE(RunUntil([&] { return open.IsDone(); }, 15s));
        Settle();
        EXPECT_FALSE(row.opened());
        DialogOkay* dialog = Find<DialogOkay>();
        ASSERT_TRUE(dialog && dialog->isVisible());
        EXPECT_EQ(dialog->Description(), Tr(row.told));
        dialog->Destroy();
        Settle();
    }
}

} // namespace
} // namespace kestrova
