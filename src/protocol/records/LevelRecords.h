#pragma once

#include "protocol/Record.h"
#include "protocol/records/AnnouncementRecords.h"

namespace kestrova {

// One level of the ladder and its reward.
struct LevelProgressBarScoreData
{
    int Score{};
    OptionalText TagTr{};
    OptionalText TagEng{};
    OptionalText RewardNameTr{};
    OptionalText RewardNameEng{};
    OptionalText RewardUrl{};

    WIRE_RECORD(LevelProgressBarScoreData, Score, TagTr, TagEng, RewardNameTr, RewardNameEng, RewardUrl)
};

// The user's place on the level ladder.
struct LevelProgressData
{
    OptionalList<LevelProgressBarScoreData> LevelProgressBarScoreDatas{std::in_place};
    int GiftScore{};
    int TotalPoint{};
    std::optional<DataCustomPopupPartnerShip> DataCustomPopupPartner{};
    OptionalText CurrentTagTr{};
    OptionalText CurrentTagEng{};

    WIRE_RECORD(LevelProgressData, LevelProgressBarScoreDatas, GiftScore, TotalPoint, DataCustomPopupPartner,
                CurrentTagTr, CurrentTagEng)
};

} // namespace kestrova
