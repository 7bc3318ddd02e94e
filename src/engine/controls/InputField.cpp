/*
 * Wraps a QQuickTextInput in a control that decides when editing begins and ends. A completed
 * press places the caret and gives the input focus; the change of focus comes back through
 * FollowFocus, which opens or cancels a subscription to presses on the stage. That subscription is
 * itself the editing state. Typed text comes back through FollowText, while the properties of the
 * look reach the input through Configure and Arrange.
 */
#include "engine/controls/InputField.h"

#include "engine/scene/Stage.h"

#include <QAccessible>
#include <QValidator>

#include <private/qquicktextinput_p.h>

namespace kestrova {

namespace {

constexpr int UnlimitedLength = 32767;

/// Keeps the digits of what is typed or pasted into a field that takes nothing else.
class DigitFilter : public QValidator
{
public:
    explicit DigitFilter(InputField* field) : QValidator(field), _field(field) {}

    State validate(QString& text, int& caret) const override
    {
        if (_field->DigitsOnly()) {
            const auto isOther = [](QChar letter) { return letter < '0' || letter > '9'; };
            // Counted before the removal, while the caret still refers to the old text: "1a2b"
            // with the caret at 3 becomes "12" with the caret at 2.
            caret -= int(std::ranges::count_if(text.left(caret), isOther));
            text.removeIf(isOther);
        }
        return Acceptable;
    }

private:
    const InputField* _field;
};

} // namespace

InputField::InputField(QQuickItem* parent) : Control(parent), _input(new QQuickTextInput(this))
{
    _input->setZ(1);
    _input->setClip(true);
    _input->setAcceptedMouseButtons(Qt::NoButton); // A drag over the field scrolls; taps come through OnRelease().
    _input->setActiveFocusOnTab(true);
    _input->setValidator(new DigitFilter(this));
    _input->installEventFilter(this);
    connect(_input, &QQuickTextInput::textChanged, this, &InputField::FollowText);
    // Not the active focus, which a layer that is switched off for a moment takes away.
    connect(_input, &QQuickItem::focusChanged, this, &InputField::FollowFocus);
}

InputField::~InputField()
{
    // The input is a child, deleted by the base class after the members here are gone. Its last
    // signals and events must no longer reach them.
    _input->disconnect(this);
    _input->removeEventFilter(this);
}

QString InputField::Text() const
{
    return _input->text();
}

void InputField::SetText(const QString& text)
{
    const QString before = Text();
    SetTextWithoutNotify(text);
    // Compared with what the input made of the text, so a text cut to the same content as before
    // raises nothing.
    if (Text() != before)
        Changed.Raise(Text());
}

void InputField::SetTextWithoutNotify(const QString& text)
{
    // Detached while the text is set, so that FollowText doesn't raise Changed. The known text is
    // then brought up to date, or the next comparison would be with an old one.
    disconnect(_input, &QQuickTextInput::textChanged, this, &InputField::FollowText);
    _input->setText(text);
    connect(_input, &QQuickTextInput::textChanged, this, &InputField::FollowText);
    _knownText = Text();
    emit textChanged();
}

void InputField::SetPlaceholder(const QString& text)
{
    _placeholderKey.Drop();
    ShowPlaceholder(text);
}

void InputField::SetPlaceholderKey(const QString& key)
{
    _placeholderKey.Follow(this, key, [this](const QString& text) { ShowPlaceholder(text); });
}

void InputField::SetCaretPosition(int position)
{
    _input->setCursorPosition(position);
}

void InputField::BeginEditing()
{
    if (Interactable() && isVisible())
        _input->forceActiveFocus();
}

void InputField::EndEditing()
{
    _input->setFocus(false);
}

void InputField::OnRelease(bool completed)
{
    if (!completed)
        return;
    const QPointF point = mapToItem(_input, ToLocal(FingerPoint()));
    // The tap that begins editing puts the caret at the end; later taps put it under the finger.
    // This has to be asked before BeginEditing() changes the answer.
    SetCaretPosition(IsEditing() ? _input->inputMethodQuery(Qt::ImCursorPosition, point).toInt() : int(Text().size()));
    BeginEditing();
}

void InputField::OnInteractableChanged()
{
    Control::OnInteractableChanged();
    _input->setEnabled(Interactable());
    EndEditing();
}

void InputField::componentComplete()
{
    Control::componentComplete();
    Configure();
}

void InputField::geometryChange(const QRectF& now, const QRectF& before)
{
    Control::geometryChange(now, before);
    Arrange();
}

void InputField::itemChange(ItemChange change, const ItemChangeData& data)
{
    Control::itemChange(change, data);
    // Giving up the focus here leads to FollowFocus, where the field is no longer visible, so
    // editingChanged is emitted without EditEnded.
    if (change == ItemVisibleHasChanged && !data.boolValue)
        EndEditing();
}

bool InputField::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return !_pasteAllowed && key->matches(QKeySequence::Paste);
    // Taken before editing ends, since a handler of EditEnded may change the text; Submitted
    // carries what stood there when the key was pressed.
    const QString text = Text();
    EndEditing();
    Submitted.Raise(text);
    return true;
}

void InputField::Configure()
{
    // Changes made while the component is still being created are left to componentComplete(),
    // which applies them together.
    if (!isComponentComplete())
        return;
    QFont font = _font;
    font.setHintingPreference(QFont::PreferNoHinting);
    _input->setFont(font);
    _input->setColor(_color);
    _input->setSelectionColor(_selectionColor);
    _input->setCursorDelegate(_caret);
    _input->setHAlign(QQuickTextInput::HAlignment(_horizontalAlignment));
    _input->setVAlign(_multiline ? QQuickTextInput::AlignTop : QQuickTextInput::AlignVCenter);
    _input->setWrapMode(_multiline ? QQuickTextInput::Wrap : QQuickTextInput::NoWrap);
    _input->setEchoMode(_password ? QQuickTextInput::Password : QQuickTextInput::Normal);
    _input->setInputMethodHints(_digitsOnly ? Qt::ImhDigitsOnly : Qt::ImhNone);
    _input->setMaxLength(_maxLength > 0 ? _maxLength : UnlimitedLength);
}

void InputField::Arrange()
{
    // A field of 400 by 100 with paddings of 20 left, 30 right and 10 vertically gives an input of
    // 350 by 80 at (20, 10).
    const QRectF area = boundingRect().adjusted(_leftPadding, _verticalPadding, -_rightPadding, -_verticalPadding);
    _input->setPosition(area.topLeft());
    _input->setSize(area.size());
}

void InputField::ShowPlaceholder(const QString& text)
{
    _placeholder = text;
    Describe(QAccessible::EditableText, text);
    emit placeholderChanged();
}

void InputField::FollowFocus(bool focused)
{
    if (focused == IsEditing())
        return;
    // The subscription is switched before anything is announced, so handlers already see the new
    // state in IsEditing().
    _outsidePress.Cancel();
    if (focused) {
        _outsidePress = Stage::Instance()->Pressed.Subscribe(this, [this](QPointF point) {
            if (!contains(ToLocal(point)))
                EndEditing();
        });
    }
    emit editingChanged();
    if (focused)
        EditBegan.Raise();
    else if (isVisible())
        EditEnded.Raise(Text());
}

void InputField::FollowText()
{
    // The known text is replaced even as it is compared, so a handler that sets the text again
    // starts from the current one.
    if (std::exchange(_knownText, Text()) == Text())
        return;
    emit textChanged();
    Changed.Raise(Text());
}

} // namespace kestrova
