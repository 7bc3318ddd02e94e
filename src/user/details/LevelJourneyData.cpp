/*
 * Copies the server's level ladder in the order received and counts in the same pass the steps
 * that the user's points reach.
 */
#include "user/details/LevelJourneyData.h"

namespace kestrova {

LevelJourneyData::LevelJourneyData(const LevelProgressData& progress)
    : _currentScore(progress.TotalPoint), _customPopupData(progress.DataCustomPopupPartner)
{
    for (const LevelProgressBarScoreData& step : Items(progress.LevelProgressBarScoreDatas)) {
        // With 250 points and steps at 0, 100 and 300, the index climbs from -1 to 1. It matches a
        // position in _entities only while the steps come in ascending score.
        if (_currentScore >= step.Score)
            ++_currentLevelIndex;
        _entities.push_back({step.Score, Text(step.TagTr), Text(step.TagEng), Text(step.RewardNameTr),
                             Text(step.RewardNameEng), Text(step.RewardUrl).trimmed()});
    }
}

} // namespace kestrova
