/*
 * Puts the strips' data into their cells and passes clicks back by data index. SetData binds the
 * index before it shows the colour or pictures.
 */
#include "screens/customisation/strip/ChoiceScrollers.h"

#include "engine/controls/Picture.h"
#include "foundation/pictures/RemotePicture.h"

namespace kestrova {

void SelectionCell::Registration()
{
    MyUI::Registration();
    mainButton->Clicked.Subscribe(this, [this] {
        // The index is read at the click, so a cell that has been given other data reports its
        // latest index.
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
    ShowRemotePicture(mainImage, data.SpriteData.Url, SpriteData::Lifetime);
}

void StadiumSelection::SetData(const StadiumCellData& data)
{
    Bind(data);
    ShowRemotePicture(mainImage, data.SpriteData.Url, SpriteData::Lifetime);
    ShowRemotePicture(mainMaskImage, data.SpriteData1.Url, SpriteData::Lifetime);
    ShowRemotePicture(mainMaskImageTwo, data.SpriteData2.Url, SpriteData::Lifetime);
}

} // namespace kestrova
