#pragma once

#include "protocol/Record.h"

namespace kestrova {

// A sponsor's advert, attached to the daily question and to the quiz.
struct DataSponsoredAd
{
    OptionalText Link{};
    OptionalText ImageUrl{};

    WIRE_RECORD(DataSponsoredAd, Link, ImageUrl)
};

// One answer of a question, or one option of a survey.
struct ReceiveDataAnswer
{
    std::optional<Guid> id{};
    OptionalText answer{};

    WIRE_RECORD(ReceiveDataAnswer, id, answer)
};

// The question of the day.
struct ReceiveDataQuestion
{
    std::optional<Guid> id{};
    std::optional<Guid> userAnswerId{};
    OptionalText question{};
    OptionalList<ReceiveDataAnswer> answers{std::in_place};
    std::optional<Guid> correctAnswerId{};
    std::optional<kestrova::DataSponsoredAd> DataSponsoredAd{};

    WIRE_RECORD(ReceiveDataQuestion, id, userAnswerId, question, answers, correctAnswerId, DataSponsoredAd)
};

// The store's question for the free joker.
struct DataQuestionAnswer
{
    std::optional<Guid> Id{};
    std::optional<Guid> UserAnswerId{};
    OptionalText Question{};
    OptionalList<ReceiveDataAnswer> Answers{std::in_place};
    std::optional<Guid> CorrectAnswerId{};

    WIRE_RECORD(DataQuestionAnswer, Id, UserAnswerId, Question, Answers, CorrectAnswerId)
};

// Whether the free-joker question was answered rightly.
struct DataSetAnswerQuestion
{
    int Type{};
    bool IsCorrect{};

    WIRE_RECORD(DataSetAnswerQuestion, Type, IsCorrect)
};

// The survey's question.
struct ReceiveDataSurvey
{
    std::optional<Guid> id{};
    OptionalText surveyQuestion{};
    OptionalList<ReceiveDataAnswer> answers{std::in_place};

    WIRE_RECORD(ReceiveDataSurvey, id, surveyQuestion, answers)
};

} // namespace kestrova
