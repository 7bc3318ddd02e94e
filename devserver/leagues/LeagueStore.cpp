/*
 * Holds the user leagues in memory and makes up the rivals who fill the seeded ones. The
 * constructor reads the stored leagues or, when there is no document, generates them from the
 * seed. Lookups hand out pointers into the list, so callers change leagues in place, and changes
 * reach the file only through Save. Rivals have no record of their own: their names and points are
 * computed from their number whenever they are asked for.
 */
#include "devserver/leagues/LeagueStore.h"

#include "devserver/Ids.h"
#include "devserver/accounts/Credentials.h"
#include "devserver/season/Random.h"
#include "devserver/season/Season.h"

#include "core/Culture.h"

namespace kestrova::devserver {

// The member names are the keys in the file. A key that is missing there takes the default of a
// new League, so older files still load after a member is added; a renamed member loses its stored
// value, and one not listed here is not stored.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(League, id, name, slogan, passwordHash, owner, legend, sponsored,
                                                leavable, startWeek, members, subscribers)

namespace {

constexpr const char* Places[] = {"Kadıköy", "Bornova", "Nilüfer",   "Çankaya",
                                  "Konak",   "Atakum",  "Ortahisar", "Tepebaşı"};
constexpr const char* Kinds[] = {"Dostlar Ligi", "Ofis Kupası", "Sabah Maçı",  "Yıldızlar",
                                 "Kahveciler",   "Aile Ligi",   "Mahalle Ligi"};
constexpr const char* Slogans[] = {"Top yuvarlaktır", "Hafta sonu bizim", "Kadro kuran kazanır", "Son düdüğe kadar"};
constexpr const char* FirstNames[] = {"Ayşe",  "Mehmet", "Zeynep", "Can",  "Elif", "Burak", "Deniz", "Emre",
                                      "Selin", "Kerem",  "Ece",    "Mert", "Naz",  "Onur",  "Derya", "Umut"};
constexpr const char* LastNames[] = {"Yılmaz", "Kaya",   "Demir",  "Şahin", "Çelik",
                                     "Aydın",  "Öztürk", "Arslan", "Doğan", "Koç"};

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

LeagueStore::LeagueStore(const QString& dataDir, std::uint64_t seed) : _file(dataDir, "leagues.json"), _seed(seed)
{
    const std::optional<nlohmann::json> document = _file.Read();
    if (!document) {
        Seed();
        return;
    }
    // A document without a fitting list of leagues ends the construction. Seeding instead would
    // let the next Save write over what the file holds.
    try {
        document->at("leagues").get_to(_leagues);
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot read leagues.json: " + std::string(error.what()));
    }
}

void LeagueStore::Seed()
{
    // Hashed once, and the same hash is shared by all seeded leagues that have a password.
    const QString password = HashPassword(SeededPassword);
    for (int number = 1; number <= SeededLeagues; ++number) {
        // Each league draws from a generator of its own, keyed by its number, so more draws for
        // one league leave the others as they were. Within a league the order of draws matters:
        // first the start week, then the member count.
        Random random{_seed, 0x1EA6, std::uint64_t(number)};
        League& league = _leagues.emplace_back();
        league.id = IdOf(IdKind::League, number);
        league.startWeek = random.Between(1, 12);
        if (number == 1) {
            // The partner's league, which the popups advertise: big, sponsored, and not to be left.
            league.name = Utf8("Pınarbaşı Ligi");
            league.slogan = Utf8("Doksan dakika ferahlık");
            league.sponsored = true;
            league.leavable = false;
            league.startWeek = 1;
        } else if (number <= 4) {
            league.name = Utf8(number == 2 ? "Efsaneler Kulübü" : number == 3 ? "Altın Kadrolar" : "Efsane Gece");
            league.slogan = Utf8("Yalnızca efsaneler");
            league.legend = true;
        } else {
            // Places run fastest: league 14 has index 9, which gives place 1 and kind 1, "Bornova
            // Ofis Kupası". The 8 places and 7 kinds make 56 names, enough for the 53 leagues from
            // number 5 on; many more leagues would run past the end of Kinds.
            const int index = number - 5;
            league.name = Utf8(Places[index % std::size(Places)]) + " " + Utf8(Kinds[index / std::size(Places)]);
            league.slogan = Utf8(Slogans[index % std::size(Slogans)]);
        }
        // Locks league 3 and each fifth one, so both legend and ordinary leagues include some with
        // a password.
        if (number % 5 == 0 || number == 3)
            league.passwordHash = password;

        // League 1 gets 140 members, the others at most 30. They are consecutive rivals that wrap
        // around after the last: league 1 starts at rival 8, league 2 at rival 15. As no league is
        // larger than the number of rivals, nobody joins twice.
        const int members = number == 1 ? Rivals - 20 : random.Between(2, 30);
        for (int rival = 0; std::ssize(league.members) < members; ++rival)
            league.members.push_back(IdOf(IdKind::Rival, (number * 7 + rival) % Rivals + 1));
        league.owner = league.members.front();
    }
}

// Null when no league has the id. The pointer leads into the list, so it must not be used after
// that league is deleted.
League* LeagueStore::Find(const Guid& id)
{
    const auto found = std::ranges::find(_leagues, id, &League::id);
    return found == _leagues.end() ? nullptr : &*found;
}

std::vector<League*> LeagueStore::JoinedBy(const Guid& user)
{
    std::vector<League*> joined;
    for (League& league : _leagues)
        if (league.HasMember(user))
            joined.push_back(&league);
    return joined;
}

std::vector<League*> LeagueStore::Search(const QString& text, bool legend)
{
    std::vector<League*> found;
    const QString wanted = Culture::Folded(text);
    for (League& league : _leagues)
        if (league.legend == legend && Culture::Folded(league.name).contains(wanted))
            found.push_back(&league);
    // Leagues with equal names keep their order in the store.
    std::ranges::stable_sort(found, [](const League* left, const League* right) {
        return QString::localeAwareCompare(left->name, right->name) < 0;
    });
    return found;
}

League& LeagueStore::Create(const QString& name, const QString& slogan, const QString& password, bool legend,
                            const Guid& owner)
{
    League& league = _leagues.emplace_back();
    league.id = Guid::NewGuid();
    league.name = name;
    league.slogan = slogan;
    // An empty password must stay an empty hash, since that is what marks a league as open.
    league.passwordHash = password.isEmpty() ? QString() : HashPassword(password);
    league.owner = owner;
    league.legend = legend;
    league.members = {owner};
    return league;
}

void LeagueStore::Delete(const Guid& id)
{
    _leagues.remove_if([&](const League& league) { return league.id == id; });
}

bool LeagueStore::HasName(const QString& name) const
{
    return std::ranges::any_of(
        _leagues, [&](const League& league) { return league.name.compare(name, Qt::CaseInsensitive) == 0; });
}

bool LeagueStore::IsRival(const Guid& id)
{
    return RivalNumber(id).has_value();
}

std::optional<int> LeagueStore::RivalNumber(const std::optional<Guid>& id)
{
    return NumberOf(IdKind::Rival, id, 1, Rivals);
}

QString LeagueStore::RivalName(const Guid& id)
{
    // An id that is no rival's gets the name of rival 1.
    const int number = NumberOf(IdKind::Rival, id, 1, Rivals).value_or(1);
    // Neighbouring numbers, who often share a league, get other surnames too; no two rivals share a name.
    const std::size_t round = std::size_t(number) / std::size(FirstNames);
    // Rivals 1 and 17 share the first name Mehmet, but their surnames are at 7 and (119 + 1) % 10
    // = 0: Arslan and Yılmaz. Each further round moves the surname by 3, which repeats only after
    // ten rounds. The 160 rivals use up all 16 * 10 pairs, so a larger Rivals would need more
    // names.
    return Utf8(FirstNames[number % std::size(FirstNames)]) + " " +
           Utf8(LastNames[(std::size_t(number) * 7 + round) % std::size(LastNames)]) + " FK";
}

int LeagueStore::RivalPoints(const Guid& id, int week, const Season& season) const
{
    if (!season.IsPlayed(week))
        return 0;
    // Seed, rival and week fix the points, so they need no storing and are the same each time they
    // are asked for.
    Random random{_seed, 0x21BA1, std::uint64_t(NumberOf(IdKind::Rival, id, 1, Rivals).value_or(0)),
                  std::uint64_t(week)};
    return random.Between(18, 96);
}

void LeagueStore::Save()
{
    if (_file.IsKept())
        _file.Write({{"leagues", _leagues}});
}

} // namespace kestrova::devserver
