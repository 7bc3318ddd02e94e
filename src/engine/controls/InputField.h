#pragma once

#include "engine/controls/Control.h"
#include "engine/controls/KeyedText.h"

#include <QColor>
#include <QFont>
#include <QQmlComponent>

class QQuickTextInput;

namespace kestrova {

/// A text to type. Editing begins with a tap, and ends with the enter key or a press outside.
class InputField : public Control
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetTextWithoutNotify NOTIFY textChanged)
    /// What the look shows while there is no text; also the accessible name.
    Q_PROPERTY(QString placeholder READ Placeholder WRITE SetPlaceholder NOTIFY placeholderChanged)
    Q_PROPERTY(QString placeholderKey READ PlaceholderKey WRITE SetPlaceholderKey NOTIFY placeholderChanged)
    Q_PROPERTY(bool editing READ IsEditing NOTIFY editingChanged)
    STATE_THEN(bool, password, Password, false, Configure())
    STATE_THEN(bool, digitsOnly, DigitsOnly, false, Configure())
    /// Zero is no limit.
    STATE_THEN(int, maxLength, MaxLength, 0, Configure())
    /// Wraps the text from the top of the field.
    STATE_THEN(bool, multiline, Multiline, false, Configure())
    STATE(bool, pasteAllowed, PasteAllowed, true)
    /// Makes the look mark what was typed as wrong.
    STATE(bool, invalid, Invalid, false)

    // For the look.
    STATE_THEN(QFont, font, Font, {}, Configure())
    STATE_THEN(QColor, color, Color, Qt::white, Configure())
    STATE_THEN(QColor, selectionColor, SelectionColor, Qt::gray, Configure())
    STATE_THEN(QQmlComponent*, caret, Caret, nullptr, Configure())
    STATE_THEN(int, horizontalAlignment, HorizontalAlignment, Qt::AlignLeft, Configure())
    STATE_THEN(double, leftPadding, LeftPadding, 0, Arrange())
    STATE_THEN(double, rightPadding, RightPadding, 0, Arrange())
    STATE_THEN(double, verticalPadding, VerticalPadding, 0, Arrange())

public:
    explicit InputField(QQuickItem* parent = nullptr);
    ~InputField() override;

    QString Text() const;
    /// Raises Changed if the text is another.
    void SetText(const QString& text);
    void SetTextWithoutNotify(const QString& text);
    QString Placeholder() const { return _placeholder; }
    void SetPlaceholder(const QString& text);
    QString PlaceholderKey() const { return _placeholderKey.Key(); }
    void SetPlaceholderKey(const QString& key);
    void SetCaretPosition(int position);

    bool IsEditing() const { return _outsidePress.IsActive(); }
    void BeginEditing();
    void EndEditing();

    Event<QString> Changed;
    Event<> EditBegan;
    /// Not raised when the field is hidden under the user's hands.
    Event<QString> EditEnded;
    /// The enter key; EditEnded comes just before it.
    Event<QString> Submitted;

signals:
    void textChanged();
    void placeholderChanged();
    void editingChanged();

protected:
    void OnRelease(bool completed) override;
    void OnInteractableChanged() override;
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Configure();
    void Arrange();
    void ShowPlaceholder(const QString& text);
    void FollowFocus(bool focused);
    void FollowText();

    QQuickTextInput* _input;
    QString _knownText;
    QString _placeholder;
    KeyedText _placeholderKey;
    Subscription _outsidePress;
};

} // namespace kestrova
