#pragma once

#include "foundation/time/KickOff.h"
#include "protocol/records/PredictionRecords.h"

namespace kestrova {

/// The three picks, as the server spells them.
namespace MatchSides {
inline const QString HOME = QStringLiteral("home");
inline const QString DRAW = QStringLiteral("draw");
inline const QString AWAY = QStringLiteral("away");
} // namespace MatchSides

/// As the server has it: a match without a kick-off time has not started until the server says it ended.
inline bool HasKickedOff(const DataOracleMatchEstimationDetails& match)
{
    return HasKickedOff(match.matchDate, match.IsMatchEnded);
}

inline bool IsPicked(const DataOracleMatchEstimationDetails& match)
{
    return !Text(match.Estimation).isEmpty();
}

/// A pick goes to the server only for a match with a kick-off still ahead: one without a date is never sent.
inline bool CanBeSent(const DataOracleMatchEstimationDetails& match)
{
    return match.matchDate && !HasKickedOff(match);
}

/// The first match that can still be predicted and has not been, or none.
inline std::optional<std::size_t> NextToPredict(const std::vector<DataOracleMatchEstimationDetails>& matches)
{
    for (std::size_t k = 0; k < matches.size(); ++k)
        if (!IsPicked(matches[k]) && CanBeSent(matches[k]))
            return k;
    return std::nullopt;
}

} // namespace kestrova
