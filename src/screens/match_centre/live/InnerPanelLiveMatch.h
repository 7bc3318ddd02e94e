#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"
#include "protocol/records/SeasonRecords.h"
#include "ui/panels/base/InnerPanel.h"
#include "ui/widgets/web/WebViewSystem.h"

namespace kestrova {

/// The live tab: the matches that are not over, kick-off first, and above them the live widget of the one tapped.
class InnerPanelLiveMatch : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, contentPanel)
    FIELD(QQuickItem, webContentPanel)
    FIELD(QQuickItem, webViewContentPanel)
    FIELD(WebViewSystem, webViewSystem)
    /// Shown while no match is left to follow.
    FIELD(QQuickItem, emptyState)

public:
    /// Builds the rows anew over several frames; a later call takes over from one still at work.
    Task<> SetViews(std::vector<ReceiveDataWeeklyFixtures> list);
    void OnLiveMatchOpen(const ReceiveDataWeeklyFixtures& match);
    void OnIsTopPositionChanged(bool isChatTopPosition);

    /// The widget's address: the language's number, the sign-in token and the match. It carries the token, so it is
    /// never logged.
    static QString WidgetAddress(const ReceiveDataWeeklyFixtures& match);

    /// When a good answer arrives, before its rows exist.
    Event<> DataRecieved;

protected:
    void Initialize() override;
    void Registration() override;
    void OnHidden() override;

private:
    Task<> LoadMatches();
    void OnGetWeeklyFixturesResponse(const OptionalList<ReceiveDataWeeklyFixtures>& list,
                                     std::optional<std::uint8_t> error);

    CancellationSource _renderTaskCancellationSource;
};

} // namespace kestrova
