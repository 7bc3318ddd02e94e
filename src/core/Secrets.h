#pragma once

#include <QString>

/// The secrets and personal data that the client has come to know, so that every log masks them by what they are,
/// under whatever name or in whatever document they are passed on. A value is kept where it becomes known: a record's
/// secret member or a message that is a bare secret as it is read or written, and the region lookup's address and
/// city. The client's log and the analytics journal pass every line through Masked(). Only development builds write
/// logs, so only they keep the values.
namespace kestrova::Secrets {

inline constexpr QStringView Mask = u"***";

void Keep(const QString& value);
/// `text` with every kept value as the mask; a short one only where it stands as a whole word, not amid others.
/// Once more values came than can be kept, a note that the line is withheld.
QString Masked(QString text);

} // namespace kestrova::Secrets
