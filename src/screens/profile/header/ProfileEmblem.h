#pragma once

#include "engine/controls/Controls.h"
#include "net/MyObject.h"
#include "protocol/records/CustomisationRecords.h"
#include "user/details/ArmaData.h"

namespace kestrova {

/// A team's crest in its three layers: the plate tinted with the background colour, the shape tinted with the icon
/// colour, and the icon. The profile's header and its crest card draw every answer of the crest request with it.
class ProfileEmblem : public MyObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgArmaBack)
    FIELD(Picture, imgArmaFront)
    FIELD(Picture, imgArma)
    /// Whether a crest has been drawn; until then the layers stay hidden.
    STATE(bool, drawn, Drawn, false)

public:
    /// Draws the pictures one after the other, then the colours. Without a record the plate and the shape take the
    /// last two colours of the palette; a colour id that is empty keeps that layer's colour.
    Task<> Show(std::optional<DataGetUserEmblem> emblem);
    /// The signed-in user's crest as the session holds it, which shows before any answer.
    void ShowStored(const std::optional<ArmaData>& crest);
};

} // namespace kestrova
