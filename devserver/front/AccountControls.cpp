#include "devserver/front/AccountControls.h"

#include "devserver/accounts/Credentials.h"
#include "devserver/front/ServerCore.h"
#include "devserver/handlers/Pushes.h"

namespace kestrova::devserver {

Player AccountControls::DemoPlayer()
{
    return Core().PlayerOf(Core().AccountOf(Core().demoId));
}

Player AccountControls::NewPlayer()
{
    Account& account = Core().world.accounts.Create(RegistrationTypes::Guest);
    account.tutorialsKept = false;
    return Core().PlayerOf(account);
}

void AccountControls::SetTutorials(const Guid& userId, const std::set<QString>& finished)
{
    Account& account = Core().AccountOf(userId);
    account.tutorialsKept = true;
    account.tutorials = finished;
    Core().world.accounts.Save();
}

Player AccountControls::NewTutorialPlayer(TutorialPoint point)
{
    const Player player = NewPlayer();
    PlaceInTutorial(player.id, point);
    return player;
}

void AccountControls::PlaceInTutorial(const Guid& userId, TutorialPoint point)
{
    PlaceInMainTutorial(Core().world, Core().AccountOf(userId), point);
    Core().world.accounts.Save();
}

Player AccountControls::NewEmailPlayer(const QString& email, const QString& password, bool confirmed)
{
    AccountStore& accounts = Core().world.accounts;
    if (!LooksLikeEmail(email) || accounts.WithEmail(email))
        throw std::runtime_error("the e-mail address is malformed or taken");
    Account& account = accounts.Create(RegistrationTypes::EmailPassword);
    account.email = email;
    account.passwordHash = HashPassword(password);
    account.emailVerified = confirmed;
    // Like every test's player, one who has been through every tutorial.
    account.tutorialsKept = false;
    return Core().PlayerOf(account);
}

void AccountControls::ConfirmEmail(const QString& email)
{
    if (Account* account = Core().world.accounts.WithEmail(email))
        account->emailVerified = true;
    Core().world.accounts.Save();
}

QString AccountControls::LastCode() const
{
    return Core().world.codes.Last();
}

void AccountControls::SignIn(const Guid& userId)
{
    for (const Caller& caller : Core().Callers())
        OpenSession(caller, Core().AccountOf(userId));
    Core().world.accounts.Save();
}

} // namespace kestrova::devserver
