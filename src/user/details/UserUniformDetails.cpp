/*
 * Translates a jersey's stored indexes into the colours and art name that it is drawn with.
 * SetJerseyData() resolves each index and then keeps the raw numbers, from which GetJerseyData()
 * rebuilds the record without looking at the colours.
 */
#include "user/details/UserUniformDetails.h"

#include <QFile>

namespace kestrova {

namespace {

constexpr int LightLogo = 0;
constexpr int RedLogo = 1;
constexpr int RedInPalette = 4;

QColor JerseyColor(int index, const QColor& fallback)
{
    const auto& palette = UserUniformDetails::ColorPalate;
    // std::ssize is signed, so a negative index stays negative in the comparison and yields the
    // fallback.
    return index >= 0 && index < std::ssize(palette) ? palette[index] : fallback;
}

} // namespace

QString UserUniformDetails::GetJerseySprite(int designIndex)
{
    // Index 0 names Jersey-01. Widening to 64 bits first keeps the addition from overflowing at
    // the largest int.
    const QString art = Format("Jersey-0{0}", qint64{designIndex} + 1);
    return QFile::exists(":/art/" + art + ".svg") ? art : QString();
}

DataJersey UserUniformDetails::GetJerseyData() const
{
    // The values are matched by position, so their order must follow DataJersey's own.
    return {SpriteIndex(), BaseColorIndex(), DesignColorIndex(), LogoColorIndex()};
}

void UserUniformDetails::SetJerseyData(const DataJersey& jersey)
{
    SetBaseUniformColor(JerseyColor(jersey.Color1Index, BaseUniformColor()));
    SetDesignUniformColor(JerseyColor(jersey.Color2Index, DesignUniformColor()));
    // A logo index is not a palette index: 0 picks entry 0, but 1 picks entry 4.
    if (jersey.LogoIndex == LightLogo || jersey.LogoIndex == RedLogo)
        SetLogoUniformColor(ColorPalate[jersey.LogoIndex == RedLogo ? RedInPalette : 0]);
    SetUniformDesignSprite(GetJerseySprite(jersey.Index));
    // The indexes are stored even when one named no colour, so GetJerseyData() returns what was
    // given.
    SetIndexes(jersey);
}

void UserUniformDetails::Clear()
{
    SetBaseUniformColor(Qt::transparent);
    SetDesignUniformColor(Qt::transparent);
    SetLogoUniformColor(Qt::transparent);
    SetUniformDesignSprite({});
    SetIndexes({});
}

void UserUniformDetails::SetIndexes(const DataJersey& jersey)
{
    SetBaseColorIndex(jersey.Color1Index);
    SetDesignColorIndex(jersey.Color2Index);
    SetLogoColorIndex(jersey.LogoIndex);
    SetSpriteIndex(jersey.Index);
}

} // namespace kestrova
