#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace kestrova::devserver {

enum class Role
{
    Goalkeeper,
    Defender,
    Midfielder,
    Forward,
    Coach
};

// A footballer or a coach. His index is his place among all the members of the league.
struct Member
{
    int index = 0;
    int club = 0;
    Role role = Role::Goalkeeper;
    QString name;
    int quality = 0; // 0 to 100: how often he plays and scores
    std::int64_t price = 0;
};

inline constexpr int MembersPerClub = 23;

// Every club's squad and coach, club by club, each role from first choice to last.
std::vector<Member> InventMembers(std::uint64_t seed);

} // namespace kestrova::devserver
