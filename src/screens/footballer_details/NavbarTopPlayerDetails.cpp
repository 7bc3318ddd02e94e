/*
 * Shows the figures of the member in the detail panel and switches between its two tabs. Each
 * PlayerDataChanged event of the surrounding panel rewrites all figures together. A tab's handler
 * gets its content from the factory and gives it to ShowTab, which puts it in place of the earlier
 * content and marks the button. Closing the head closes the surrounding panel.
 */
#include "screens/footballer_details/NavbarTopPlayerDetails.h"

#include "core/Culture.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/views/Factory.h"
#include "game/squad/MemberTexts.h"
#include "screens/footballer_details/PanelPlayerDetails.h"
#include "screens/footballer_details/points/InnerPanelPlayerDetailsPerformance.h"
#include "screens/match_centre/table/InnerPanelLeagueTable.h"

namespace kestrova {

namespace {

// A week that cannot be found gives an empty text, which the callers show as it is.
QString WeekNumber(const SquadPlayer& member)
{
    const auto week = EnvironmentVariable::Instance()->GetWeek(member.WeekId);
    return week ? QString::number(week->No) : QString();
}

QString FixtureDetail(const SquadPlayer& member)
{
    // The bye is tested first and has a text of its own with the week's number. After it, an empty
    // fixture text leaves the label empty, and anything else is shown with the match date.
    if (MemberTexts::HasBye(member))
        return Language::GetValue("TXT_PLAYER_DETAIL_BAY_WEEK", WeekNumber(member));
    const QString clubs = MemberTexts::Fixture(member);
    if (clubs.isEmpty())
        return {};
    // MatchData is read without a check, so a fixture text that is not empty must imply that there
    // is match data.
    const auto& date = member.MatchData->matchDate;
    return clubs + ' ' + (date ? date->ToQDateTime().toString("dd.MM.yyyy") : QString());
}

} // namespace

void NavbarTopPlayerDetails::Registration()
{
    InnerPanel::Registration();
    btnClose->Clicked.Subscribe(this, &NavbarTopPlayerDetails::DeActivate);
    btnGetPerformanceTab->Clicked.Subscribe(this, &NavbarTopPlayerDetails::OnBtnGetPerformanceTabClicked);
    btnGetRealLeaguePointTable->Clicked.Subscribe(this, &NavbarTopPlayerDetails::OnBtnGetRealLeaguePointTableClicked);
    PanelPlayerDetails::Around(this).PlayerDataChanged.Subscribe(this, &NavbarTopPlayerDetails::SetSquadMember);
}

void NavbarTopPlayerDetails::AfterInitialize()
{
    InnerPanel::AfterInitialize();
    // Opens the performance tab at the start, so that the head does not begin without content.
    OnBtnGetPerformanceTabClicked();
}

void NavbarTopPlayerDetails::DeActivate()
{
    // The base method is not called: the head goes only together with its panel.
    PanelPlayerDetails::Around(this).DeActivate();
}

void NavbarTopPlayerDetails::SetSquadMember(const SquadPlayer& member)
{
    SetIsCoach(!member.IsPlayer());
    txtPosition->SetText(MemberTexts::Position(member.Position()));
    txtPlayerName->SetText(member.Name);
    txtFixtureDetail->SetText(FixtureDetail(member));
    txtPreferenceRate->SetText(Culture::Percent(Culture::Fixed(member.PreferenceRate, 2)));
    txtForm->SetText(Culture::Fixed(member.KvIndex, 1));
    txtValue->SetText(FormatPrice(member.Price));
    txtWeek->SetText(WeekNumber(member));
    txtTotalSeasonPoint->SetText(QString::number(member.TotalPoint));
    ShowRemotePicture(imgPlayer, member.ImageUrl, Days(30));
}

void NavbarTopPlayerDetails::OnBtnGetPerformanceTabClicked()
{
    // Content is fetched on each tap, even on the tab already open; ShowTab then closes the
    // earlier one.
    ShowTab(btnGetPerformanceTab, Factory::GetObject<InnerPanelPlayerDetailsPerformance>(contentParent));
}

void NavbarTopPlayerDetails::OnBtnGetRealLeaguePointTableClicked()
{
    ShowTab(btnGetRealLeaguePointTable, Factory::GetObject<InnerPanelLeagueTable>(contentParent));
}

void NavbarTopPlayerDetails::ShowTab(const Button* tab, InnerPanel* content)
{
    // The new content is stored before the old one closes, so the field no longer points to the
    // old one during that call. The pointer is null on the first tab, or if the old content was
    // already destroyed.
    if (const QPointer<InnerPanel> previous = std::exchange(_activeInnerPanel, content))
        previous->DeActivate();
    for (Button* button : {btnGetPerformanceTab, btnGetRealLeaguePointTable})
        button->SetSelected(button == tab);
}

} // namespace kestrova
