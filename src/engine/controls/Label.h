#pragma once

#include "engine/controls/KeyedText.h"
#include "engine/scene/Fields.h"

#include <QColor>
#include <QFont>

class QQuickText;

namespace kestrova {

/// A text. It is plain unless `rich`, and given too little width it elides unless it may `wrap` or `shrink`.
class Label : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString textKey READ TextKey WRITE SetTextKey NOTIFY textChanged)
    STATE_THEN(QColor, color, Color, Qt::white, Restyle())
    STATE_THEN(QFont, font, Font, {}, Restyle())
    /// Understands `<b>`, `<br>`, `<size=N>` and `<pos=N%>`. Rich text wraps, but neither elides nor shrinks.
    STATE_THEN(bool, rich, Rich, false, Restyle())
    STATE_THEN(bool, wrap, Wrap, false, Restyle())
    /// Makes the letters smaller, down to 60 %, before it elides.
    STATE_THEN(bool, shrink, Shrink, false, Restyle())
    STATE_THEN(int, maximumLineCount, MaximumLineCount, INT_MAX, Restyle())
    STATE_THEN(double, lineHeight, LineHeight, 1, Restyle())
    /// For a typeface whose letters sit high in their line.
    STATE_THEN(double, topPadding, TopPadding, 0, Restyle())
    STATE_THEN(int, horizontalAlignment, HorizontalAlignment, Qt::AlignLeft, Restyle())
    STATE_THEN(int, verticalAlignment, VerticalAlignment, Qt::AlignVCenter, Restyle())

public:
    explicit Label(QQuickItem* parent = nullptr);

    QString Text() const { return _text; }
    void SetText(const QString& text);
    QString TextKey() const { return _key.Key(); }
    /// Shows the key's text, also after a change of language, until the next SetText().
    void SetTextKey(const QString& key);
    void SetActive(bool active) { setVisible(active); }

    /// A text that may `shrink` stops at this size, or at its own if that is smaller, and elides beyond it.
    static void SetSmallestSize(int pixels) { _smallestSize = pixels; }

signals:
    void textChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    static inline int _smallestSize = 1;

    void Show(const QString& text);
    void Restyle();
    void Fit();

    QQuickText* _glyphs;
    QString _text;
    KeyedText _key;
    bool _arranging = false;
};

} // namespace kestrova
