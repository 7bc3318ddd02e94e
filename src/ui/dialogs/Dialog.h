#pragma once

#include "ui/panels/animation/AnimationBase.h"
#include "ui/panels/base/MyUI.h"

#include <QQmlParserStatus>

namespace kestrova {

class Dialog;

/// Declared in a dialog's frame, it hands the frame's parts to the dialog that the frame lies in, as the template is
/// created. Its fields are required, so a frame that lacks one fails at load, by name.
class DialogPart : public QObject, public QQmlParserStatus
{
    Q_OBJECT

protected:
    /// Gives the parts to `dialog`. Fails if it is not of the kind that takes them.
    virtual void HandTo(Dialog& dialog) = 0;

    /// `dialog` as a `T`, or fails.
    template <class T>
    T& As(Dialog& dialog) const;

private:
    void classBegin() override {}
    void componentComplete() override;
};

/// The appear and disappear steps of a DialogFrame, which its dialog plays.
class FrameMotion : public DialogPart
{
    Q_OBJECT
    QML_ELEMENT
    FIELD_LIST(AnimationBase, appear)
    FIELD_LIST(AnimationBase, disappear)

protected:
    void HandTo(Dialog& dialog) override;
};

/// The base of every popup. It fills its canvas; a DialogFrame in its template gives it the backdrop, the card and the
/// two animations. Closing it plays the disappear animations and then destroys it.
class Dialog : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD_LIST(AnimationBase, preAppearAnimations)
    FIELD_LIST(AnimationBase, preDisappearAnimations)

public:
    /// The mood of a dialog, which colours its icon.
    enum Tone
    {
        Info,
        Success,
        Warning,
        Danger,
        Reward
    };
    Q_ENUM(Tone)

    /// Every living dialog, oldest first.
    static QList<QPointer<Dialog>> ActiveDialogs() { return _activeDialogs; }
    /// Destroys them all, without their animations.
    static void DestroyAll();
    /// Whether the variant lies above the curtain and the loading overlay. A class with such variants hides this.
    static bool IsAlert(int /*variant*/) { return false; }

    /// Whether the dialog closes by itself after a button's event. It is off at first.
    bool AutoClose() const { return _autoClose; }
    void SetAutoClose(bool autoClose) { _autoClose = autoClose; }

    /// From now on the dialog takes no more taps. Closing it again does nothing.
    void DeActivate() override;
    bool IsClosing() const { return _closing; }
    /// Completes when the dialog is hidden or gone.
    Task<> Closed() { return NextRaise(this, DeActivated); }

    /// Plays the appear animations from their start, as showing the dialog does.
    void PlayAppearSequence();

protected:
    void componentComplete() override;
    void Initialize() override;
    void Registration() override;
    void OnShown() override;
    void OnDestroy() override;

    /// Whether the creation of a home screen closes this dialog.
    virtual bool ClosesWithNewHome() const { return true; }
    void CloseIfAutomatic();

private:
    Task<> Disappear();

    friend class FrameMotion;

    static inline QList<QPointer<Dialog>> _activeDialogs;
    Tween _preAppearSequence;
    bool _autoClose = false;
    bool _closing = false;
};

template <class T>
T& DialogPart::As(Dialog& dialog) const
{
    if (auto* typed = qobject_cast<T*>(&dialog))
        return *typed;
    throw Error("A {0} lies in a {1}, which is no {2}", metaObject()->className(), dialog.metaObject()->className(),
                T::staticMetaObject.className());
}

} // namespace kestrova
