#include "core/Async.h"
#include "core/Log.h"
#include "game/sequences/SequenceItems.h"
#include "game/squad/JokerService.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/overlay/TutorialMask.h"
#include "screens/pitch/PanelFormation.h"
#include "screens/pitch/popup/DialogPlayerDetails.h"
#include "screens/rewards/ProtectionRewardDialog.h"
#include "screens/squad/PanelCreateTeam.h"
#include "screens/tutorial_gifts/GiftSteps.h"
#include "ui/dialogs/DialogOkay.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/navigation/PanelService.h"

// The steps of the protection card's gift, in the order in which they run.
namespace kestrova {

namespace {

using namespace TutorialConstants;

/// The gift's dialog: the one that is open, or a new one. Its OK button closes it.
class ProtectionRewardDialogTutorialSequenceItem : public SequenceItem
{
    Task<> ExecuteAsync(CancellationToken token) override
    {
        co_await GiftSteps::TapGiftDialog(
            GiftSteps::FindOrCreateDialog<ProtectionRewardDialog>(), [] {}, token);
    }
};

/// Leads the user to a footballer of the pitch. Only filled cards take taps meanwhile; the pitch takes them all
/// again afterwards.
class TriggerChoiceAnyPlayerSequenceItem : public SequenceItem
{
    Task<> ExecuteAsync(CancellationToken token) override
    {
        co_await GiftSteps::WaitFor(
            [] {
                return PanelCreateTeam::Instance() && PanelCreateTeam::Instance()->FormationPanel().CurrentSquadData();
            },
            token);
        CloseOkayDialog();
        const QPointer<PanelFormation> pitch = &PanelCreateTeam::Instance()->FormationPanel();
        const QList<ViewPlayer*> filled = FilledCards(*pitch);
        // Without a footballer there is nobody to protect: the gift comes again in another session.
        if (filled.isEmpty())
            throw Error("There is no footballer on the pitch to give the protection card to");
        for (ViewPlayer* card : pitch->CurrentSquadViews())
            if (!card->CurrentData())
                card->SetClickable(false);
        try {
            co_await Choose(pitch, token);
        } catch (...) {
            RestoreTaps(pitch);
            throw;
        }
        RestoreTaps(pitch);
    }

    static QList<ViewPlayer*> FilledCards(const PanelFormation& pitch)
    {
        QList<ViewPlayer*> filled;
        for (ViewPlayer* card : pitch.CurrentSquadViews())
            if (card->CurrentData())
                filled.append(card);
        return filled;
    }

    static void CloseOkayDialog()
    {
        if (DialogCanvas* canvas = DialogCanvas::Instance())
            if (DialogOkay* dialog = canvas->GetDialog<DialogOkay>())
                dialog->DeActivate();
    }

    static Task<> Choose(QPointer<PanelFormation> pitch, CancellationToken token)
    {
        try {
            const QPointer<TutorialMask> mask =
                co_await GiftSteps::Show({TUTORIAL_PANEL_CREATE_TEAM_FORMATION, {pitch}}, token);
            if (!pitch)
                throw Error("The squad screen went before a footballer was chosen");
            if (ViewCoach* coach = pitch->CoachView())
                coach->SetInteractable(false);
            const CompletionSource<> chosen;
            const Subscription selection =
                ViewPlayer::PlayerSelected.Subscribe(pitch.data(), [chosen](const ViewPlayer* card) {
                    if (card && card->CurrentData())
                        chosen.SetResult();
                });
            try {
                co_await GiftSteps::WhileShown(mask, chosen.GetTask(), token);
            } catch (...) {
                selection.Cancel();
                throw;
            }
            selection.Cancel();
        } catch (const OperationCanceled&) {
            GiftSteps::EndUnlessCancelled(token);
        }
    }

    static void RestoreTaps(const QPointer<PanelFormation>& pitch)
    {
        if (pitch)
            pitch->RestoreCardTaps();
    }
};

/// Points at the protection button of the footballer's popup.
class TriggerGiveProtectionToPlayerSequenceItem : public SequenceItem
{
    Task<> ExecuteAsync(CancellationToken token) override
    {
        const JokerService& jokers = *JokerService::Instance();
        if (!jokers.IsReady() || !jokers.HasJoker(JokerRewardTypes::ProtectionCard))
            throw Error("Player does not have protection card");
        co_await GiftSteps::WaitFor([] { return DialogPlayerDetails::Instance() != nullptr; }, token);
        const QPointer<DialogPlayerDetails> popup = DialogPlayerDetails::Instance();
        QQuickItem* button = popup->ProtectionButtonObject();
        if (!button)
            throw Error("Protection button object is null");
        co_await GiftSteps::ShowAndPress(TUTORIAL_PROTECT_PLAYER, button, popup, &DialogPlayerDetails::ProtectionAction,
                                         token);
    }
};

/// Points at the protection card's icon on the pitch, where there is one.
class TriggerProtectionIcon : public SequenceItem
{
    /// How long the pitch has to show the icon.
    static constexpr Seconds IconWait{3};

    static bool IconShown()
    {
        const QQuickItem* icon = ViewPlayer::protectionCardSelectIcon();
        return icon && icon->isVisible();
    }

    Task<> ExecuteAsync(CancellationToken token) override
    {
        // The pitch publishes the icon once it has drawn the protected card; a pitch that never does skips the step.
        const auto gaveUp = std::make_shared<bool>(false);
        const Task<> appeared = GiftSteps::WaitFor([gaveUp] { return *gaveUp || IconShown(); }, token);
        co_await WhenAny(appeared, Delay(IconWait, token));
        *gaveUp = true;
        co_await appeared;
        QQuickItem* icon = ViewPlayer::protectionCardSelectIcon();
        if (!IconShown()) {
            Log::Info("[ProtectionGift] The pitch shows no protection icon; its step is left out.");
            co_return;
        }
        // The popup would cover the icon.
        if (DialogPlayerDetails* popup = DialogPlayerDetails::Instance())
            popup->DeActivate();
        co_await GiftSteps::ShowAndAwaitTap(
            {TUTORIAL_PROTECTION_ICON, {icon}, false}, [] {}, token);
    }
};

/// The closing word, which any press takes away.
class TriggerProtectionEndDialog : public SequenceItem
{
    Task<> ExecuteAsync(CancellationToken token) override
    {
        co_await GiftSteps::ShowAndAwaitTap(
            {TUTORIAL_PROTECTION_END, {}, false}, [] {}, token);
    }
};

} // namespace

Sequence::Items GiftSteps::ProtectionGift()
{
    return {std::make_shared<ProtectionRewardDialogTutorialSequenceItem>(),
            std::make_shared<OpenPanelSequenceItem>(PanelTypes::CreateTeam),
            std::make_shared<TriggerChoiceAnyPlayerSequenceItem>(),
            std::make_shared<TriggerGiveProtectionToPlayerSequenceItem>(),
            std::make_shared<TriggerProtectionIcon>(),
            std::make_shared<TriggerProtectionEndDialog>()};
}

} // namespace kestrova
