#pragma once

#include "engine/controls/Picture.h"
#include "protocol/Enumerations.h"
#include "ui/dialogs/DialogYesNo.h"

namespace kestrova {

/// Lets the player pick one of the quiz's three jokers.
class DialogQuizEventJokersInfo : public DialogYesNo
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgIcon)
    FIELD_LIST(Picture, jokerImages)
    FIELD(Button, btnDouble)
    FIELD(Button, btnLibero)
    FIELD(Button, btnThrowIn)

public:
    static inline Event<QuizJokerType, bool> JokersClicked;

    // False greys the joker out; true changes nothing.
    void SetIsDoubleStatus(bool available) { GreyOutUnless(available, btnDouble); }
    void SetIsLiberoStatus(bool available) { GreyOutUnless(available, btnLibero); }
    void SetIsThrowInStatus(bool available) { GreyOutUnless(available, btnThrowIn); }
    /// Fails if there are fewer pictures than jokers.
    void SetListSpritesJoker(const QList<QImage>& pictures);

protected:
    void Initialize() override;
    void Registration() override;

private:
    static void GreyOutUnless(bool available, Button* joker)
    {
        joker->SetInteractable(available && joker->Interactable());
    }
    void Offer(Button* button, QuizJokerType joker);
};

} // namespace kestrova
