#pragma once

#include "core/EnumNames.h"
#include "engine/controls/Controls.h"
#include "net/PagedList.h"
#include "protocol/Enumerations.h"
#include "protocol/records/BannerRecords.h"
#include "protocol/records/RankingRecords.h"
#include "protocol/records/SeasonRecords.h"
#include "screens/rankings/rows/ViewUserRankingMyDetail.h"
#include "ui/panels/base/BasePanel.h"

#include <variant>

namespace kestrova {

/// The rankings screen's tab. Empty until the first tab is chosen.
KESTROVA_ENUM(PanelRankingStates, Empty = 0, General = 1, Arena = 2, Weekly = 3)

/// A ranking row, or the place of a banner between rows.
using RankingEntry = std::variant<ReceiveDataUserRankingDetails, BannerTypes>;

/// What the server sent for one tab and selection: the list and the own row.
struct PanelRankingCache
{
    std::optional<std::vector<ReceiveDataUserRankingDetails>> ListData;
    std::optional<ReceiveDataUserRankingDetails> SelfData;
};

/// The list of the rankings screen. It asks for the chosen season, week or arena, keeps each answer under the choice
/// that asked for it, puts the user's own row above the list and banners into it, and searches by team name. An arena
/// that the user may not see yet shows its locked layout instead.
class NewInnerPanelRanking : public BasePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(RecyclingList, scroller)
    FIELD(InputField, iFSearchUsername)
    FIELD(ViewUserRankingMyDetail, myDetails)
    FIELD(Label, arenaStartDate)
    FIELD(Label, arenaEndDate)
    FIELD(QQuickItem, standardLayout)
    FIELD(QQuickItem, playerInfo)
    FIELD(QQuickItem, lockedLayout)
    FIELD(Picture, arenaInfoImage)
    FIELD(Button, arenaInfoButton)
    FIELD(Picture, arenaLockedImage)
    FIELD(Label, lockedText)
    /// The list holds what a search by name found, and is empty only because nothing matched.
    STATE(bool, searched, Searched, false)

public:
    static constexpr int BANNER_PREDEFINED_INDEX = 3;
    static constexpr int BANNER_PREDEFINED_INDEX_2 = 7;

    PanelRankingStates State() const { return _state; }
    void SetState(PanelRankingStates state) { _state = state; }

    void OnWeekChanged(const Guid& id);
    void OnSeasonChanged(const Guid& id);
    void OnArenaChanged(const Guid& id);
    /// The list and, where the user takes part, the own row.
    void StandardLayoutActive();

    /// What the list shows, banners included.
    const std::vector<RankingEntry>& Entries() const { return _datas; }
    /// The tab and its selection, as the cache names them.
    QString ActiveCacheKey() const;

protected:
    void Initialize() override;
    void Registration() override;

private:
    void OnTabSelection(PanelRankingStates tab, Guid& selection, const Guid& id);
    void Ask(Opcodes opcode, const QString& key, const std::function<void()>& send);
    /// The key of the request that this answer belongs to.
    QString AnswerKey(Opcodes opcode);
    PanelRankingCache& Entry(const QString& key) { return _dataCache[key]; }

    void OnGetUserRankingDetails(const OptionalList<ReceiveDataUserRankingDetails>& data,
                                 std::optional<std::uint8_t> error);
    void OnGetUserRankingArenaDetails(const OptionalList<ReceiveDataUserRankingDetails>& data,
                                      std::optional<std::uint8_t> error);
    void HandleUserRankingData(const std::optional<ReceiveDataUserRankingDetails>& data,
                               std::optional<std::uint8_t> error, bool isArena, const QString& key);
    void ShowList(const std::optional<std::vector<ReceiveDataUserRankingDetails>>& data);
    void ShowOwnRow(const ReceiveDataUserRankingDetails& row);
    void Fill(const std::vector<ReceiveDataUserRankingDetails>& rows);
    void OnIFSearchUsernameValueChanged(const QString& text);

    void LockLayoutActive();
    bool CheckBannerStatus(int index) const;
    BannerTypes GetBannerType(int count) const;

    PanelRankingStates _state = PanelRankingStates::Empty;
    Guid _selectedWeekId;
    Guid _selectedSeasonId;
    Guid _selectedArenaId;
    std::optional<ReceiveDataArena> _selectedArena;
    QString _selectedArenaPopupUrl;
    QString _selectedArenalockUrl;

    std::map<QString, PanelRankingCache> _dataCache;
    /// The keys of the requests still unanswered, by opcode, oldest first; answers come in the order asked.
    std::map<Opcodes, AnswerOrder<QString>> _asked;
    /// The key of the last list answered, which the own row that follows it belongs to.
    std::map<Opcodes, QString> _answered;
    std::vector<RankingEntry> _datas;
};

} // namespace kestrova
