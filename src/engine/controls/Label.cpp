/*
 * Shows a text through an inner QQuickText and keeps the two in step. A new text or style value
 * goes to Restyle, which hands the whole state to the glyphs, and then to Fit, which sizes and
 * places them. Until the component is complete, values are just stored, and componentComplete
 * passes them on in one go. The flag _arranging marks changes that the label makes itself, so that
 * the signals they cause do not start another Fit.
 */
#include "engine/controls/Label.h"

#include "engine/controls/RichText.h"

#include <QScopedValueRollback>

#include <private/qquicktext_p.h>

namespace kestrova {

namespace {
constexpr double SmallestShrink = 0.6;
}

Label::Label(QQuickItem* parent) : QQuickItem(parent), _glyphs(new QQuickText(this))
{
    connect(_glyphs, &QQuickItem::implicitWidthChanged, this, &Label::Fit);
    connect(_glyphs, &QQuickItem::implicitHeightChanged, this, &Label::Fit);
    connect(_glyphs, &QQuickText::contentSizeChanged, this, &Label::Fit);
}

void Label::SetText(const QString& text)
{
    // The key goes first, or the next change of language would replace this text.
    _key.Drop();
    Show(text);
}

void Label::SetTextKey(const QString& key)
{
    _key.Follow(this, key, [this](const QString& text) { Show(text); });
}

void Label::componentComplete()
{
    QQuickItem::componentComplete();
    // While the glyphs count as under construction they take the whole style without a layout for each part of it.
    QQmlParserStatus& construction = *_glyphs;
    {
        const QScopedValueRollback arranging(_arranging, true);
        construction.classBegin();
        Restyle();
        construction.componentComplete();
    }
    // Restyle's own Fit did nothing above, since _arranging was still set, so the first real one
    // runs here.
    Fit();
}

void Label::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        Fit();
}

void Label::Show(const QString& text)
{
    if (std::exchange(_text, text) == text)
        return;
    Restyle();
    emit textChanged();
}

void Label::Restyle()
{
    if (!isComponentComplete())
        return;
    {
        const QScopedValueRollback arranging(_arranging, true);
        QFont font = _font;
        font.setHintingPreference(QFont::PreferNoHinting); // The canvas is scaled.
        _glyphs->setFont(font);
        _glyphs->setColor(_color);
        _glyphs->setHAlign(QQuickText::HAlignment(_horizontalAlignment));
        _glyphs->setWrapMode(_wrap ? QQuickText::Wrap : QQuickText::NoWrap);
        _glyphs->setElideMode(QQuickText::ElideRight);
        _glyphs->setMaximumLineCount(_maximumLineCount);
        _glyphs->setLineHeight(_lineHeight);
        _glyphs->setTopPadding(_topPadding);
        // With a font of 20 the limit is 12, or 14 if _smallestSize is 14; a font of 10 then stays
        // at 10.
        _glyphs->setMinimumPixelSize(
            std::min(_font.pixelSize(), std::max({1, _smallestSize, int(_font.pixelSize() * SmallestShrink)})));
        _glyphs->setFontSizeMode(_shrink ? QQuickText::HorizontalFit : QQuickText::FixedSize);
        // Qt must never read a plain text as HTML, not even between these calls.
        if (!_rich)
            _glyphs->setTextFormat(QQuickText::PlainText);
        _glyphs->setText(_rich ? RichTextToHtml(_text) : _text);
        if (_rich)
            _glyphs->setTextFormat(QQuickText::RichText);
    }
    Fit();
}

void Label::Fit()
{
    if (_arranging || !isComponentComplete())
        return;
    const QScopedValueRollback arranging(_arranging, true);
    // A binding may answer the natural width with a new width, so that comes first.
    setImplicitWidth(std::ceil(_glyphs->implicitWidth()));
    if (widthValid())
        _glyphs->setWidth(width());
    else
        _glyphs->resetWidth();
    // The height comes after the width, since a wrapped text takes more lines the narrower it is.
    setImplicitHeight(std::ceil(_glyphs->implicitHeight()));

    // In a height of 40, a text of 20 and a padding of 4 leave 16, so centred glyphs start at 8. A
    // text that is too tall gives a negative room and sticks out.
    const double room = height() - _glyphs->contentHeight() - _topPadding;
    _glyphs->setY(_verticalAlignment == Qt::AlignTop ? 0 : _verticalAlignment == Qt::AlignBottom ? room : room / 2);
    setBaselineOffset(_glyphs->y() + _glyphs->baselineOffset());
}

} // namespace kestrova
