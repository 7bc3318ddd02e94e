#pragma once

#include <QString>

// Checks of what the player types. Nothing is trimmed first.
namespace kestrova {

/// 6 to 32 Latin letters, digits and symbols, with a small letter, a capital, a digit and a symbol among them.
bool CheckAsPassword(const QString& password);
bool CheckAsEmail(const QString& email);
/// Whether `toFind` contains `toSearch`, taken literally and whatever the letter case.
bool Like(const QString& toSearch, const QString& toFind);

} // namespace kestrova
