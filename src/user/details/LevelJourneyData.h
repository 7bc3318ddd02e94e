#pragma once

#include "core/Task.h"
#include "protocol/records/LevelRecords.h"

#include <QImage>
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
    /// Null when the reward has no picture, or it could not be had.
    QImage RewardImage;
};

/// The level ladder as its dialog shows it. The levels are added in order, each once its picture has been tried.
class LevelJourneyData : public QObject
{
public:
    explicit LevelJourneyData(const LevelProgressData& progress);

    int CurrentScore() const { return _currentScore; }
    /// The number of levels reached, less one.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    const std::optional<DataCustomPopupPartnerShip>& CustomPopupData() const { return _customPopupData; }
    const std::vector<LevelJourneyEntity>& Entities() const { return _entities; }
    bool IsReady() const { return _isReady; }

private:
    Task<> InitializeEntities(std::vector<LevelProgressBarScoreData> steps);

    int _currentScore;
    int _currentLevelIndex = -1;
    std::optional<DataCustomPopupPartnerShip> _customPopupData;
    std::vector<LevelJourneyEntity> _entities;
    bool _isReady = false;
};

} // namespace kestrova
