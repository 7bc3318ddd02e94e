#pragma once

#include "devserver/accounts/JsonFile.h"

#include <list>
#include <set>
#include <vector>

namespace kestrova::devserver {

class AccountStore;
class Season;

// A user league. Its members are accounts or imagined rivals, in the order in which they joined.
struct League
{
    Guid id;
    QString name;
    QString slogan;
    QString passwordHash; // empty: open to all
    Guid owner;           // a rival for the seeded leagues
    bool legend = false;
    bool sponsored = false;
    bool leavable = true;
    int startWeek = 1;
    std::vector<Guid> members;
    std::set<Guid> subscribers; // who follows its live events

    bool HasMember(const Guid& id) const { return std::ranges::find(members, id) != members.end(); }
};

// The user leagues, kept in one file of the data folder. A new folder starts with the seeded leagues.
class LeagueStore
{
public:
    static constexpr int SeededLeagues = 57;
    static constexpr int Rivals = 160;
    // Every seeded league with a password has this one.
    static constexpr const char* SeededPassword = "kestrova";
    // The banners that the sponsored leagues show carry this id.
    static constexpr const char* SponsorBannerId = "partner-league";

    explicit LeagueStore(const QString& dataDir, std::uint64_t seed);

    // Leagues keep their address until they are deleted.
    League* Find(const Guid& id);
    std::vector<League*> JoinedBy(const Guid& user);
    // Those of that kind whose name holds the text (any case), by name.
    std::vector<League*> Search(const QString& text, bool legend);
    League& Create(const QString& name, const QString& slogan, const QString& password, bool legend, const Guid& owner);
    void Delete(const Guid& id);
    bool HasName(const QString& name) const;

    static bool IsRival(const Guid& id);
    // The rival's number, from 1; none for anyone else.
    static std::optional<int> RivalNumber(const std::optional<Guid>& id);
    static QString RivalName(const Guid& id);
    // A rival's points in a played week; nothing in one that is not played.
    int RivalPoints(const Guid& id, int week, const Season& season) const;

    void Save();

private:
    void Seed();

    JsonFile _file;
    std::uint64_t _seed;
    std::list<League> _leagues;
};

} // namespace kestrova::devserver
