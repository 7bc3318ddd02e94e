#pragma once

#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <memory>

// What the squad screens open with.
namespace kestrova {

class ISquadMember;

namespace PanelCreateTeamProvider {
struct Data
{
    bool isFromHome{};
};
} // namespace PanelCreateTeamProvider

namespace PanelFootballerSelectProvider {
struct Data
{
    std::shared_ptr<ISquadMember> selectedMember{};
    bool greatQuintet{};
};
} // namespace PanelFootballerSelectProvider

namespace PanelPlayerDetailProvider {
struct Data
{
    std::shared_ptr<ISquadMember> squadMember{};
    bool isUseles{};
    QPointer<QQuickItem> parent{}; // null for the default parent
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
