#pragma once

#include "engine/controls/Controls.h"
#include "engine/tween/Tween.h"
#include "protocol/Record.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// A row of the prize ladder: the stage it stands for, where it rests and how high it bounces while current.
class QuizStageRow : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtEarnPrice)
    STATE(int, index, Index, 0)
    STATE(double, startPosition, StartPosition, 0)
    STATE(double, targetPosition, TargetPosition, 0)

public:
    Label* EarnPrice() const { return txtEarnPrice; }
    /// The bounce or ease of this row, killed before the next one starts, so that the row comes back to rest.
    Tween motion;
};

/// The prize ladder beside the questions: four stages, each labelled with what reaching it is worth, and the row of
/// the stage in hand bouncing.
class QuizLayoutStageManager : public MyUI
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Seconds Step = 300ms;

    QList<QuizStageRow*> Rows() const;
    void SetPrizeLabels(const OrderedMap<std::uint8_t, std::uint32_t>& prizes);
    void Highlight(std::uint8_t question, std::pair<bool, bool> answer);
    /// "€0.25M": millions, in the culture's shortest form.
    static QString ConvertShortAmount(qint64 amount);
    /// The stage of a question, or none past the last.
    static std::optional<int> StageOf(int question);

protected:
    void Registration() override;
};

/// The celebration of a won prize: the total, shown for 4 s, after which it goes and says so.
class EventsQuizCongratulationsVfx : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtEarningsTotal)
    /// From 0 to 1 over the effect's life, for the template's confetti.
    STATE(double, progress, Progress, 0)

public:
    static constexpr Seconds Lifetime = 4s;
    static inline Event<> EventsQuizBravoAnimationsEnded;

    void SetEarningsTotal(qint64 amount);
    /// "1.500.000 €" in Turkish, "1,500,000 €" in English.
    static QString ConvertAmountStringFormat(qint64 amount);

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    Task<> EndLater();
    Tween _lifetime;
};

} // namespace kestrova
