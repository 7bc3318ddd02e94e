#pragma once

#include "core/Service.h"

#include <QPointer>

#include <functional>
#include <optional>

namespace kestrova {

/// What the analytics events say about later layers. Whoever knows an answer provides it, for as long as it lives:
/// `AnalyticsContext::Instance()->TopDialog.Provide(this, [this] { return ...; })`.
class AnalyticsContext : public Service<AnalyticsContext>
{
public:
    /// An answer that is asked for when needed, and absent while nobody provides it.
    template <class T>
    class Fact
    {
    public:
        void Provide(const QObject* owner, std::function<std::optional<T>()> answer)
        {
            _owner = owner;
            _answer = std::move(answer);
        }

        std::optional<T> operator()() const { return _owner ? _answer() : std::nullopt; }

    private:
        QPointer<const QObject> _owner;
        std::function<std::optional<T>()> _answer;
    };

    struct SquadBudget
    {
        qint64 weeklyMaximum = 0;
        /// The prices of the coach and the players together.
        qint64 spent = 0;
    };

    /// The current full screen, or null.
    Fact<const QObject*> CurrentScreen;
    /// The topmost open dialog, or null.
    Fact<const QObject*> TopDialog;
    /// Absent until the squad service is ready and holds the first squad. Data-stream events wait for it.
    Fact<SquadBudget> FirstSquad;
    /// The push-messaging service's id of this installation. The session event waits for it.
    Fact<QString> InstallationId;
    /// The advertising id, from the advert service.
    Fact<QString> AdvertiserId;
    /// The id of the local player of the platform's game services.
    Fact<QString> StoreLoginId;

    /// The name of the top dialog, else that of the current screen, else "unknown".
    QString ScreenName() const;
    /// The current screen as "name (type)"; empty without one.
    QString DescribeCurrentScreen() const;
};

} // namespace kestrova
