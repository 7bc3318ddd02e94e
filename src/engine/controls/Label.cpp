#include "engine/controls/Label.h"

#include "engine/controls/RichText.h"

#include <QScopedValueRollback>

#include <private/qquickitem_p.h>
#include <private/qquicktext_p.h>

namespace kestrova {

namespace {
constexpr double SmallestShrink = 0.6;
}

/// Measures the natural width of a text whose width is given only once something asks for it: measuring it lays the
/// text out a second time, unbounded, at every change.
class LabelPrivate : public QQuickItemPrivate
{
public:
    static LabelPrivate& Of(Label* label) { return static_cast<LabelPrivate&>(*QQuickItemPrivate::get(label)); }

    qreal getImplicitWidth() const override
    {
        if (!std::exchange(naturalWidthWanted, true) && glyphs && componentComplete) {
            // Set without a signal: the one who asks has it now, and no binding is sent back to its own question.
            const QScopedValueRollback guard(measuring, true);
            const_cast<LabelPrivate*>(this)->implicitWidth = std::ceil(glyphs->implicitWidth());
        }
        return implicitWidth;
    }

    QQuickText* glyphs = nullptr;
    /// Something has read the natural width: from now on it is measured at each change.
    mutable bool naturalWidthWanted = false;
    mutable bool measuring = false;
};

Label::Label(QQuickItem* parent) : QQuickItem(*new LabelPrivate, parent), _glyphs(new QQuickText(this))
{
    LabelPrivate::Of(this).glyphs = _glyphs;
    connect(_glyphs, &QQuickItem::implicitWidthChanged, this, &Label::Fit);
    connect(_glyphs, &QQuickItem::implicitHeightChanged, this, &Label::Fit);
    connect(_glyphs, &QQuickText::contentSizeChanged, this, &Label::Fit);
}

void Label::SetText(const QString& text)
{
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
        // A given width is the glyphs' first, so that they are not laid out at any other. Letters that shrink to fit
        // are measured at their own size first.
        if (widthValid() && !_shrink)
            _glyphs->setWidth(width());
        construction.classBegin();
        Restyle();
        construction.componentComplete();
    }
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
    if (_arranging || !isComponentComplete() || LabelPrivate::Of(this).measuring)
        return;
    const QScopedValueRollback arranging(_arranging, true);
    // A binding may answer the natural width with a new width, so that comes first.
    const bool measured = LabelPrivate::Of(this).naturalWidthWanted || !widthValid() || _shrink;
    if (measured)
        setImplicitWidth(std::ceil(_glyphs->implicitWidth()));
    if (widthValid())
        _glyphs->setWidth(width());
    else
        _glyphs->resetWidth();
    // Asking the glyphs for their height would make them measure their natural width as well.
    setImplicitHeight(
        std::ceil(measured ? _glyphs->implicitHeight() : QQuickItemPrivate::get(_glyphs)->implicitHeight));
    if (!measured)
        QQuickItemPrivate::get(this)->implicitWidthChanged();

    const double room = height() - _glyphs->contentHeight() - _topPadding;
    _glyphs->setY(_verticalAlignment == Qt::AlignTop ? 0 : _verticalAlignment == Qt::AlignBottom ? room : room / 2);
    setBaselineOffset(_glyphs->y() + _glyphs->baselineOffset());
}

} // namespace kestrova
