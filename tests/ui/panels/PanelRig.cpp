/*
 * Binds sample screens to panel types and drives them for the tests that use the rig as their
 * fixture. The constructor registers the QML types, adds the templates built on them and then sets
 * the providers, after which a test can open a panel by its type. Open and FailureOf wait for the
 * panel service to finish, while Back goes through the header's button as a user would. The
 * selection screen feeds its headers from the shared environment and notes their callbacks in
 * `reports`.
 */
#include "ui/panels/PanelRig.h"

#include "foundation/reference/EnvironmentVariable.h"

namespace kestrova {

Task<> SampleScreen::AwaitStadiums()
{
    co_await ServerFetchHelper::Fetch<Opcodes::GetStadiums>();
    // Reached once the fetch has ended well. If it throws, `note` keeps its former text.
    note = "answered";
}

WeekSelectionHeaderView::Data SelectionScreen::WeekHeaderData()
{
    const auto& weeks = EnvironmentVariable::Instance()->Weeks();
    // The third week is preselected, so at least three must be loaded. The callback can be handed
    // an absent week and tests for it before reading the number.
    return {.title = "TXT_DIALOG_BADGES_TITLE",
            .weeks = weeks,
            .hasGeneralWeek = true,
            .selectedOption = ToText(weeks.at(2).Id),
            .selectedWeekChangedAction =
                [this](const auto& week) { reports << (week ? Format("week {0}", week->No) : "no week"); },
            .buttons = {.infoAction = [this] { reports << "info"; }}};
}

SeasonAndWeekSelectionHeaderView::Data SelectionScreen::SeasonAndWeekHeaderData()
{
    const EnvironmentVariable& reference = *EnvironmentVariable::Instance();
    return {.seasons = reference.GeneralSeasons(),
            .weeks = reference.Weeks(),
            .selectedOption = ToText(reference.GeneralSeasons().at(0).Id),
            .selectedChangedAction = [this](const QString&, bool isGeneral) {
                reports << (isGeneral ? "season" : "a week");
            }};
}

TournamentSelectionHeaderView::Data SelectionScreen::TournamentHeaderData()
{
    const auto& tournaments = EnvironmentVariable::Instance()->TournamentList();
    // The list may be empty, and front() must not be called then, so the selection falls back to
    // an empty text.
    return {.records = tournaments,
            .selectedOption = tournaments.empty() ? QString() : tournaments.front().Id.ToString(),
            .selectedChangedAction = [this](const DataTournament&) { reports << "tournament"; }};
}

PanelRig::PanelRig()
{
    // The templates below import Samples, so its types have to be registered before a screen is
    // created from them.
    qmlRegisterType<SampleScreen>("Samples", 1, 0, "SampleScreen");
    qmlRegisterType<SelectionScreen>("Samples", 1, 0, "SelectionScreen");
    const QByteArray imports = "import QtQuick; import Kestrova.Ui; import Samples\n";
    Templates::Instance()->Add("SampleScreen", imports + R"(SampleScreen {
        btnSample: sample; body: content
        ScreenBody { id: content; PrimaryButton { id: sample; text: "Sample"; anchors.bottom: parent.bottom; width: parent.width } }
    })");
    Templates::Instance()->Add("SelectionScreen", imports + R"(SelectionScreen {
        ScreenBody {
            HeaderTabsTemplate { width: parent.width; titleKeys: ["TXT_YES", "TXT_NO", "TXT_CANCEL"]; selectDefaultTab: 1 }
            ViewDropdownTemplate { y: 180; width: parent.width; txtLabel: "Label"; text: "Choice" }
        }
    })");

    using enum PanelTypes;
    // Two providers go under each type because Open sends no data at all when the note is empty.
    for (const PanelTypes type : {Leagues, LeagueDetail, Missions, Tournament, Fixtures, CreateTeam}) {
        Providers::Plain<SampleScreen>(type);
        Providers::WithData<SampleScreen, Note>(type, &SampleScreen::SetData);
    }
    Providers::Plain<SampleScreen>(Onset, {.variant = SampleScreen::SignIn});
    Providers::Plain<SampleScreen>(DailyLogin, {.variant = SampleScreen::Overlay});
    // Profile gets a provider with data alone, so opening it without a note fails.
    Providers::WithData<SampleScreen, Note>(Profile, &SampleScreen::SetData, {.variant = SampleScreen::OwnProfile});
    Providers::Plain<SelectionScreen>(WeeklyRanking);
    // Home is hidden, not destroyed, when it is left, so a later open wakes the same screen.
    // `home` is a QPointer and turns null if the screen is destroyed, in which case a new one is
    // made.
    Providers::Custom(Home, [this]() -> MyUI* {
        if (home)
            home->Activate();
        else
            home = PanelService::CreatePanel<SampleScreen>(SampleScreen::Home);
        return home;
    });
    Providers::QueueTarget(Home, TargetPanel::Home);
}

SampleScreen* PanelRig::Open(PanelTypes type, const QString& note)
{
    // Gives null when the opened panel is not a SampleScreen, as with the SelectionScreen under
    // WeeklyRanking.
    return qobject_cast<SampleScreen*>(
        Await(PanelService::OpenPanel(type, note.isEmpty() ? PanelData() : PanelData(Note{note}))));
}

SampleScreen* PanelRig::Back()
{
    Tap(Field("btnBack", Current()));
    // Gives the navigation that the tap started some frames to run before the current screen is
    // read.
    Frames(3);
    return Current();
}

QString PanelRig::FailureOf(PanelTask task)
{
    try {
        Await(task);
        // A task that succeeds yields this text, so a comparison with an expected message fails
        // and shows why.
        return "no failure";
    } catch (const Error& error) {
        return ToText(error);
    }
}

} // namespace kestrova
