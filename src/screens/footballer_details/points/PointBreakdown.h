#pragma once

#include "protocol/records/PointRecords.h"

namespace kestrova {

/// How a footballer or a coach came by the points of a week or of the season.
struct PointBreakdown
{
    struct Row
    {
        QString titleKey;
        /// How often it happened.
        int value = 0;
        int point = 0;
    };

    /// A defender's clean sheets have a title of their own.
    static PointBreakdown Of(const ReceiveDataPlayerSeasonlyPointDetails& data, bool isDefender);
    static PointBreakdown Of(const ReceiveDataCoachPointDetails& data);

    /// Only what brought or cost points, in the order shown.
    std::vector<Row> rows;
    int total = 0;
};

} // namespace kestrova
