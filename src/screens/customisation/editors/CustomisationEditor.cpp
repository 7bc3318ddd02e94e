/*
 * Provides the frame that the editors build on: content turns transparent when the panel is shown
 * and appears when a subclass calls FadeIn, and both colour strips are filled from one palette. A
 * colour's id is its index in that palette, written as text. The strips, the starting ids and the
 * stored choices all rely on this, so reordering the palette changes what stored ids mean.
 */
#include "screens/customisation/editors/CustomisationEditor.h"

#include "core/Async.h"
#include "engine/tween/Tween.h"
#include "foundation/language/Language.h"
#include "user/details/ProfileColorList.h"

namespace kestrova {

namespace {

std::vector<std::shared_ptr<ColorCellData>> PaletteCells()
{
    std::vector<std::shared_ptr<ColorCellData>> cells;
    for (std::size_t index = 0; index < ProfileColorList::colors.size(); ++index) {
        auto cell = std::make_shared<ColorCellData>();
        cell->Color = {QString::number(index), ProfileColorList::colors[index]};
        cells.push_back(cell);
    }
    return cells;
}

void JumpToColour(ColorScroller& strip, const QString& id)
{
    const auto& cells = strip.Cells();
    const auto found = std::ranges::find(cells, id, [](const auto& cell) { return cell->Color.id; });
    // An id that the palette does not hold leaves the strip where it is.
    if (found != cells.end())
        strip.CheckInitialJump(*found);
}

} // namespace

TitleHeaderView::Data CustomisationEditor::TitleHeaderData()
{
    return {.title = Language::GetValue(TitleKey())};
}

QString CustomisationEditor::StartingColourId(int fromEnd)
{
    const auto& colors = ProfileColorList::colors;
    // With sixteen colours, 0 picks index 15 and 1 picks index 14. The search below cannot miss,
    // as the colour comes from the same list.
    const QColor wanted = colors[colors.size() - 1 - fromEnd];
    return QString::number(std::ranges::find(colors, wanted) - colors.begin());
}

QString CustomisationEditor::ColourIdOr(const OptionalText& stored, int fromEnd)
{
    return Text(stored).isEmpty() ? StartingColourId(fromEnd) : Text(stored);
}

void CustomisationEditor::Registration()
{
    StandalonePanel::Registration();
    m_saveButton->Clicked.Subscribe(this, [this] { SaveButtonClicked(); });
}

void CustomisationEditor::OnShown()
{
    StandalonePanel::OnShown();
    if (canvasGroup)
        canvasGroup->setOpacity(0);
}

void CustomisationEditor::FadeIn()
{
    if (canvasGroup)
        Tween::Fade(canvasGroup, 1, 0.5s);
}

Task<> CustomisationEditor::LoadColors(QString color1, QString color2)
{
    colorScroller1->GenerateData(PaletteCells());
    colorScroller2->GenerateData(PaletteCells());
    // With either id empty, the strips keep their cells but are neither moved nor shown by this
    // call.
    if (color1.isEmpty() || color2.isEmpty())
        co_return;
    JumpToColour(*colorScroller1, color1);
    JumpToColour(*colorScroller2, color2);
    co_await WaitUntil(this, [this] { return !colorScroller1->IsInitialJump(); });
    stripParent->setOpacity(1);
}

} // namespace kestrova
