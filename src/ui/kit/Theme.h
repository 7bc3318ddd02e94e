/*
 * Holds the values of the look in one place for QML and C++: each THEME_VALUE makes a static
 * constant and a QML property that reads it. The properties are CONSTANT, so bindings never wait
 * for a change. The macro ends in private, so whatever follows the values needs its own access
 * label. QColor ignores the alpha of a single hex number, which is why the two translucent colours
 * give four components. The functions derive colours by brightness: Action has a grey of 193,
 * above the limit of 135, so inkOn answers Night for it, and pressed darkens it.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

// clang-format off
#define THEME_VALUE(Type, name, Name, value)                                                                           \
    Q_PROPERTY(Type name MEMBER Name CONSTANT)                                                                         \
public:                                                                                                                \
    static inline const Type Name = value;                                                                             \
                                                                                                                       \
private:
// clang-format on

namespace kestrova {

/// Every colour, type size and measure of the look: `Theme.action` in QML, `Theme::Action` in C++.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    THEME_VALUE(QColor, night, Night, QColor(0x0A1322))
    THEME_VALUE(QColor, surface, Surface, QColor(0x131F35))
    THEME_VALUE(QColor, raised, Raised, QColor(0x1C2B47))
    THEME_VALUE(QColor, line, Line, QColor(0x2C3E60))
    THEME_VALUE(QColor, text, Text, QColor(0xF4F7FC))
    THEME_VALUE(QColor, muted, Muted, QColor(0x9AABC7))
    THEME_VALUE(QColor, disabled, Disabled, QColor(0x5F7193))
    THEME_VALUE(QColor, action, Action, QColor(0xB8F23D))
    THEME_VALUE(QColor, gold, Gold, QColor(0xFFC247))
    THEME_VALUE(QColor, silver, Silver, QColor(0xC9D3E3))
    THEME_VALUE(QColor, bronze, Bronze, QColor(0xD9925B))
    THEME_VALUE(QColor, danger, Danger, QColor(0xFF6B6B))
    THEME_VALUE(QColor, info, Info, QColor(0x58B7FF))
    THEME_VALUE(QColor, grass, Grass, QColor(0x17803F))
    THEME_VALUE(QColor, grassDark, GrassDark, QColor(0x14743A))
    THEME_VALUE(QColor, scrim, Scrim, QColor(2, 5, 11, 205))
    THEME_VALUE(QColor, clear, Clear, QColor(0, 0, 0, 0))

    THEME_VALUE(QString, displayFamily, DisplayFamily, "League Spartan")
    THEME_VALUE(QString, textFamily, TextFamily, "Inter")
    THEME_VALUE(QString, iconFamily, IconFamily, "Material Icons")
    THEME_VALUE(int, heroSize, HeroSize, 132)
    THEME_VALUE(int, figureSize, FigureSize, 76)
    THEME_VALUE(int, titleSize, TitleSize, 64)
    THEME_VALUE(int, headingSize, HeadingSize, 52)
    THEME_VALUE(int, strongSize, StrongSize, 42)
    THEME_VALUE(int, bodySize, BodySize, 38)
    THEME_VALUE(int, captionSize, CaptionSize, 34)
    THEME_VALUE(int, smallSize, SmallSize, 30)

    THEME_VALUE(int, step, Step, 12)
    THEME_VALUE(int, gap, Gap, 24)
    THEME_VALUE(int, padding, Padding, 36)
    THEME_VALUE(int, edge, Edge, 48)
    THEME_VALUE(int, radius, Radius, 36)
    THEME_VALUE(int, radiusSmall, RadiusSmall, 24)
    THEME_VALUE(int, radiusLarge, RadiusLarge, 48)
    THEME_VALUE(int, stroke, Stroke, 4)
    THEME_VALUE(int, touch, Touch, 120)
    THEME_VALUE(int, buttonHeight, ButtonHeight, 132)
    THEME_VALUE(int, chipHeight, ChipHeight, 84)
    THEME_VALUE(int, rowHeight, RowHeight, 160)
    THEME_VALUE(int, headerHeight, HeaderHeight, 192)
    THEME_VALUE(int, navbarHeight, NavbarHeight, 204)
    /// Milliseconds that a small change of look takes.
    THEME_VALUE(int, quick, Quick, 140)

public:
    // QML makes its singleton through this constructor. Besides loading the typefaces, it sets the
    // smallest size of labels to SmallSize and gives rich text its title face. Both are settings
    // outside this class, and they take effect only once an instance exists: C++ that merely reads
    // the static values does not trigger them. LoadFonts may have run earlier, since a repeated
    // call returns at once.
    explicit Theme(QObject* parent = nullptr);

    /// Makes the embedded typefaces known to Qt, once.
    static void LoadFonts();

    /// `color` with another opacity.
    Q_INVOKABLE static QColor alpha(QColor color, double opacity);
    /// Night or text, whichever reads better on `background`.
    Q_INVOKABLE static QColor inkOn(QColor background);
    /// `color` as it looks under a finger.
    Q_INVOKABLE static QColor pressed(QColor color);
};

} // namespace kestrova
