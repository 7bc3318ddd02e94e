#pragma once

#include "core/Service.h"

#include <QMutex>
#include <QString>

#include <vector>

/// The secrets and personal data that the client has come to know, so that every log masks them by what they are,
/// under whatever name or in whatever document they are passed on. A value is kept where it becomes known: a record's
/// secret member or a message that is a bare secret as it is read or written, and the public address that the data
/// stream's records carry. The client's log, Qt's messages, what the client prints on failing, the analytics journal
/// and the debug page's copy of the messages pass through Masked().
namespace kestrova::Secrets {

inline constexpr QStringView Mask = u"***";

/// Whose a value is. What the client itself sends and its public address are the player's own; what a peer sends
/// is kept apart, within a bound of its own, so that no flood from a peer can push out or crowd out the player's.
enum class Origin
{
    Own,
    Peer
};

/// Keeps `value` in the store in use; nothing without one.
void Keep(const QString& value, Origin origin = Origin::Own);
/// `text` with every value of the store in use as the mask, in whatever form it is written.
QString Masked(QString text);

/// The values that the logs mask. The newest living store is the one in use: the program makes one for its whole run
/// and a test a fresh one of its own.
///
/// A value is found as what it is, not as it was kept: a long number by its digits, whatever spaces, dashes, dots
/// or brackets stand between them; any other value by its letters case-folded, without accents and with the dotted
/// and the dotless i as one, whatever white space stands in it. A line is searched as it stands and once more with
/// its escapes read: %-hex in either case, `+` for a space, and JSON's `\uXXXX` and `\"`. A value shorter than
/// eight is found only as a whole word, a number among them only where no date, time or other dotted number joins
/// it; one shorter than three is never kept.
class Store : public Findable<Store>
{
public:
    Store() = default;

    void Keep(const QString& value, Origin origin);
    QString Masked(QString text) const;

    /// How many values the player's own and the peers' may each hold. Past its bound a pool keeps no more, and
    /// nothing kept before goes: a value that came after is still masked in its own record, by its place.
    static constexpr std::size_t MaxValues = 256;

    enum class Kind
    {
        /// Eight digits or more, found by its digits alone.
        Number,
        /// Eight characters or more, found anywhere.
        Text,
        /// Fewer, found as a whole word.
        Word,
        /// Fewer digits, found as a whole word that no date or time holds.
        Code
    };
    struct Value
    {
        QString form;
        Kind kind;
    };

private:
    mutable QMutex _guard;
    std::vector<Value> _own;
    std::vector<Value> _peer;
};

} // namespace kestrova::Secrets
