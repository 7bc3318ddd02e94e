#pragma once

#include "core/Property.h"
#include "protocol/records/CustomisationRecords.h"

#include <QColor>

namespace kestrova {

/// The user's jersey. It is drawn from three white pictures, each tinted with its colour: the art `Jersey-base`, the
/// design and `Jersey-logo`. The colours are transparent while the user has no jersey.
class UserUniformDetails
{
public:
    static constexpr std::array<QColor, 20> ColorPalate{{
        {0xE5, 0xE5, 0xE5}, {0xBF, 0xBF, 0xBF}, {0x7F, 0x7F, 0x7F}, {0x00, 0x00, 0x00}, {0xFE, 0x27, 0x27},
        {0xC0, 0x0D, 0x0D}, {0xA9, 0x0C, 0x35}, {0x71, 0x00, 0x00}, {0xFE, 0x85, 0x16}, {0xFF, 0xFF, 0x00},
        {0x00, 0xFF, 0x05}, {0x05, 0x86, 0x4B}, {0x00, 0x64, 0x05}, {0x00, 0xFF, 0xFF}, {0x00, 0x00, 0xFE},
        {0x05, 0x00, 0x7F}, {0xFF, 0x69, 0xB2}, {0xFF, 0x00, 0xFE}, {0x80, 0x00, 0x7E}, {0x7F, 0x00, 0x00},
    }};

    OBSERVED_PROPERTY(QColor, BaseUniformColor, BaseUniformColorChanged, Qt::transparent)
    OBSERVED_PROPERTY(QColor, DesignUniformColor, DesignUniformColorChanged, Qt::transparent)
    OBSERVED_PROPERTY(QColor, LogoUniformColor, LogoUniformColorChanged, Qt::transparent)
    OBSERVED_PROPERTY(QString, UniformDesignSprite, UniformDesignSpriteChanged)
    PROPERTY(int, BaseColorIndex)
    PROPERTY(int, DesignColorIndex)
    PROPERTY(int, LogoColorIndex)
    PROPERTY(int, SpriteIndex)

    /// The name of a design's art, counting from 0; empty when there is no such design.
    static QString GetJerseySprite(int designIndex);

    DataJersey GetJerseyData() const;
    /// An index that names no colour leaves that colour as it was.
    void SetJerseyData(const DataJersey& jersey);
    void Clear();

private:
    void SetIndexes(const DataJersey& jersey);
};

} // namespace kestrova
