/*
 * Folds and unfolds task descriptions and works out whether each task is done. A tap does not open
 * a button directly: it goes to ToggleManager, whose ToggleChanged event reaches every button, and
 * those with the same toggleId open or fold in answer. CheckCondition runs at the start, after
 * opening and once a fold has finished; it asks Holds, which reads the user's cache, the arena or
 * the account, and sets the look from the answer.
 */
#include "screens/partner_card/tasks/PanelPartnerCardButtonBase.h"

#include "core/Async.h"
#include "core/Error.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/storage/CacheService.h"
#include "screens/popups/offers/DialogSecondSquadLegend.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/LegendStatus.h"
#include "user/state/ServerSwitches.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

constexpr Seconds UnfoldTime{0.5};
constexpr Seconds OpenFadeTime{0.3};
constexpr Seconds CloseFadeTime{0.5};

QString UserKey()
{
    // Cache entries are kept under the user's id, so that users of one device do not share their
    // finished tasks.
    return UserIdentity::Instance()->UserId().ToString();
}

Task<bool> CacheFlag(QString key)
{
    co_return co_await CacheService::GetFromCacheAsync<qint64>(UserKey(), key) == 1;
}

} // namespace

void ToggleManager::ActivateToggle(PanelPartnerCardButtonBase* toggle)
{
    if (toggle == _activeToggle)
        return;
    // Raised before _activeToggle changes, so a handler that asks ActiveToggle() still gets the
    // former button.
    ToggleChanged.Raise(toggle, toggle->Id());
    _activeToggle = toggle;
}

void ToggleManager::DeactivateToggle(int id)
{
    if (!_activeToggle)
        return;
    ToggleChanged.Raise(nullptr, id);
    _activeToggle = nullptr;
}

void PanelPartnerCardDescriptionTab::Init(std::function<void()> onClick)
{
    _onClick = std::move(onClick);
    SetActive(false);
}

void PanelPartnerCardDescriptionTab::Registration()
{
    MyUI::Registration();
    tapArea->Clicked.Subscribe(this, [this] {
        if (_onClick)
            _onClick();
    });
}

void PanelPartnerCardButtonBase::Initialize()
{
    MyUI::Initialize();
    CheckCondition();
}

void PanelPartnerCardButtonBase::Registration()
{
    MyUI::Registration();
    ToggleManager::ToggleChanged.Subscribe(this, &PanelPartnerCardButtonBase::OnToggleChanged);
    button->Clicked.Subscribe(this, &PanelPartnerCardButtonBase::OnButtonClicked);
    if (descriptionTab) {
        // A tap on the open description takes the same way through ToggleManager as a tap on the
        // button.
        descriptionTab->Init([this] { Close(); });
        descriptionTab->setOpacity(0);
    }
}

void PanelPartnerCardButtonBase::OnButtonClicked()
{
    if (_isOpened)
        Close();
    else
        Open();
}

void PanelPartnerCardButtonBase::OnToggleChanged(PanelPartnerCardButtonBase* active, int id)
{
    if (id != Id())
        return;
    // Of the buttons with this id only the activated one opens. The others take the second branch,
    // and so do all of them when active is null.
    if (active == this && !_isOpened)
        OpenDescriptionTab();
    else
        CloseDescriptionTab();
}

void PanelPartnerCardButtonBase::PlayOpenness(double openness, double tabOpacity, Seconds fade)
{
    // Stops a movement still under way, so that a quick second tap does not leave two tweens
    // pulling at openness. Both callers make sure that there is a descriptionTab to fade.
    _tw.Kill();
    _tw = Tween::Sequence(this)
              .Append(Tween::Fade(descriptionTab, tabOpacity, fade))
              .Join(Tween::To(this, "openness", openness, UnfoldTime).SetEase(QEasingCurve::OutBack));
}

Task<> PanelPartnerCardButtonBase::OpenDescriptionTab()
{
    // A button without a description never counts as opened, but still stores its key and is
    // judged again below.
    if (descriptionTab) {
        objArrow->setRotation(180);
        _isOpened = true;
        descriptionTab->SetActive(true);
        PlayOpenness(1, 1, OpenFadeTime);
    }
    // The write is awaited before CheckCondition reads the cache. With conditionId 1 and the key
    // "PartnerFuelButton", opening the description is itself what completes the task.
    if (!selectedCacheKey.isEmpty())
        co_await CacheService::AddToCacheAsync(UserKey(), selectedCacheKey, qint64(1));
    co_await CheckCondition();
}

void PanelPartnerCardButtonBase::CloseDescriptionTab()
{
    if (!descriptionTab)
        return;
    objArrow->setRotation(0);
    _isOpened = false;
    PlayOpenness(0, 0, CloseFadeTime);
    // Set after PlayOpenness, which replaces _tw. The button may be destroyed before the fold
    // ends, hence the QPointer.
    _tw.OnComplete([self = QPointer(this)] {
        if (self)
            self->CheckCondition();
    });
}

Task<bool> PanelPartnerCardButtonBase::Holds()
{
    switch (conditionId) {
    case 0:
        co_return co_await CacheFlag(PartnerMobileKey);
    case 1:
        co_return co_await CacheFlag(PartnerFuelKey);
    case 2: {
        if (!ServerSwitches::Instance()->IsArenaActive()) {
            // With the arena switched off the task reports itself as done, and this flag makes
            // CheckCondition hide it instead of showing it as completed.
            isObjectClosedOnComplete = true;
            co_return true;
        }
        const auto& arenas = EnvironmentVariable::Instance()->ArenaList();
        co_return Require(arenas.empty() ? nullptr : &arenas.front(), "the season's first arena").IsPlayerJoined;
    }
    case 3: {
        // Done once a plate is linked. With the campaign off, a player without a plate has done nothing, and a plate
        // would bring no Legend: the task has nothing to offer and leaves, as the arena's does without arenas.
        const bool linked = !Text(UserProfile::Instance()->AccountDetails().ViRivoPlateNo()).isEmpty();
        if (!linked && !LegendStatus::Instance()->IsGiveLegendPlateActive()) {
            isObjectClosedOnComplete = true;
            co_return true;
        }
        co_return linked;
    }
    default:
        // The error ends in the warning of CheckCondition, so a wrong id in a template leaves that
        // button's look unchanged.
        throw Error("A partner card task has no condition {0}", conditionId);
    }
}

Task<> PanelPartnerCardButtonBase::CheckCondition()
{
    // A task that cannot be judged, such as the arena's without the season's arenas, keeps the look that its template
    // gave it.
    const Task<bool> judged = Holds();
    if (!co_await SucceedsElseWarns(judged, "A partner card task cannot be judged"))
        co_return;
    const bool holds = judged.Result();
    // Being done normally changes only the look; the button leaves the screen only where
    // isObjectClosedOnComplete is set, by the template or by Holds.
    if (holds && isObjectClosedOnComplete)
        SetActive(false);
    SetDone(holds);
}

void PanelPartnerCardButtonLegend::OnButtonClicked()
{
    PanelPartnerCardButtonBase::OnButtonClicked();
    // The offer comes with every tap, also with the one that folds the description again.
    if (auto* dialog = PanelService::CreateDialog<DialogSecondSquadLegend>(DialogOkayType::Default)) {
        dialog->SetAutoClose(true);
        dialog->ActivateCampaignMode();
    }
}

} // namespace kestrova
