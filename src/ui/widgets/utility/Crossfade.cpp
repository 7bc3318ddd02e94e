/*
 * Lays a transparent copy with the new art over the picture and fades one out while the other
 * fades in. At the end the picture itself takes the new art and the copy goes.
 */
#include "ui/widgets/utility/Crossfade.h"

#include "core/Log.h"
#include "engine/controls/Picture.h"
#include "engine/scene/Items.h"

namespace kestrova {

namespace {

/// An invisible picture of `art` that lies over `image` and goes with it.
Picture* DuplicateImage(Picture& image, const QString& art)
{
    auto* copy = new Picture(image.parentItem());
    // The copy is drawn as a sibling, so the picture's falling opacity does not dim it, but it is
    // owned by the picture and deleted with it.
    copy->setParent(&image);
    copy->setObjectName("DuplicateImage");
    copy->setPosition(image.position());
    copy->setSize(image.size());
    copy->stackAfter(&image);
    copy->SetFit(image.Fit());
    copy->SetRadius(image.Radius());
    copy->SetArt(art);
    copy->setOpacity(0);
    return copy;
}

} // namespace

Tween DOCrossfadeImage(Picture* image, const QString& targetArt, Seconds duration, std::function<void()> onComplete)
{
    if (!image || targetArt.isEmpty()) {
        Log::Warning("Image or targetSprite is null.");
        return {};
    }
    // Ends what still runs on this picture, so that two fades do not fight over its opacity.
    Tween::KillTarget(image);
    // A QPointer, as the copy may be gone before a callback runs.
    const QPointer copy = DuplicateImage(*image, targetArt);
    const Tween sequence = Tween::Sequence(image)
                               .Append(Tween::Fade(image, 0, duration / 2))
                               .Join(Tween::Fade(copy, 1, duration / 2))
                               .AppendCallback([image, copy, targetArt] {
                                   image->SetImage({});
                                   image->SetArt(targetArt);
                                   image->SetTint(Qt::white);
                                   // The picture is opaque again in the same callback that removes
                                   // the copy, so nothing shows through between them.
                                   image->setOpacity(1);
                                   Destroy(copy);
                               });
    // A cross-fade that is cut short must not leave its copy behind.
    sequence.GetTask().WhenDone([copy] { Destroy(copy); });
    return onComplete ? sequence.OnComplete(std::move(onComplete)) : sequence;
}

} // namespace kestrova
