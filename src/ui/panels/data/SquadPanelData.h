#pragma once

#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <memory>

// What the squad screens open with.
namespace kestrova {

struct SquadPlayer;

namespace PanelCreateTeamProvider {
struct Data
{
    bool isFromHome{};
};
} // namespace PanelCreateTeamProvider

namespace PanelFootballerSelectProvider {
struct Data
{
    std::shared_ptr<const SquadPlayer> selectedMember{};
    bool greatQuintet{};
};
} // namespace PanelFootballerSelectProvider

namespace PanelPlayerDetailProvider {
struct Data
{
    std::shared_ptr<const SquadPlayer> squadMember{};
    bool isUseles{};
    QPointer<QQuickItem> parent{}; // null for the default parent
    bool isFromAlreadySelectedPlayer{};
};
} // namespace PanelPlayerDetailProvider

namespace PanelSuggestionPlayerProvider {
struct Data
{
    std::function<void()> noClickedAction{};
    bool isFromAutoFill{};
};
} // namespace PanelSuggestionPlayerProvider

} // namespace kestrova
