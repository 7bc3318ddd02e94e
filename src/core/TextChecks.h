#pragma once

#include <QString>

// Checks of what the player types. Nothing is trimmed first.
namespace kestrova {

/// 6 to 32 Latin letters, digits and symbols, with a small letter, a capital, a digit and a symbol among them.
bool CheckAsPassword(const QString& password);
bool CheckAsEmail(const QString& email);
/// What keeps a team name from being one, once its runs of spaces are made one: it has 3 to 24 letters, digits,
/// spaces and . ' _ -, and starts with a letter or a digit. A fault of the characters comes before one of the start,
/// so that an emoji is named as what is wrong wherever it stands.
enum class TeamNameFault
{
    None,
    Characters,
    Start,
    Length
};
TeamNameFault CheckAsTeamName(const QString& name);
/// Whether `toFind` contains `toSearch`, taken literally and folded as every search folds (`Culture::Folded`).
bool Like(const QString& toSearch, const QString& toFind);

} // namespace kestrova
