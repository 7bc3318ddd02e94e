#include "screens/customisation/strip/ChoiceScrollers.h"

#include "engine/controls/Picture.h"

namespace kestrova {

void SelectionCell::Registration()
{
    MyUI::Registration();
    mainButton->Clicked.Subscribe(this, [this] {
        if (OnSelectedCallback)
            OnSelectedCallback(_cellIndex);
    });
}

void ColorSelection::SetData(const ColorCellData& data)
{
    Bind(data);
    mainImage->SetTint(data.Color.color);
    mainButton->SetText(data.Color.id);
}

void ArmaSelection::SetData(const SpriteCellData& data)
{
    Bind(data);
    mainImage->SetImage(data.SpriteData.Sprite);
}

void StadiumSelection::SetData(const StadiumCellData& data)
{
    Bind(data);
    mainImage->SetImage(data.SpriteData.Sprite);
    mainMaskImage->SetImage(data.SpriteData1.Sprite);
    mainMaskImageTwo->SetImage(data.SpriteData2.Sprite);
}

} // namespace kestrova
