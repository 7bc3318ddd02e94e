/*
 * Provides an account that looks as if it had been played all season. The history of squads,
 * ledger entries, jokers and leagues is built only when the account does not exist yet, whereas
 * the credentials are set again on each call. The squads are filled with randomness seeded by week
 * and index alone.
 */
#include "devserver/accounts/DemoAccount.h"

#include "devserver/Ids.h"
#include "devserver/World.h"
#include "devserver/accounts/Credentials.h"
#include "devserver/rules/AutoFill.h"
#include "devserver/rules/SquadRules.h"

namespace kestrova::devserver {

namespace {

void PlayWeek(Account& account, const Season& season, int week, int index)
{
    // Formation 0 comes up when week plus index leaves 2 on division by 3, as in week 5 for the
    // first squad or week 4 for the second. Otherwise the week picks the formation.
    Squad squad{.week = week, .index = index, .formation = (week + index) % 3 == 2 ? 0 : week % FormationCount};
    // AutoFill returns something that tests true when it fails; the week then simply stays without
    // this squad.
    if (!AutoFill(squad, season, account, Random{std::uint64_t(week), std::uint64_t(index)}))
        account.Store(std::move(squad));
}

// Every week but the first two, which show what an unplayed week looks like.
void PlayPastWeeks(Account& account, const Season& season)
{
    using enum JokerRewardTypes;
    for (int week = 3; week <= season.PlayedWeeks(); ++week) {
        // The week's earnings and jokers are entered before PlayWeek, so that AutoFill is given an
        // account that already has them. Week 7 gets 1,000,000, 250,000 and 400,000, which makes
        // its budget 101,650,000.
        account.ledger.push_back({week, BudgetSource::Advert, week % 5 * 500'000});
        account.ledger.push_back({week, BudgetSource::FanLeague, week % 3 * 250'000});
        account.ledger.push_back({week, BudgetSource::Oracle, week % 2 * 400'000});
        // Weeks 4, 8, 12 and so on get the jokers, and with them a second squad under index 1.
        if (week % 4 == 0)
            account.jokers[week] = {SecondCaptain, ProtectionCard, SecondSquad};
        PlayWeek(account, season, week, 0);
        if (account.Holds(SecondSquad, week))
            PlayWeek(account, season, week, 1);
    }
}

} // namespace

Account& SeedDemoAccount(World& world)
{
    // The id is derived from a fixed name, so a later start finds the account that an earlier one
    // saved.
    const Guid id = Guid::FromName("demo account");
    Account* account = world.accounts.WithId(id);
    if (!account) {
        account = &world.accounts.Create(RegistrationTypes::EmailPassword);
        account->id = id;
        account->number = "1000200030004000";
        account->teamName = "Boğaz Fırtınası";
        account->renamed = true;
        account->registeredAt = world.season.Deadline(1).addDays(-3).toSecsSinceEpoch();
        account->jokers[world.season.CurrentWeek()] = {JokerRewardTypes::SecondCaptain, JokerRewardTypes::SecondSquad};
        PlayPastWeeks(*account, world.season);
        // A player with a season behind them has been through every tutorial.
        account->tutorialsKept = false;
        // The partner's league, a locked one and an open one, so that the leagues list has rows.
        for (const int number : {1, 5, 12})
            if (League* league = world.leagues.Find(IdOf(IdKind::League, number)))
                league->members.push_back(id);
    }
    // From here on the lines also run for an account that was found. New options therefore take
    // effect on an existing data folder, and an e-mail, password or phone changed in play, or a
    // deletion, is undone.
    account->email = world.options.demoEmail;
    account->passwordHash = HashPassword(world.options.demoPassword);
    account->emailVerified = true;
    account->phone = world.options.demoPhone;
    account->phoneCountry = IdOf(IdKind::Country, 0);
    account->phoneVerified = true;
    account->deleted = false;
    return *account;
}

} // namespace kestrova::devserver
