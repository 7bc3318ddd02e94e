/*
 * Turns a member's position and match into the text that screens show. Clubs are matched by their
 * full names, while the abbreviations are only displayed, after ClubCode has replaced the one that
 * stands for a week without a match.
 */
#include "game/squad/MemberTexts.h"

#include "foundation/language/Language.h"

namespace kestrova::MemberTexts {

QString Position(PositionType position)
{
    static const std::map<PositionType, const char*> keys{{PositionType::Forward, "TXT_STRIKER"},
                                                          {PositionType::Midfielder, "TXT_MIDFIELDER"},
                                                          {PositionType::Defender, "TXT_DEFENSE"},
                                                          {PositionType::Goalkeeper, "TXT_GOALKEEPER"},
                                                          {PositionType::Manager, "TXT_MANAGER"}};
    // Checked first because at() throws for a position that the map lacks.
    return keys.contains(position) ? Language::GetValue(keys.at(position)) : QString();
}

bool HasBye(const SquadPlayer& member)
{
    const auto& match = member.MatchData;
    // The bye may stand on either side of the fixture, so both names are compared.
    return match && (Text(match->homeTeamName) == Bye || Text(match->awayTeamName) == Bye);
}

QString ClubCode(const QString& abbreviation)
{
    return abbreviation == Bye ? Language::GetValue("TXT_FIXTURE_BYE") : abbreviation;
}

QString Fixture(const SquadPlayer& member)
{
    if (!member.MatchData)
        return {};
    const MatchData& match = *member.MatchData;
    const QString home = ClubCode(Text(match.homeTeamNameAbrv));
    const QString away = ClubCode(Text(match.awayTeamNameAbrv));
    // If AAA is at home to BBB, a member of BBB fails this test and passes the next, which gives
    // "AAA  -  <b>BBB</b>".
    if (member.TeamName == Text(match.homeTeamName))
        return Format("<b>{0}</b>  -  {1}", home, away);
    if (member.TeamName == Text(match.awayTeamName))
        return Format("{0}  -  <b>{1}</b>", home, away);
    return {};
}

} // namespace kestrova::MemberTexts
