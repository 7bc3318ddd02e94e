/*
 * Declares the helpers that hash passwords and tokens, draw random tokens and digits, and test an
 * e-mail's form.
 */
#pragma once

#include <QString>

namespace kestrova::devserver {

QString HashPassword(const QString& password);
bool PasswordMatches(const QString& password, const QString& hash);

QString NewToken();
QString HashToken(const QString& token);

QString RandomDigits(int count);

bool LooksLikeEmail(const QString& text);

} // namespace kestrova::devserver
