/*
 * Checks the bars around a screen's body and the selection headers that offer weeks, seasons,
 * arenas and tournaments. The screen tests open a panel through the rig, work its buttons and
 * dropdowns, and compare what the screen's callbacks appended to `reports`. The records come from
 * the shared environment, so they are set and waited for before a header that reads them is built.
 * The last two tests need no screen: one builds headers straight from their templates, the other
 * calls the option builders and compares the labels in order.
 */
#include "foundation/language/Language.h"
#include "foundation/reference/EnvironmentBuilder.h"
#include "ui/panels/PanelRig.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/headers/ArenaSelectionHeaderView.h"
#include "ui/panels/headers/HeaderTabs.h"
#include "ui/panels/headers/HeaderViewUtil.h"
#include "ui/panels/headers/SeasonSelectionHeaderView.h"

namespace kestrova {

using HeaderTest = PanelRig;

TEST_F(HeaderTest, TheBodyKeepsClearOfBothBars)
{
    QQuickItem* body = Field("body", Open(PanelTypes::Home));
    EXPECT_EQ(body->y(), Find<TitleHeaderView>()->height());
    // `home` is filled by the rig's provider for Home, so it can be read here but not before the
    // first Open. The Home variant enables the navbar, which is why the body has to end above the
    // screen's lower edge.
    EXPECT_LT(body->y() + body->height(), home->height());

    // An ordinary screen has no navbar, so its body must reach the canvas's lower edge. The note
    // travels through SetData into the title, which puts Turkish letters into the picture.
    body = Field("body", Open(PanelTypes::Leagues, "Orta saha seç"));
    EXPECT_EQ(body->y() + body->height(), Stage::Instance()->Canvas()->height());
    Shot("header-title");
}

TEST_F(HeaderTest, ABackActionKeepsTheScreenUntilItRemovesItself)
{
    int asked = 0;
    Providers::Plain<SampleScreen>(PanelTypes::Quiz, [&](SampleScreen& screen) {
        // The first tap counts to 1 and the screen stays. The second counts to 2 and clears the
        // action from within its own call, and that same tap already leaves the screen, so the
        // second Back finds no current screen.
        screen.buttons.backAction = [&] {
            if (++asked == 2)
                screen.TitleHeader()->SetBackAction({});
        };
    });
    Open(PanelTypes::Quiz);
    EXPECT_NE(Back(), nullptr);
    EXPECT_EQ(Back(), nullptr);
}

TEST_F(HeaderTest, ShownSelectionHeadersReportTheirFirstAndEveryLaterChoice)
{
    SignIn();
    EnvironmentVariable::Construction()->links.currentWeek = [] { return ReceiveDataWeek{.No = 18}; };
    EnvironmentVariable::Construction()->SetWeeks();
    EnvironmentVariable::Construction()->SetGeneral();
    // Opening the screen reads the third week and the first season by index, so both lists must be
    // there before the panel is opened.
    Expect(
        [] {
            return EnvironmentVariable::Instance()->IsWeeksSet() &&
                   EnvironmentVariable::Instance()->IsGeneralSeasonSet();
        },
        "the weeks");
    auto* screen = qobject_cast<SelectionScreen*>(Await(PanelService::OpenPanel(PanelTypes::WeeklyRanking)));
    // The preselected options are reported while the screen opens: the record at index 2 is week
    // 3, and the chosen season arrives with `isGeneral` true. The tournament header is not visible
    // and adds no report.
    EXPECT_EQ(screen->reports, (QStringList{"week 3", "season"}));
    EXPECT_FALSE(screen->TournamentHeader()->isVisible());
    screen->SeasonAndWeekHeader()->SetActive(false);
    Shot("header-week");

    PanelDropdownProvider::Data list;
    Providers::CustomWithData<PanelDropdownProvider::Data>(PanelTypes::Dropdown, [&](auto data) {
        // The data is copied out of the provider's argument, so the test can play the list's
        // choices after the provider has returned. A bare inner panel takes the place of the real
        // list, and no rows are needed.
        list = *data;
        return CreateBare<InnerPanel>(screen);
    });
    // Drops the two reports from opening, so the comparison below covers just the choices made
    // from here on.
    screen->reports.clear();
    Tap("3. Hafta");
    Frames(2);
    // Nothing chosen, as a screen without a week builds its bar, reports nothing and is no fault.
    list.InvokeSelected(QString());
    EXPECT_EQ(Logged("is no id"), 0);
    list.InvokeSelected("unknown");
    list.InvokeSelected(Guid().ToString());
    TapField("btnInfo");
    screen->WeekHeader()->Dropdown()->SetDisabled(true);
    // A choice from a list that was already open must not get through once the dropdown is
    // disabled, so this call adds nothing to `reports`.
    list.InvokeSelected(list.Value);
    // The three selections made before the info tap give a single report between them, "no week",
    // which is the callback's text for an absent week.
    EXPECT_EQ(screen->reports, (QStringList{"no week", "info"}));
    EXPECT_TRUE(Shows("Genel"));

    auto* tabs = Find<HeaderTabs>();
    std::vector<int> chosen;
    tabs->onTabClickedAction.Subscribe(&owner, [&](int type) { chosen.push_back(type); });
    // The template preselects tab 1, whose key is TXT_NO. The tap on it therefore changes nothing,
    // the first TXT_YES reports index 0, and the second finds its tab already selected. One entry
    // remains.
    for (const char* key : {"TXT_NO", "TXT_YES", "TXT_YES"})
        Tap(Language::GetValue(key));
    EXPECT_EQ(chosen, std::vector{0});
}

TEST_F(HeaderTest, EachKindOfRecordHeaderReportsTheRecordOfAChosenIdAndNothingElseAndOnlyTournamentsKeepTheirLabel)
{
    SignIn();
    auto& builder = *EnvironmentVariable::Construction();
    builder.SetGeneral();
    builder.SetArena();
    EnvironmentVariable& reference = *EnvironmentVariable::Instance();
    Expect([&] { return reference.IsGeneralSeasonSet() && reference.IsDataArenaSet(); }, "the seasons and arenas");
    const auto tournament = [](std::uint16_t number) {
        return DataTournament{.Id = Guid::FromName(Format("tournament {0}", number)), .Number = number};
    };
    // The numbers are out of order on purpose of the checks below: 4 is last and so preselected, 2
    // is first and chosen later, and 7 must lead the options.
    reference.SetTournamentList({tournament(2), tournament(7), tournament(4)});

    const auto check = [&]<class Header>(const auto& records) {
        SCOPED_TRACE(Templates::ShortName(Header::staticMetaObject).toStdString());
        // An ASSERT in a lambda returns from the lambda alone, so an empty list skips this header,
        // whose checks need front() and back(), and the other kinds still run.
        ASSERT_FALSE(records.empty());
        auto* header = Templates::Instance()->Create<Header>(BaseCanvas::Instance());
        QStringList reports;
        // Read before Init, because Init may replace the label with the text of the title's key. A
        // tournament header must still show this one afterwards.
        const QString templateLabel = header->Dropdown()->TxtLabel();
        header->Init({.title = "TXT_YES",
                      .records = records,
                      .selectedOption = ToText(records.back().Id),
                      .selectedChangedAction = [&](const auto& record) { reports << ToText(record.Id); }});
        ViewDropdown& dropdown = *header->Dropdown();
        if constexpr (std::is_same_v<Header, TournamentSelectionHeaderView>)
            EXPECT_EQ(dropdown.TxtLabel(), templateLabel);
        else
            EXPECT_EQ(dropdown.TxtLabel(), Language::GetValue("TXT_YES"));
        // One option for each, the highest number first.
        const auto number = [](const auto& record) {
            // Seasons and arenas carry `No`, tournaments carry `Number`. The choice is made at
            // compile time, so the member that a record lacks is never compiled.
            if constexpr (requires { record.No; })
                return record.No;
            else
                return record.Number;
        };
        EXPECT_EQ(dropdown.Options().size(), records.size());
        EXPECT_EQ(dropdown.Options().begin()->first, ToText(std::ranges::max(records, {}, number).Id));
        dropdown.Select(ToText(records.front().Id));
        // Raising the signal directly goes round the dropdown's own options. The first text is a
        // well-formed id that matches no record, the second is no id at all, and neither may
        // change the reports or the selected record.
        dropdown.Selected.Raise(Guid::FromName("none of them").ToString());
        dropdown.Selected.Raise("no id");
        // Init reports the preselected record and Select the chosen one. For the tournaments these
        // are the ids of numbers 4 and 2.
        EXPECT_EQ(reports, (QStringList{ToText(records.back().Id), ToText(records.front().Id)}));
        EXPECT_EQ(header->Selected()->Id, records.front().Id);
        // The header's callback refers to the local `reports`, so the header has to go before this
        // lambda returns.
        Destroy(header);
    };
    // `Header` appears in no parameter and can't be deduced, so the call operator is named with
    // its template argument.
    check.operator()<ArenaSelectionHeaderView>(reference.ArenaList());
    check.operator()<SeasonSelectionHeaderView>(reference.GeneralSeasons());
    check.operator()<TournamentSelectionHeaderView>(reference.TournamentList());
}

TEST_F(HeaderTest, NumberedOptionsRunFromTheLastDownAndReadAsEachLanguageCountsThem)
{
    // The id is derived from the number, so two records with the same number also share their id.
    // The last check relies on this.
    const auto id = [](int no) { return Guid::FromName(ToText(no)); };
    const auto week = [&](int no) { return ReceiveDataWeek{.Id = id(no), .No = no}; };
    const auto season = [&](int no) { return ReceiveDataGeneralSeason{.Id = id(no), .No = no}; };
    const auto arena = [&](int no) { return ReceiveDataArena{.Id = id(no), .No = std::uint16_t(no)}; };
    const auto tournament = [&](int no) { return DataTournament{.Id = id(no), .Number = std::uint16_t(no)}; };
    // Joins the labels in the order in which the options are iterated, so one string comparison
    // covers both the texts and their order.
    const auto labels = [](const DropdownOptions& options) {
        QStringList texts;
        for (const auto& [key, label] : options)
            texts << label;
        return texts.join('|');
    };
    // These are lambdas, not stored strings, so the labels are built anew after the language
    // changes. Week 9 is given without an id and must not appear: 1, 3, 9, 2 become the general
    // entry, then 3, 2, 1.
    const auto weeks = [&] {
        return labels(HeaderViewUtil::GetWeekOption({week(1), week(3), {.No = 9}, week(2)}, true));
    };
    const auto seasons = [&] { return labels(HeaderViewUtil::GetSeasonOption({season(1), season(2)})); };
    const auto arenas = [&] { return labels(HeaderViewUtil::GetArenaOption({arena(2), arena(1)})); };
    const auto tournaments = [&] { return labels(HeaderViewUtil::GetTournamentOption({tournament(1)})); };

    EXPECT_EQ(weeks(), "Genel|3. Hafta|2. Hafta|1. Hafta");
    EXPECT_EQ(seasons(), "2. Sezon|1. Sezon");
    EXPECT_EQ(arenas(), "2. Arena|1. Arena");
    EXPECT_EQ(tournaments(), "1. Turnuva");
    Language::Instance()->SetLangTextsWithFile(AvailableLanguages::English);
    EXPECT_EQ(weeks(), "Overall|Week 3|Week 2|Week 1");
    EXPECT_EQ(seasons(), "Season 2|Season 1");
    EXPECT_EQ(arenas(), "Arena 2|Arena 1");
    EXPECT_EQ(tournaments(), "Tournament 1");
    // Two weeks with one id would share an option key. The builder must throw and not quietly drop
    // one of them.
    EXPECT_THROW(HeaderViewUtil::GetWeekOption({week(1), week(1)}, false), Error);
}

} // namespace kestrova
