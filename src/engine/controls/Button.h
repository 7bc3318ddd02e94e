#pragma once

#include "engine/controls/Control.h"
#include "engine/controls/KeyedText.h"

namespace kestrova {

/// Something to tap. It draws nothing itself: its children are its look.
class Button : public Control
{
    Q_OBJECT
    QML_ELEMENT
    /// The caption, which is also the accessible name.
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString textKey READ TextKey WRITE SetTextKey NOTIFY textChanged)
    /// For looks that show a choice, such as chips and tabs.
    STATE(bool, selected, Selected, false)
    /// The name of the icon, for looks that have one.
    STATE(QString, icon, Icon, {})

public:
    using Control::Control;

    QString Text() const { return _text; }
    void SetText(const QString& text);
    QString TextKey() const { return _key.Key(); }
    void SetTextKey(const QString& key);

    /// Does what a tap does, if the button is interactable.
    void Click();

    Event<> Clicked;

signals:
    void textChanged();
    /// For what only concerns the look.
    void clicked();

protected:
    virtual void OnClick() {}
    void OnMove(QPointF point) override;
    void OnRelease(bool completed) override;

private:
    void Show(const QString& text);

    QString _text;
    KeyedText _key;
};

} // namespace kestrova
