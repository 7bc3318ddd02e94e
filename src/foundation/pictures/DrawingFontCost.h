#pragma once

#include "foundation/pictures/PictureDecoder.h"

#include <QSet>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>

// What a drawing's texts cost the font engine, counted while its structure is read. Neither the size of a text nor the
// transforms around it cost much: 9,000 texts at as many sizes, scales or angles take what 9,000 of one size do.
namespace kestrova::PictureStructure::detail {

/// The fonts that a drawing's texts are set in, and the runs that they are laid out and outlined in. The font engine
/// loads a font for each family, weight, style and variant that a text is set in: 1,000 weights took 3.7 s, and 6.2 s
/// where each text held a character that the fonts lack, as each weight then loads the fallbacks too. And it outlines
/// each run of a text apart, running the hinting program of its face each time: a run costs up to 0.14 ms, whatever
/// its size, so that 9,000 texts of one character took 1.2 s, and one text of 18,000 characters of two scripts by turns
/// 1.8 s.
class FontCost
{
public:
    /// A declaration of an element's attributes, its style or a style sheet.
    void AddDeclaration(QStringView name, QStringView value)
    {
        // The shorthand sets each property at once, which the game's drawings never do.
        _isShorthand = _isShorthand || (!value.isEmpty() && name.compare(u"font", Qt::CaseInsensitive) == 0);
        if (value.isEmpty())
            return;
        for (size_t property = 0; property < Properties.size(); ++property) {
            // The font engine tells families apart by their case, and loads each so written apart.
            if (name.compare(Properties[property], Qt::CaseInsensitive) == 0 &&
                _values[property].size() <= picture_limits::MostFonts)
                _values[property].insert(property == Family ? value.trimmed().toString()
                                                            : value.trimmed().toString().toLower());
        }
    }

    /// An element whose characters are laid out as a run of its own, or as several, or a break that begins a line of
    /// its own.
    void AddTextElement()
    {
        ++_runs;
        _isPlain = true;
    }

    /// Characters of a text element. A run begins at each character past the Latin letters of Turkish and the other
    /// European languages (the first 384) and at the one after it: the layout splits a text where its script
    /// changes, and the fallback where its font does, which only the fonts know; the game's texts hold no such
    /// character. In a text area each character may begin a line, and so a run, of its own: one a character wide
    /// wraps each word at each of them, so that 18,000 characters took 3.5 s; the game's drawings have none.
    void AddText(QStringView text, bool isWrapped)
    {
        for (const QChar c : text) {
            const bool isPlain = c.unicode() < 0x180 && !isWrapped;
            _runs += !isPlain || !_isPlain ? 1 : 0;
            _isPlain = isPlain;
        }
    }

    /// The runs counted so far, for the element that holds them to count as many wherever it is drawn.
    qint64 Runs() const { return _runs; }

    /// Whether the texts are set in at most the most fonts and families and laid out in at most the most runs, and no
    /// style sets a font by its shorthand. The runs are counted again as drawn, through each use of what holds them.
    /// Each text may take any family, weight, style and variant that the drawing names, as it inherits or is given each
    /// apart: the fonts are counted as so many, with the renderer's defaults.
    bool IsWithinBounds() const
    {
        if (_isShorthand || _runs > picture_limits::MostTextRuns)
            return false;
        if (_values[Family].size() > picture_limits::MostFontFamilies)
            return false;
        double fonts = 1;
        for (size_t property = 0; property < Properties.size(); ++property) {
            // A weight relative to the inherited one may make any of the nine, nested.
            const bool isRelative = property == Weight && (_values[Weight].contains(QStringLiteral("bolder")) ||
                                                           _values[Weight].contains(QStringLiteral("lighter")));
            fonts *= double(std::max<qsizetype>(_values[property].size(), isRelative ? 9 : 0) + 1);
        }
        return fonts <= picture_limits::MostFonts;
    }

private:
    enum Property
    {
        Family,
        Weight,
        Style,
        Variant
    };
    static constexpr std::array<const char16_t*, 4> Properties{u"font-family", u"font-weight", u"font-style",
                                                               u"font-variant"};

    std::array<QSet<QString>, Properties.size()> _values;
    qint64 _runs = 0;
    bool _isPlain = true;
    bool _isShorthand = false;
};

} // namespace kestrova::PictureStructure::detail
