/*
 * Moves the standings between the visitor's and the member's view. SetMember() gives the first
 * view from the opening data, then the answer to Subscribe() overrules it. Joining runs from
 * OnJoinClicked(), through a password prompt if the league has one, to Join() and OnJoined(),
 * which subscribes again if the user was not yet subscribed. Whether _passwordPrompt still points
 * to a prompt decides how a failed join offers another try.
 */
#include "screens/leagues/detail/LeagueMembership.h"

#include "analytics/EventsConstants.h"
#include "foundation/language/Language.h"
#include "net/ServerFetchHelper.h"
#include "screens/leagues/detail/PanelLeagueDetail.h"
#include "screens/leagues/join/JoinErrors.h"
#include "session/notifications/NotificationHelper.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

void LeagueMembership::SetMember(bool isMember)
{
    _isMember = isMember;
    _standings.IsUserInThisLeagueChanged.Raise(isMember);
    _standings.bottomInfoPanel->setVisible(isMember);
    _standings.emptObj->setVisible(!isMember);
    if (!isMember)
        _standings.joinLeagueInnerPanel->setVisible(true);
}

void LeagueMembership::Forget()
{
    // Only the flag and the event change here, unlike in SetMember(): no panel is shown or hidden
    // while the goodbye dialog stands.
    _isMember = false;
    _standings.IsUserInThisLeagueChanged.Raise(false);
}

// The live subscription

Task<> LeagueMembership::Subscribe(SendOptions options)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::SubscribeToUserLeagueEvents>(
        {.LeagueId = _standings.Id(), .IsSubscribeAction = true}, options);
    OnSubscribed(answer.data, answer.error);
}

void LeagueMembership::Unsubscribe()
{
    ServerManager::Instance()->Send<Opcodes::SubscribeToUserLeagueEvents>(
        {.LeagueId = _standings.Id(), .IsSubscribeAction = false}, {.showLoading = false, .force = true});
}

void LeagueMembership::OnSubscribed(bool subscribed, ErrorByte error)
{
    // A failed subscription tells nothing about membership, so the view set last stays.
    if (error)
        return;
    // The server's word, not the opener's, decides whether the user is a member.
    _isSubscribed = subscribed;
    SetMember(subscribed);
    _standings._scroller->Refresh();
}

// Joining

void LeagueMembership::OnJoinClicked()
{
    // The bar goes away while the attempt runs; ShowJoinBar() or a failed OnJoined() brings it
    // back.
    _standings.joinLeagueInnerPanel->setVisible(false);
    if (!_standings._data.hasPassword) {
        Join(QString());
        return;
    }
    auto* prompt = PanelService::CreatePanel<InnerPanelPasswordJoinLeague>(&_standings);
    if (_passwordPrompt)
        _passwordPrompt->Destroy();
    // A QPointer turns null by itself once the prompt is deleted, so OnJoined() can test it even
    // after the user has closed the prompt.
    _passwordPrompt = &Require(prompt, "The password prompt");
    prompt->PasswordEntered.Subscribe(this, &LeagueMembership::Join);
    prompt->BtnCloseClicked.Subscribe(this, &LeagueMembership::ShowJoinBar);
}

void LeagueMembership::ShowJoinBar()
{
    // A member has no use for the join bar.
    if (_isMember)
        return;
    _standings.emptObj->setVisible(true);
    _standings.joinLeagueInnerPanel->setVisible(true);
}

Task<> LeagueMembership::Join(QString password)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::JoinLeague>(
        {.LeagueId = _standings.Id(), .LeaguePassword = password});
    OnJoined(answer.data, answer.error);
}

void LeagueMembership::OnJoined(const std::optional<DataReceiveJoinLeague>& answer, ErrorByte error)
{
    if (error) {
        // An open prompt stays, with its text cleared, for another password; without a prompt the
        // join bar returns.
        if (_passwordPrompt)
            _passwordPrompt->ClearText();
        else
            _standings.joinLeagueInnerPanel->setVisible(true); // for another try
        Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_ERROR_TITLE"), JoinErrorText(*error));
    } else if (!answer || answer->isJoined) {
        // An answer with no data and no error counts as joined, like isJoined set to true.
        if (_standings._mySponsoredLeague)
            NotificationHelper::TryDialogPromptNotificationPermission(
                [] { return NotificationHelper::ForcePromptPermission(EventsConstants::NOTIFICATION_LEAGUE_ALLOW); });
        if (_passwordPrompt)
            _passwordPrompt->Destroy();
    } else {
        // A join that the server would not make is said, and leaves the way to another try.
        if (!_passwordPrompt)
            _standings.joinLeagueInnerPanel->setVisible(true);
        Dialogs::ShowRefusal();
    }
    // The renewed subscription's answer makes this the member's view.
    if (!_isSubscribed)
        Subscribe({.force = true});
}

} // namespace kestrova
