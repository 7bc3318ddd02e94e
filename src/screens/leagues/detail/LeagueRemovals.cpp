/*
 * Takes members out of the standings in three ways. The owner's ticks go from the selection
 * through RemoveTicked() and Remove() to OnRemoved(), and the list is rebuilt after the dialog's
 * OK. Leaving, and an announcement that names the user, both end in Goodbye(), which clears the
 * membership at once but closes the screen only on OK. An announcement about others just reloads
 * the first page.
 */
#include "screens/leagues/detail/LeagueRemovals.h"

#include "core/Async.h"
#include "foundation/language/Language.h"
#include "foundation/sound/SFXManager.h"
#include "net/ServerFetchHelper.h"
#include "protocol/ErrorCodes.h"
#include "protocol/Refusals.h"
#include "screens/leagues/create/PanelCreateLeague.h"
#include "screens/leagues/detail/PanelLeagueDetail.h"
#include "ui/dialogs/Dialogs.h"
#include "user/state/LegendStatus.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

void LeagueRemovals::Listen()
{
    // The server sends it to the league's subscribers whenever its owner removes members.
    ServerManager::Instance()->RegisterHandler<Opcodes::UserKickedFromUserLeague>(this, &LeagueRemovals::OnAnnounced);
}

// The owner's removals

void LeagueRemovals::StartSelection()
{
    _selection.Open();
    _standings.btnRemovePlayerFromLeague->setVisible(true);
    _standings.btnCloseSelection->setVisible(true);
    _standings.layoutBtnUsersDelete->setVisible(true);
    _standings._scroller->Refresh();
}

void LeagueRemovals::CloseSelection()
{
    SFXManager::ButtonClickSoundAction();
    _selection.Close();
    _standings.btnRemovePlayerFromLeague->setVisible(false);
    _standings.btnCloseSelection->setVisible(false);
    _standings._scroller->Refresh();
}

void LeagueRemovals::SetSelected(const Guid& member, bool selected)
{
    _selection.SetTicked(member, selected, UserIdentity::Instance()->UserId());
}

void LeagueRemovals::RemoveTicked()
{
    SFXManager::ButtonClickSoundAction();
    // Only those ticked who are still listed.
    OptionalList<Guid> ids = _standings._datas.Listed(_selection.Ticked());
    // With A and B ticked and only B still listed, {B} is sent. If none is left, no request goes
    // out and the selection stays open.
    if (ids->empty())
        return;
    Remove(std::move(ids));
}

Task<> LeagueRemovals::Remove(OptionalList<Guid> ids)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::KickFromLeague>(
        {.LeagueId = _standings.Id(), .UserIds = std::move(ids)});
    OnRemoved(answer.data, answer.error);
}

void LeagueRemovals::OnRemoved(bool removed, ErrorByte error)
{
    // SaysNo() is asked before the error: a refusal gets its own dialog, and only past both checks
    // is the removal reported as done.
    if (SaysNo(removed, error)) {
        Dialogs::ShowRefusal();
        return;
    }
    if (error) {
        PanelCreateLeague::ShowLeagueRefusal(*error);
        return;
    }
    Dialogs::Show(DialogOkayType::Default, Language::GetValue("TXT_DIALOG_SUCCESSFUL_TITLE"),
                  Language::GetValue("TXT_PANEL_LEAGUE_DETAIL_KICK_MEMBER"))
        .BtnOkClicked.Subscribe(this, [this](DialogOkay*) { ReloadAfterRemoval(); });
}

Task<> LeagueRemovals::ReloadAfterRemoval()
{
    // Clear() also drops the ticks, through Forget(). Restarting the paging here makes GetData()
    // drop a page still on its way, so that its old rows do not refill the list during the wait.
    _standings.Clear();
    _standings._paging.Restart();
    co_await Delay(0.5s, _reloadWait.Renew());
    // Closed before the reload, so that the new rows come in with the selection already off.
    _selection.Close();
    _standings.ReloadFirstPage();
    _standings.btnRemovePlayerFromLeague->setVisible(false);
    _standings.btnCloseSelection->setVisible(false);
    _standings.layoutBtnUsersDelete->setVisible(false);
}

void LeagueRemovals::OnAnnounced(const OptionalList<Guid>& removed, ErrorByte error)
{
    const std::vector<Guid> ids = kestrova::Items(removed);
    if (error || ids.empty())
        return;
    // For user B, an announcement of {A, C} reloads the list, while {A, B} leads to the goodbye.
    // The reload drops any ticks as well, since it runs Clear().
    if (std::ranges::find(ids, UserIdentity::Instance()->UserId()) == ids.end()) {
        _standings.ReloadFirstPage();
        return;
    }
    Goodbye("TXT_DIALOG_PANEL_KICK_USER_LEAGUE_HEADER", "TXT_DIALOG_PANEL_KICK_USER_LEAGUE_DESCRIPTION");
}

// Leaving

Task<> LeagueRemovals::Leave()
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::LeaveLeague>(
        _standings.Id(), {.extraOpcodes = {Opcodes::UserLeagueChanged}});
    OnLeft(answer.data, answer.error);
}

void LeagueRemovals::OnLeft(const std::optional<bool>& left, ErrorByte error)
{
    if (SaysNo(left, error)) {
        Dialogs::ShowRefusal();
        return;
    }
    if (error) {
        if (LeagueErrorCodes(*error) == LeagueErrorCodes::ExclusiveLeagueExitError)
            Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                          Language::GetValue("TXT_PANEL_LEAGUE_DETAIL_PRIVATE_LEAGUE_LEAVE"))
                .SetAutoClose(true);
        else
            PanelCreateLeague::ShowLeagueRefusal(*error);
        return;
    }
    Goodbye("TXT_DIALOG_PANEL_LEAVE_USER_LEAGUE_HEADER", "TXT_DIALOG_PANEL_LEAVE_USER_LEAGUE_DESCRIPTION");
}

void LeagueRemovals::Goodbye(const char* titleKey, const char* textKey)
{
    Dialogs::Show(DialogOkayType::Default, Language::GetValue(titleKey), Language::GetValue(textKey))
        .BtnOkClicked.Subscribe(this, [this](DialogOkay*) { _standings.DeActivate(); });
    // The leagues list follows at once; the screen stays until the dialog's OK.
    ServerManager::Instance()->Send<Opcodes::GetJoinedLeagueList>(
        DataLeagueFilter{.IsLegend = LegendStatus::Instance()->LegendState() == LegendState::WorldClass, .Page = 1});
    // Without this, IsMember() would stay true behind the dialog and the info button would still
    // offer the member's sheet.
    _standings._membership.Forget();
}

} // namespace kestrova
