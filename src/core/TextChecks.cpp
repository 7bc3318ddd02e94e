#include "core/TextChecks.h"

#include "core/Culture.h"

#include <QRegularExpression>

namespace kestrova {

bool CheckAsPassword(const QString& password)
{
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

bool Like(const QString& toSearch, const QString& toFind)
{
    // The second test pairs the Turkish I with ı, and İ with i.
    return toFind.contains(toSearch, Qt::CaseInsensitive) ||
           Culture::ToLower(toFind).contains(Culture::ToLower(toSearch));
}

} // namespace kestrova
