#pragma once

#include "protocol/records/LevelRecords.h"

#include <QObject>

namespace kestrova {

/// One level of the journey.
struct LevelJourneyEntity
{
    /// The point total that reaches the level.
    int Score = 0;
    QString TagTr;
    QString TagEng;
    QString RewardNameTr;
    QString RewardNameEng;
    /// The reward's picture, which the journey loads as it shows the level; empty when the reward has none.
    QString RewardUrl;
};

/// The level ladder as its dialog shows it.
class LevelJourneyData : public QObject
{
public:
    explicit LevelJourneyData(const LevelProgressData& progress);

    int CurrentScore() const { return _currentScore; }
    /// The number of levels reached, less one.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    const std::optional<DataCustomPopupPartnerShip>& CustomPopupData() const { return _customPopupData; }
    const std::vector<LevelJourneyEntity>& Entities() const { return _entities; }
    /// Always: the levels keep only their pictures' addresses, so none is waited for.
    bool IsReady() const { return true; }

private:
    int _currentScore;
    int _currentLevelIndex = -1;
    std::optional<DataCustomPopupPartnerShip> _customPopupData;
    std::vector<LevelJourneyEntity> _entities;
};

} // namespace kestrova
