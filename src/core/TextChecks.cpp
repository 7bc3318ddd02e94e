/*
 * Tests typed text against patterns that are compiled once, on first use, and compares names in
 * their folded form.
 */
#include "core/TextChecks.h"

#include "core/Culture.h"

#include <QRegularExpression>

namespace kestrova {

bool CheckAsPassword(const QString& password)
{
    // Each lookahead demands one kind of character, and the class at the end limits the characters
    // and the length: "Abcd1!" passes, "Abcd12" has no symbol and fails.
    static const QRegularExpression rule(QRegularExpression::anchoredPattern(
        R"((?=.*[a-z])(?=.*[A-Z])(?=.*\d)(?=.*[@$!%*?&.+\-#_/:;~|=])[A-Za-z\d@$!%*?&.+\-#_/:;~|=]{6,32})"));
    return rule.match(password).hasMatch();
}

bool CheckAsEmail(const QString& email)
{
    static const QRegularExpression shape(
        QRegularExpression::anchoredPattern(R"([a-zA-Z0-9.!#$%&'+=?^_`{|}~-]+@[a-zA-Z0-9-]+(?:\.[a-zA-Z]+)+)"));
    return shape.match(email).hasMatch();
}

TeamNameFault CheckAsTeamName(const QString& name)
{
    // Matches an empty name too, which therefore ends as a fault of length.
    static const QRegularExpression allowed(QRegularExpression::anchoredPattern(R"([\p{L}\p{N} .'_-]*)"));
    static const QRegularExpression start(R"(^[\p{L}\p{N}])");
    const QString simplified = name.simplified();
    if (!allowed.match(simplified).hasMatch())
        return TeamNameFault::Characters;
    if (!simplified.isEmpty() && !start.match(simplified).hasMatch())
        return TeamNameFault::Start;
    // Counted in code points, as QString's own size counts a letter beyond the basic plane as two.
    const auto length = simplified.toUcs4().size();
    return length < 3 || length > 24 ? TeamNameFault::Length : TeamNameFault::None;
}

bool Like(const QString& toSearch, const QString& toFind)
{
    return Culture::Folded(toFind).contains(Culture::Folded(toSearch));
}

} // namespace kestrova
