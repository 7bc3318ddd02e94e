#pragma once

#include "core/Guid.h"
#include "protocol/Enumerations.h"

#include <QByteArray>

#include <map>
#include <set>
#include <vector>

namespace kestrova::devserver {

// The name under which the client reports the main tutorial finished.
inline constexpr const char* MainTutorialName = "Main";

// A footballer in a squad, by his index among the league's members.
struct Pick
{
    int member = 0;
    int slot = 0;
    bool isCaptain = false;
    bool isSecondCaptain = false;
};

struct Squad
{
    int week = 0;
    int index = 0;
    int formation = 0;
    std::vector<Pick> picks{};
    int coach = -1; // -1: none yet
};

enum class BudgetSource
{
    Gift,
    Advert,
    Pass,
    WomenLeague,
    FuelCardSignUp,
    FuelPurchase,
    QuestionAdvert,
    Survey,
    SurveyAdvert,
    DailyLogin,
    DailyLoginAdvert,
    Oracle,
    FanLeague,
    Quiz,
    // Kept last: accounts.json stores a source by its number.
    JokerBox,
};

// Budget earned on top of a week's base amount.
struct LedgerEntry
{
    int week = 0;
    BudgetSource source = BudgetSource::Gift;
    std::int64_t amount = 0;
    std::int64_t unixTime = 0;
};

using Jokers = std::set<JokerRewardTypes>;

// A result predicted for a match of either league: "home", "draw" or "away".
struct Prediction
{
    CompetitionType league = CompetitionType::SuperLeague;
    int week = 0;
    int order = 0; // the match's place among the week's kick-offs
    QString pick;
};

// The emblem and stadium that a player chose in the editors, as places in the server's offer (-1: the one every
// account starts with) and palette ids; and the profile wizard's choice as the client sent it.
struct Looks
{
    int icon = -1;
    int background = -1;
    QString iconColor;
    QString backgroundColor;
    int stadium = -1;
    QString stadiumColorOne;
    QString stadiumColorTwo;
    QByteArray wizard;
};

// How far a player has come in the quiz of one week. The question in hand is answered wrongly while `wrongAnswer` is
// set; an advert then forgives that answer, once in each stage of the ladder.
struct QuizRun
{
    int week = 0;
    int question = 1;
    int wrongAnswer = -1; // the number of the answer given, -1 for none
    int adverts = 0;      // watched in this week's quiz
    int advertStage = 0;  // the last stage in which one was watched
    bool ended = false;
    bool prizeAnnounced = false;
};

// Everything the server remembers of one player.
struct Account
{
    static constexpr std::int64_t BaseBudget = 100'000'000;
    // What a player who also played last week finds in this week's budget.
    static constexpr std::int64_t StreakGift = 1'000'000;

    Guid id;
    QString number;   // doubles as the referral number
    QString teamName; // until renamed, the default name in Turkish
    bool renamed = false;
    RegistrationTypes registration = RegistrationTypes::Guest;
    std::int64_t registeredAt = 0;

    QString email;
    QString passwordHash;
    bool emailVerified = false;
    QString phone;
    Guid phoneCountry;
    bool phoneVerified = false;
    QString gameServicesId;
    QString guestDevice;
    std::set<QString> tokenHashes;

    QString preferences;
    // The contact consents and the squad assistant, as the player last saved them.
    bool notificationsAllowed = true;
    bool smsAllowed = false;
    bool emailAllowed = false;
    bool assistantOn = false;
    bool verificationGiftGiven = false;
    // A deleted account keeps its team for others to see, and can no longer sign in.
    bool deleted = false;
    QByteArray profile;     // the account form as last saved, encoded
    std::set<QString> seen; // popups that need not come again

    std::vector<Squad> squads;
    std::vector<LedgerEntry> ledger;
    std::map<int, Jokers> jokers; // by week
    std::set<int> legendWeeks;
    std::set<LegendTypes> legendTypes;
    Looks looks;
    // The club whose tribune the player supports (-1: none yet), and how often the player has changed it.
    int tribune = -1;
    int tribuneChanges = 0;
    std::vector<Prediction> predictions;
    // The partner's fuel card, while one is linked; a player may remove it once a season.
    QString fuelCardNumber;
    QString fuelCardPlate;
    bool fuelCardRemoved = false;
    bool fuelCardSignUpReported = false;
    QuizRun quiz;
    // The tutorials that the player has gone through, by the names the client reports them with. An account from a
    // file written before they were kept has `tutorialsKept` false and counts every tutorial as done.
    bool tutorialsKept = false;
    std::set<QString> tutorials;
    bool HasAhead(const QString& tutorial) const { return tutorialsKept && !tutorials.contains(tutorial); }
    // The extra budget that a new player's welcome promises, until the client has marked it as shown.
    bool newUserGift = false;
    // How often the player has signed in, and the time spent in the game: the gaps of a few minutes at most between a
    // session's requests, the health check's among them.
    int signIns = 0;
    std::int64_t playedSeconds = 0;
    std::int64_t lastSeen = 0;

    const Squad* FindSquad(int week, int index) const;
    void Store(Squad squad);

    Jokers JokersOf(int week) const;
    bool Holds(JokerRewardTypes joker, int week) const { return JokersOf(week).contains(joker); }

    // A team that its player has not named yet is "Takım 1002" in Turkish and "Team 1002" in English.
    static QString DefaultTeamName(int number);
    QString TeamName(AvailableLanguages language) const;
    std::int64_t Budget(int week) const;
    std::int64_t Earned(int week, BudgetSource source) const;

    // True only the first time for each key.
    bool SeeFirst(const QString& key) { return seen.insert(key).second; }
    // A request of the player's at that moment, in Unix seconds.
    void NoteActivity(std::int64_t unixTime);
};

} // namespace kestrova::devserver
