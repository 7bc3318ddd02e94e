/*
 * Drives the dropdown field, the list panel that it opens and the cells of a week strip. MakeField
 * builds a field with its options, a tap opens the list, and Rows reads the texts of the rows that
 * exist at that moment. Choices are checked through the Selected signal or the text that the field
 * shows afterwards. Long lists fill over time and a closing list takes a while to go, so the tests
 * advance the clock or wait before they compare.
 */
#include "WidgetRig.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/navigation/Providers.h"
#include "ui/widgets/dropdown/PanelDropdown.h"
#include "ui/widgets/dropdown/ViewDropdown.h"
#include "ui/widgets/dropdown/ViewDropdownCreateTeamOption.h"
#include "ui/widgets/dropdown/ViewDropdownOption.h"

namespace kestrova {

class DropdownListTest : public WidgetRig
{
public:
    ViewDropdown& MakeField(PanelDropdownType type, DropdownOptions options)
    {
        auto& field = Make<ViewDropdown>("ViewDropdownTemplate { x: 48; y: 200; width: 984 }");
        field.SetType(type);
        field.SetOptions(std::move(options));
        return field;
    }

    // A long list is built bit by bit, so a call made too early returns just the first part of it.
    QStringList Rows() const
    {
        QStringList texts;
        for (const ViewDropdownOption* row : FindAll<ViewDropdownOption>())
            texts.append(row->Text());
        return texts;
    }
};

TEST_F(DropdownListTest, ARowChoosesAndTheBackdropAndTheCloseButtonDoNot)
{
    auto& field = MakeField(PanelDropdownType::Createteamtactics, {{"a", "4-4-2"}, {"b", "4-3-3"}, {"c", "3-5-2"}});
    // Selected before recording starts, so `chosen` holds nothing but what the taps cause. It also
    // marks the second row, which is checked once the list is open.
    field.Select("b");
    const QStringList& chosen = Record(field.Selected);

    Tap(field.Btn());
    Shot("dropdown-short");
    EXPECT_EQ(Rows(), QStringList({"4-4-2", "4-3-3", "3-5-2"}));
    EXPECT_TRUE(FindAll<ViewDropdownOption>()[1]->IsSelected());
    // This point lies above the field at y 200 and hits the backdrop. The list must close without
    // a choice, and it has to be gone before the field is tapped again.
    TapAt({540, 100});
    WaitUntilGone<PanelDropdown>();
    Tap(field.Btn());
    TapField("btnCancelSelection");
    WaitUntilGone<PanelDropdown>();
    EXPECT_THAT(chosen, testing::IsEmpty());

    Tap(field.Btn());
    Tap("3-5-2");
    WaitUntilGone<PanelDropdown>();
    EXPECT_EQ(chosen, QStringList{"c"});
    EXPECT_EQ(field.ShownText(), "3-5-2");
}

TEST_F(DropdownListTest, SearchingIgnoresTurkishCaseAndStopsTheRowsStillComing)
{
    DropdownOptions cities{{"34", "İstanbul"}, {"32", "Isparta"}};
    for (int number = 1; number <= 80; ++number)
        cities[Format("k{0}", number)] = Format("Kasaba {0}", number);
    // The key is free, since the numbered places use k1 to k80. With the two cities and the 80
    // places this makes 83 options, the count expected once the search is cleared.
    cities["79"] = "KİLİS";
    auto& field = MakeField(PanelDropdownType::Cityselect, cities);
    field.Select("34");

    Tap(field.Btn());
    WaitFor<PanelDropdown>();
    Advance(300ms);
    // After 300 ms about 30 of the 83 rows exist, so the search below starts while others are
    // still due. The margin allows for the frame timing.
    EXPECT_NEAR(Rows().size(), 30, 5);
    auto* search = Find<InputField>();
    // Every search takes the dotted and the dotless I alike.
    search->SetText("İS");
    Advance(1s);
    // A fill that ran on after the search would have added Kasaba rows within that second. KİLİS
    // matches by its last two letters, so the text may stand anywhere in the label.
    EXPECT_EQ(Rows(), QStringList({"İstanbul", "Isparta", "KİLİS"}));

    Tap(search);
    Type("x");
    InBothLanguages("dropdown-nothing", [] {});
    EXPECT_THAT(Rows(), testing::IsEmpty());
    // Clearing the search must bring back the full list, including the rows that had not been
    // built when the first search cut in.
    search->SetText({});
    Shot("dropdown-long", 1s);
    EXPECT_EQ(Rows().size(), 83);
}

TEST_F(DropdownListTest, InEnglishADottedCapitalIIsFoundInEitherCase)
{
    Speak(AvailableLanguages::English);
    auto& field = MakeField(PanelDropdownType::Cityselect,
                            {{"35", "İzmir"}, {"32", "Isparta"}, {"79", "KİLİS"}, {"76", "Iğdır"}});
    Tap(field.Btn());
    WaitFor<PanelDropdown>();
    auto* search = Find<InputField>();
    for (const auto& [typed, found] :
         {std::pair("izm", QStringList{"İzmir"}), std::pair("İZM", QStringList{"İzmir"}),
          std::pair("is", QStringList{"Isparta", "KİLİS"}), std::pair("ığd", QStringList{"Iğdır"}),
          std::pair("IGDIR", QStringList{"Iğdır"})}) {
        search->SetText(typed);
        Advance(1s);
        EXPECT_EQ(Rows(), found) << typed;
    }
}

TEST_F(DropdownListTest, OnlyColourRowsShowTheTintOfTheirKey)
{
    auto& colour = Make<ViewDropdownOption>("ViewDropdownOptionTemplate { variant: 1 }");
    auto& plain = Make<ViewDropdownOption>("ViewDropdownOptionTemplate {}");
    // The unknown key comes second and must leave the colour row with the same tint as Blue. The
    // plain row stays fully transparent for both keys.
    for (const char* key : {"Blue", "Unknown"}) {
        colour.SetValue(key);
        plain.SetValue(key);
        EXPECT_EQ(colour.Swatch(), QColor(20, 156, 255));
        EXPECT_EQ(plain.Swatch().alpha(), 0);
    }
}

TEST_F(DropdownListTest, WeekCellsFollowTheirStripAlsoAfterBeingHidden)
{
    // The smallest strip that the cells can work with. It keeps the last focus request, so the
    // test can see which cell asked and with which flag.
    struct Strip : WeekStrip
    {
        int CellCount() const override { return 5; }
        void FocusCell(QQuickItem* cell, bool isBuildSquad) override { focus = {cell, isBuildSquad}; }
        std::pair<QQuickItem*, bool> focus;
    } strip;
    auto& row = Make<QQuickItem>("Row { x: 40; y: 200 }");
    QStringList chosen;
    for (int index = 0; index < strip.CellCount(); ++index) {
        // Labels start at 11, so "12. Hafta" is index 1 with the key w1. Index 4 is the one marked
        // as selected, and its cell asks for focus as it is built.
        Factory::GetObject<ViewDropdownCreateTeamOption>(&row)->SetData(
            {index, Format("w{0}", index), Format("{0}. Hafta", index + 11), "64 P", index == 4,
             [&](const QString& week) { chosen.append(week); }, &strip});
    }
    const QList<QQuickItem*> cells = row.childItems();
    EXPECT_EQ(strip.focus, std::pair(cells[4], true));

    // Hiding must not cut the cells off from the strip's signals. After showing the row again, a
    // tap chooses w1 and the arrow signal chooses w3.
    row.setVisible(false);
    row.setVisible(true);
    Tap("12. Hafta");
    strip.OnArrowAction.Raise(3);
    strip.OnSelectionEffect.Raise(3);
    Shot("week-cells");
    EXPECT_EQ(chosen, QStringList({"w1", "w3"}));
    EXPECT_EQ(strip.SelectedIndex(), 3);
    EXPECT_EQ(strip.focus, std::pair(cells[3], false));
    // The selection effect enlarges the new cell, and the cell selected at first must be back at
    // its normal size.
    EXPECT_DOUBLE_EQ(cells[3]->scale(), 1.1);
    EXPECT_DOUBLE_EQ(cells[4]->scale(), 1);
}

TEST_F(DropdownListTest, APlayOffWeekGoesByItsNameInTheFieldAndInTheList)
{
    const Guid id = Guid::NewGuid();
    // The record must share its id with the option's key, because that is how the play-off name
    // replaces the label "39. Hafta". The option "b" has no such record and keeps its label.
    EnvironmentVariable::Instance()->AppendWeek(
        {.Id = id, .No = 39, .IsPlayOff = true, .PlayOffPeriods = {{{AvailableLanguages::Turkish, "Yarı final"}}}});
    auto& field =
        MakeField(PanelDropdownType::Createteamchooseweek, {{id.ToString(), "39. Hafta"}, {"b", "38. Hafta"}});
    field.Select(id.ToString());
    EXPECT_EQ(field.ShownText(), "Yarı final");
    Tap(field.Btn());
    Shot("dropdown-play-off");
    EXPECT_EQ(Rows(), QStringList({"Yarı final", "38. Hafta"}));
}

} // namespace kestrova
