/*
 * Invents the whole league from one seed. InventMembers walks club by club, role by role and rank
 * by rank, draws each member's quality around a level set by his rank and his club's strength, and
 * has PriceFor turn it into a price. All chance comes from one Random, so the same seed gives the
 * same league, and an added or moved draw can change every member after it. The layout matters to
 * Season, which expects a club's members to lie together, MembersPerClub to a club.
 */
#include "devserver/season/Member.h"

#include "devserver/season/Club.h"
#include "devserver/season/Random.h"

#include <algorithm>
#include <array>

namespace kestrova::devserver {
namespace {

// Both counts are prime, so stepping through the two lists together never repeats a full name.
constexpr std::array<const char*, 53> FirstNames = {
    "Emre",  "Baran", "Yiğit",  "Kerem", "Tuna",   "Çağrı",  "Alper", "Batuhan", "Berk",   "Bora",   "Can",
    "Cem",   "Deniz", "Doruk",  "Efe",   "Ege",    "Eren",   "Fırat", "Furkan",  "Gökay",  "Görkem", "Halil",
    "Ilgaz", "İlker", "İnanç",  "Kaan",  "Koray",  "Levent", "Mert",  "Metehan", "Oğuz",   "Onur",   "Ozan",
    "Ömer",  "Özgür", "Rüzgar", "Sarp",  "Selim",  "Serhat", "Sinan", "Şafak",   "Taylan", "Tolga",  "Toprak",
    "Ufuk",  "Umut",  "Utku",   "Ümit",  "Volkan", "Yaman",  "Yekta", "Yunus",   "Zafer"};

constexpr std::array<const char*, 83> LastNames = {
    "Sezer",  "Özkan",    "Şahin",    "Ünal",     "Akın",   "Ekin",   "Erdem",  "Kaya",    "Arslan", "Yalçın", "Doğan",
    "Işık",   "Çelik",    "Güneş",    "Bulut",    "Tekin",  "Polat",  "Acar",   "Akbulut", "Alkan",  "Altun",  "Ateş",
    "Avcı",   "Aydoğan",  "Bakır",    "Balcı",    "Başar",  "Bayrak", "Bilgin", "Bozkurt", "Candan", "Coşkun", "Çakır",
    "Çetin",  "Çınar",    "Dağlı",    "Dalkıran", "Dinçer", "Duman",  "Durmaz", "Ergin",   "Ersoy",  "Esen",   "Gezgin",
    "Göçer",  "Gürbüz",   "Güven",    "Ilıcak",   "İnce",   "Kalkan", "Kaplan", "Karaca",  "Keskin", "Kılıç",  "Koçak",
    "Korkut", "Kurtuluş", "Mutlu",    "Nalbant",  "Oral",   "Öncü",   "Özbek",  "Pınar",   "Sağlam", "Sarıca", "Savaş",
    "Soylu",  "Sönmez",   "Şimşek",   "Taşkın",   "Tezcan", "Tunç",   "Türker", "Uçar",    "Uysal",  "Ülker",  "Varol",
    "Yavuz",  "Yaylacı",  "Yıldırım", "Yüce",     "Zengin", "Zorlu"};

// How a club fills one role: the first ranks, up to regulars, are its first choices and the rest
// of size are reserves.
struct Line
{
    Role role;
    int size;
    int regulars;
    int lowestPrice; // in half millions
    int highestPrice;
};

// The sizes must add up to MembersPerClub (3 + 7 + 7 + 5 + 1 = 23), or Season would cut the squads
// at the wrong places.
constexpr Line Lines[] = {{Role::Goalkeeper, 3, 1, 8, 15},
                          {Role::Defender, 7, 4, 8, 16},
                          {Role::Midfielder, 7, 4, 8, 22},
                          {Role::Forward, 5, 2, 8, 25},
                          {Role::Coach, 1, 1, 4, 12}};

// The price grows with the square of the quality: a forward of quality 50 costs 8 + 17 * 2500 /
// 10000 = 12 half millions, one of quality 100 costs 25.
std::int64_t PriceFor(const Line& line, int quality)
{
    const int span = line.highestPrice - line.lowestPrice;
    return (line.lowestPrice + span * quality * quality / 10'000) * std::int64_t{500'000};
}

} // namespace

std::vector<Member> InventMembers(std::uint64_t seed)
{
    Random random{seed};
    const int firstOffset = random.Below(FirstNames.size());
    const int lastOffset = random.Below(LastNames.size());

    std::vector<Member> members;
    members.reserve(ClubCount * MembersPerClub);
    for (int club = 0; club < ClubCount; ++club) {
        for (const Line& line : Lines) {
            for (int rank = 0; rank < line.size; ++rank) {
                const int index = static_cast<int>(members.size());
                // Regulars start at 42, 38, 34 and 30, reserves at 11 or less. The draw below
                // spans only -6 to 10, so no reserve overtakes a regular of his own club and role.
                const int standing = rank < line.regulars ? 42 - 4 * rank : 12 - rank;
                const int quality = std::clamp(standing + 5 * Clubs()[club].strength + random.Between(-6, 10), 1, 100);
                const QString name = QString::fromUtf8(FirstNames[(firstOffset + index * 17) % FirstNames.size()]) +
                                     u' ' + QString::fromUtf8(LastNames[(lastOffset + index * 29) % LastNames.size()]);
                members.push_back({index, club, line.role, name, quality, PriceFor(line, quality)});
            }
        }
    }
    return members;
}

} // namespace kestrova::devserver
