#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"
#include "engine/controls/Button.h"
#include "ui/panels/base/BaseButton.h"

namespace kestrova {

class CarouselSlot;

/// One button of Home's carousel. Every frame it covers a share of what is left of its way, so a new target can take
/// over at any moment.
class BtnPanelHomeMidElement : public BaseButton
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum PanelHomeMidElementType
    {
        Tacticseditor,
        News,
        Matchcenter
    };
    Q_ENUM(PanelHomeMidElementType)

private:
    STATE(PanelHomeMidElementType, type, Type, Tacticseditor)
    FIELD(QQuickItem, img)
    /// The slot that the button is on or moving to.
    STATE(int, index, Index, 0)
    /// The slot whose picture it shows, which changes halfway.
    STATE(int, pictureIndex, PictureIndex, 0)
    STATE(double, fontSize, FontSize, 1)

public:
    void Place(const CarouselSlot& slot);
    Task<> Shrink(double speed, CancellationToken token);
    Task<> MoveTo(const CarouselSlot* slot, double speed, CancellationToken token);

    Event<> Tapped;

protected:
    void OnBtnClicked() override { Tapped.Raise(); }

private:
    QRectF Frame() const { return {position(), size()}; }
};

} // namespace kestrova
