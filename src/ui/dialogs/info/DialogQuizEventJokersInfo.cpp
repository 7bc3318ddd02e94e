/*
 * Shows the three jokers and reports the one picked through an event, then closes; the no button
 * closes without a report.
 */
#include "ui/dialogs/info/DialogQuizEventJokersInfo.h"

#include "foundation/pictures/RemotePicture.h"
#include "platform/BuildSettings.h"

namespace kestrova {

void DialogQuizEventJokersInfo::SetListSpritesJoker(const QList<QImage>& pictures)
{
    // Checked before the loop, so that too few pictures leave every image as it was. Surplus
    // pictures are ignored.
    if (pictures.size() < jokerImages.size())
        throw Error("{0} joker pictures are too few", pictures.size());
    for (qsizetype index = 0; index < jokerImages.size(); ++index)
        jokerImages[index]->SetImage(pictures[index]);
}

void DialogQuizEventJokersInfo::Initialize()
{
    SetTitle(TextOr({}, "TXT_DIALOG_JOKERS_TITLE"));
    DialogYesNo::Initialize();
    // Not awaited, so a slow download does not hold up Initialize.
    ShowRemotePicture(imgIcon, BuildSettings::Instance()->contentBaseUrl + "EventImages/Quiz.png?v=1", Days(30));
}

void DialogQuizEventJokersInfo::Registration()
{
    DialogYesNo::Registration();
    BtnNoClicked.Subscribe(this, &DialogQuizEventJokersInfo::DeActivate);
    Offer(btnDouble, QuizJokerType::Double);
    Offer(btnLibero, QuizJokerType::Libero);
    Offer(btnThrowIn, QuizJokerType::ThrowIn);
}

void DialogQuizEventJokersInfo::Offer(Button* button, QuizJokerType joker)
{
    button->Clicked.Subscribe(this, [this, joker] {
        // The event is static, so its subscribers hear of a pick from whichever instance raised
        // it.
        JokersClicked.Raise(joker, true);
        DeActivate();
    });
}

} // namespace kestrova
