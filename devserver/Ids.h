#pragma once

#include "core/Guid.h"

namespace kestrova::devserver {

enum class IdKind
{
    Week = 1,
    WomenWeek,
    Season,
    Arena,
    Tournament,
    Club,
    Member,
    Match,
    Country,
    City,
    CarBrand,
    Category,
    Product,
    Bundle,
    Announcement,
    League,
    Emblem,
    Question,
    Answer,
    Rival,
    RankedTeam,
    Stadium,
    Tribune,
    Fan,
    Mission,
    Duel,
    Quiz,
    QuizQuestion,
    QuizAnswer,
};

// The things of the invented world are numbered; their identifiers spell kind and number.
Guid IdOf(IdKind kind, int number);
// Nothing unless the identifier is of that kind and its number lies within first and last.
std::optional<int> NumberOf(IdKind kind, const std::optional<Guid>& id, int first, int last);

} // namespace kestrova::devserver
