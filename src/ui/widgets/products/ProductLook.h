#pragma once

#include "protocol/Enumerations.h"

namespace kestrova {

/// How a joker, a reward or a store product is shown wherever the server sends no picture and text of its own.
struct ProductLook
{
    static ProductLook Of(JokerRewardTypes kind);
    /// Every pack of several jokers looks the same.
    static ProductLook Of(ProductRefType kind);

    QString Name() const;
    QString Description() const;

    /// For a Picture.
    const char* art;
    /// For an Icon, where the art would be too small.
    const char* icon;
    const char* nameKey;
    const char* descriptionKey;
};

} // namespace kestrova
