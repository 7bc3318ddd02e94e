/*
 * Turns the server's emblem record into pictures and colours, fetching the two pictures one after
 * the other. A failed download travels as a null image, which Load() answers with no emblem.
 */
#include "user/details/ArmaData.h"

#include "core/Log.h"
#include "foundation/pictures/RemotePicture.h"
#include "user/details/ProfileColorList.h"

namespace kestrova {

namespace {

Task<QImage> LoadEmblemPicture(OptionalText url)
{
    try {
        co_return co_await LoadRemotePicture(Text(url), {}, Days(90));
    } catch (const Error& error) {
        Log::Error("Error getting texture: {0}", error);
        co_return QImage();
    }
}

} // namespace

// `emblem` is taken by value so that the coroutine still owns it after each suspension.
Task<std::optional<ArmaData>> ArmaData::Load(DataGetUserEmblem emblem)
{
    const QImage icon = co_await LoadEmblemPicture(emblem.Icon);
    const QImage shape = co_await LoadEmblemPicture(emblem.Background);
    if (icon.isNull() || shape.isNull())
        co_return std::nullopt;
    // An unknown colour does not cost the emblem: id "16" lies past the palette's last index, 15,
    // and becomes transparent.
    co_return ArmaData{icon, shape, ProfileColorList::Find(emblem.IconColor).value_or(Qt::transparent),
                       ProfileColorList::Find(emblem.BackgroundColor).value_or(Qt::transparent)};
}

} // namespace kestrova
