/*
 * Draws a crest in one of two ways: Show fetches the pictures of a record and then tints the
 * layers, while ShowStored uses images already in memory and needs no wait. Both end by setting
 * the drawn state.
 */
#include "screens/profile/header/ProfileEmblem.h"

#include "foundation/pictures/RemotePicture.h"
#include "user/details/ProfileColorList.h"

namespace kestrova {

namespace {

void Tint(Picture* picture, const OptionalText& id)
{
    if (Text(id).isEmpty())
        return;
    if (const std::optional<QColor> colour = ProfileColorList::FindOrLast(id))
        picture->SetTint(*colour);
    else
        Log::Warning("The colour {0} is not in the palette", Text(id));
}

} // namespace

Task<> ProfileEmblem::Show(std::optional<DataGetUserEmblem> emblem)
{
    if (!emblem) {
        // Index 1 from the end is the last colour but one: a palette A, B, C gives B to the plate
        // and C to the shape. The palette must hold at least two colours.
        imgArmaBack->SetTint(ProfileColorList::colors.rbegin()[1]);
        imgArmaFront->SetTint(ProfileColorList::colors.back());
    } else {
        // A picture that does not come leaves its layer as it was, and the drawing goes on.
        co_await ShowRemotePicture(imgArma, emblem->Icon, Days(90));
        co_await ShowRemotePicture(imgArmaFront, emblem->Background, Days(90));
        Tint(imgArmaBack, emblem->BackgroundColor);
        Tint(imgArmaFront, emblem->IconColor);
    }
    SetDrawn(true);
}

void ProfileEmblem::ShowStored(const std::optional<ArmaData>& crest)
{
    // All or nothing: if either image is missing, no layer changes.
    if (!crest || crest->IconSprite.isNull() || crest->MaskSprite.isNull())
        return;
    imgArma->SetImage(crest->IconSprite);
    imgArmaFront->SetImage(crest->MaskSprite);
    imgArmaFront->SetTint(crest->ColorOne);
    imgArmaBack->SetTint(crest->ColorTwo);
    SetDrawn(true);
}

} // namespace kestrova
