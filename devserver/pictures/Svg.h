/*
 * Builds SVG text: a document around given content, and filled, stroked and round fragments to go
 * into it. Fragments are joined as strings, and their order is the painting order.
 */
#pragma once

#include <QString>

namespace kestrova::devserver {

// The client's renderer knows SVG Tiny only, so no picture clips, masks or filters.
inline QString SvgDocument(int width, int height, int pixelsPerUnit, const QString& content)
{
    // Content keeps to the units of the viewBox whatever the pixel size: 100 by 100 at 3 pixels
    // per unit gives a width of 300 and a viewBox of 0 0 100 100. It is appended after the arg()
    // calls, so percent signs in it are left alone.
    return QString("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2' viewBox='0 0 %3 %4'>")
               .arg(width * pixelsPerUnit)
               .arg(height * pixelsPerUnit)
               .arg(width)
               .arg(height) +
           content + "</svg>";
}

inline QString SvgShape(const QString& path, const QString& colour, double opacity = 1)
{
    return QString("<path d='%1' fill='%2' fill-opacity='%3'/>").arg(path, colour).arg(opacity);
}

inline QString SvgLine(const QString& path, const QString& colour, double width, double opacity = 1)
{
    return QString("<path d='%1' fill='none' stroke='%2' stroke-width='%3' stroke-opacity='%4' "
                   "stroke-linejoin='round' stroke-linecap='round'/>")
        .arg(path, colour)
        .arg(width)
        .arg(opacity);
}

inline QString SvgDisc(double x, double y, double radius, const QString& colour, double opacity = 1)
{
    return QString("<circle cx='%1' cy='%2' r='%3' fill='%4' fill-opacity='%5'/>")
        .arg(x)
        .arg(y)
        .arg(radius)
        .arg(colour)
        .arg(opacity);
}

} // namespace kestrova::devserver
