#pragma once

#include "devserver/accounts/Account.h"

#include <optional>

namespace kestrova::devserver {

struct World;

// Where a player who left the main tutorial half-way comes back to it.
enum class TutorialPoint
{
    Fresh,     // nothing done yet
    Saved,     // the first squad saved, the team still to be named
    Named,     // saved and named, the crest still to be chosen
    Crest,     // saved, named and with a crest, the stadium still to be chosen
    LooksOnly, // a crest and a stadium, but no squad saved
    NameOnly,  // named, but no squad saved
    Stadium,   // saved and named, with a stadium but no crest
    Tour,      // saved, named, with a crest and a stadium: only the tour of Home is left
    CrestOnly, // a crest, but no squad saved and no name
};

// The extra budget that the welcome of a new player promises.
inline constexpr std::int64_t NewUserGift = 5'000'000;

std::optional<TutorialPoint> TutorialPointNamed(const QString& name);
QString NameOf(TutorialPoint point);

// A player who has just signed up in the client: every tutorial ahead, and the welcome's extra budget.
void BeginTutorials(World& world, Account& account);
// A player who has just signed up in the client: with tutorials on, BeginTutorials(); else every tutorial is done.
void WelcomeNewPlayer(World& world, Account& account);
// Puts a new player at that point of the main tutorial.
void PlaceInMainTutorial(World& world, Account& account, TutorialPoint point);
// Makes, once, a confirmed e-mail account at each point, signed in with the demo account's password.
void SeedTutorialAccounts(World& world);
QString TutorialAccountEmail(TutorialPoint point);

} // namespace kestrova::devserver
