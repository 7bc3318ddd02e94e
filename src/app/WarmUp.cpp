#include "app/WarmUp.h"

#include "core/Async.h"
#include "engine/controls/Label.h"
#include "engine/scene/Stage.h"
#include "ui/kit/Theme.h"

#include <QQuickWindow>

namespace kestrova {

// Draws one label per face, 8 frames after the call and then 4 frames each, 24 in all.
Task<> WarmUpGlyphs()
{
    constexpr int FramesBetweenFaces = 4;
    const QString letters =
        "ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZabcçdefgğhıijklmnoöpqrsştuüvwxyz0123456789.,:;!?%+-–/()'’…·@";
    const std::pair<QString, QFont::Weight> faces[] = {{Theme::TextFamily, QFont::Normal},
                                                       {Theme::TextFamily, QFont::DemiBold},
                                                       {Theme::TextFamily, QFont::Bold},
                                                       {Theme::DisplayFamily, QFont::Bold}};
    co_await DelayFrames(2 * FramesBetweenFaces);
    for (const auto& [family, weight] : faces) {
        // Lives across the wait below, so that it gets drawn, and is gone before the next face.
        Label label(Stage::Instance()->Window()->contentItem());
        // Moved above the window rather than hidden, since Qt Quick does not render an invisible
        // item.
        label.setY(-Stage::MinCanvasHeight);
        label.SetFont(QFont(family, -1, weight));
        label.SetText(letters);
        co_await DelayFrames(FramesBetweenFaces);
    }
}

} // namespace kestrova
