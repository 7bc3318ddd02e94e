#include "user/details/LevelJourneyData.h"

#include "core/Async.h"
#include "foundation/http/CalvrethHttpClient.h"

namespace kestrova {

namespace {

Task<QImage> LoadRewardImage(QString url)
{
    if (url.isEmpty())
        co_return QImage();
    const Task<QImage> download = CalvrethHttpClient::GetSpriteAsync(url);
    const bool succeeded = co_await Succeeds(download);
    co_return succeeded ? download.Result() : QImage();
}

} // namespace

LevelJourneyData::LevelJourneyData(const LevelProgressData& progress)
    : _currentScore(progress.TotalPoint), _customPopupData(progress.DataCustomPopupPartner)
{
    InitializeEntities(Items(progress.LevelProgressBarScoreDatas));
}

Task<> LevelJourneyData::InitializeEntities(std::vector<LevelProgressBarScoreData> steps)
{
    for (const LevelProgressBarScoreData& step : steps) {
        if (_currentScore >= step.Score)
            ++_currentLevelIndex;
        const QImage picture = co_await LoadRewardImage(Text(step.RewardUrl));
        _entities.push_back({step.Score, Text(step.TagTr), Text(step.TagEng), Text(step.RewardNameTr),
                             Text(step.RewardNameEng), picture});
    }
    _isReady = true;
}

} // namespace kestrova
