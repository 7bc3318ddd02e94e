#pragma once

#include "devserver/accounts/TutorialAccounts.h"
#include "devserver/front/Controls.h"
#include "protocol/Catalogue.h"

#include <set>

namespace kestrova::devserver {

// An account, with a session token that signs in to it.
struct Player
{
    Guid id;
    QString token;
};

// Accounts, their codes and their sessions.
class AccountControls : public Controls
{
public:
    // Has played most past weeks, holds two jokers and has no squad for the open week yet.
    Player DemoPlayer();
    // A guest who has been through every tutorial, as a player is whom a test meets on a screen.
    Player NewPlayer();
    // A player who signed up in the client and left the main tutorial at that point.
    Player NewTutorialPlayer(TutorialPoint point = TutorialPoint::Fresh);
    // Gives a new account every tutorial ahead, and puts it at that point of the main tutorial.
    void PlaceInTutorial(const Guid& userId, TutorialPoint point);
    // Says which tutorials the player has been through, by the names the client reports them with; the rest are
    // still to come.
    void SetTutorials(const Guid& userId, const std::set<QString>& finished);
    Player NewEmailPlayer(const QString& email, const QString& password, bool confirmed);
    void ConfirmEmail(const QString& email);
    QString LastCode() const;
    // Signs the open connections in without a request; they receive what follows an authentication.
    void SignIn(const Guid& userId);

protected:
    using Controls::Controls;
};

} // namespace kestrova::devserver
