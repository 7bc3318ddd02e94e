/*
 * Puts accounts at chosen points of the main tutorial by giving them what a player would have by
 * then: a saved squad, a team name, a crest, a stadium. PlaceInMainTutorial first resets the
 * tutorials and then adds the pieces that the point calls for. SeedTutorialAccounts does this for
 * one account per point, and WelcomeNewPlayer only decides whether the tutorials lie ahead at all.
 */
#include "devserver/accounts/TutorialAccounts.h"

#include "devserver/Time.h"
#include "devserver/World.h"
#include "devserver/accounts/Credentials.h"
#include "devserver/rules/AutoFill.h"

#include <array>

namespace kestrova::devserver {

namespace {

// A name's place here is the number of its TutorialPoint, as the functions below cast between the
// two. A new point has to go in at the same place in both.
constexpr std::array PointNames{"fresh", "saved", "named", "crest", "looks", "name", "stadium", "tour", "crest-only"};

void SaveFirstSquad(World& world, Account& account)
{
    // The counter is raised for each fill, so accounts seeded one after another draw from
    // different random sequences under the same seed.
    Squad squad{.week = world.season.CurrentWeek(), .index = 0, .formation = 0};
    if (AutoFill(squad, world.season, account, Random{world.options.seed, ++world.autoFills}))
        throw std::runtime_error("the season has no squad to fill within the budget");
    account.Store(std::move(squad));
}

// A number ending in 4821 gives "Yarım Kalan 4821". Setting `renamed` makes TeamName return it
// unchanged in every language.
void Name(Account& account)
{
    account.teamName = QString("Yarım Kalan %1").arg(account.number.right(4));
    account.renamed = true;
}

void ChooseCrest(Account& account)
{
    // Place 0 in the server's offer counts as a choice, unlike the initial -1.
    account.looks.icon = 0;
    account.looks.background = 0;
}

} // namespace

std::optional<TutorialPoint> TutorialPointNamed(const QString& name)
{
    for (std::size_t place = 0; place < PointNames.size(); ++place)
        if (name.compare(QLatin1String(PointNames[place]), Qt::CaseInsensitive) == 0)
            return TutorialPoint(place);
    return std::nullopt;
}

QString NameOf(TutorialPoint point)
{
    return PointNames[static_cast<std::size_t>(point)];
}

// Clearing the set while `tutorialsKept` is true puts every tutorial ahead again. The gift is
// booked to the current week, so only that week's budget grows.
void BeginTutorials(World& world, Account& account)
{
    account.tutorialsKept = true;
    account.tutorials.clear();
    account.newUserGift = true;
    account.ledger.push_back({world.season.CurrentWeek(), BudgetSource::Gift, NewUserGift, Now().toSecsSinceEpoch()});
}

void WelcomeNewPlayer(World& world, Account& account)
{
    if (world.options.tutorials)
        BeginTutorials(world, account);
    else
        account.tutorialsKept = false;
}

void PlaceInMainTutorial(World& world, Account& account, TutorialPoint point)
{
    // Comes first so that the gift is already in the ledger when the squad is filled.
    BeginTutorials(world, account);
    using enum TutorialPoint;
    // The points do not simply build on each other, which is why each piece lists its own. Stadium
    // has a squad, a name and a stadium but no crest; LooksOnly has everything except the squad;
    // Tour has all four. A point that no test lists keeps just what BeginTutorials set.
    if (point == Saved || point == Named || point == Crest || point == Stadium || point == Tour)
        SaveFirstSquad(world, account);
    if (point == Named || point == Crest || point == NameOnly || point == LooksOnly || point == Stadium ||
        point == Tour)
        Name(account);
    if (point == Crest || point == LooksOnly || point == Tour || point == CrestOnly)
        ChooseCrest(account);
    if (point == LooksOnly || point == Stadium || point == Tour)
        account.looks.stadium = 0;
}

QString TutorialAccountEmail(TutorialPoint point)
{
    return QString("tutorial-%1@kestrova.test").arg(NameOf(point));
}

void SeedTutorialAccounts(World& world)
{
    for (std::size_t place = 0; place < PointNames.size(); ++place) {
        const auto point = TutorialPoint(place);
        const QString email = TutorialAccountEmail(point);
        // An account from an earlier start is left alone, with its progress and its password, even
        // if the options have changed since.
        if (world.accounts.WithEmail(email))
            continue;
        Account& account = world.accounts.Create(RegistrationTypes::EmailPassword);
        account.email = email;
        account.passwordHash = HashPassword(world.options.demoPassword);
        account.emailVerified = true;
        PlaceInMainTutorial(world, account, point);
    }
}

} // namespace kestrova::devserver
