#pragma once

#include "protocol/Enumerations.h"
#include "protocol/Record.h"
#include "protocol/records/QuestionRecords.h"

namespace kestrova {

// The offer to go on after a wrong answer by watching an advert.
struct DataQuizAdDetails
{
    OptionalText Title{};
    OptionalText Desc{}; // {0} takes the user's advert count
    OptionalText AcceptButtonText{};
    OptionalText DenyButtonText{};
    int MaxAddCount{};

    WIRE_RECORD(DataQuizAdDetails, Title, Desc, AcceptButtonText, DenyButtonText, MaxAddCount)
};

// The description of one quiz joker.
struct DataQuizJokers
{
    Guid Id{};
    QuizJokerType Type{};
    OptionalText Name{};
    OptionalText Description{};
    OptionalText WatchBtn{};
    OptionalText CancelBtn{};
    OptionalText ImageUrl{};
    OptionalText UseBtn{};
    OptionalText UseDescription{};

    WIRE_RECORD(DataQuizJokers, Id, Type, Name, Description, WatchBtn, CancelBtn, ImageUrl, UseBtn, UseDescription)
};

// The quiz of the moment.
struct DataQuiz
{
    Guid QuizId{};
    OptionalMap<std::uint8_t, std::uint32_t> QuizStagePrizes{std::in_place};
    std::optional<DataSponsoredAd> SponsoredAdForQuiz{};
    OptionalList<DataQuizJokers> Jokers{};
    int UserAdCount{}; // adverts left
    std::optional<DataQuizAdDetails> AdDetails{};

    WIRE_RECORD(DataQuiz, QuizId, QuizStagePrizes, SponsoredAdForQuiz, Jokers, UserAdCount, AdDetails)
};

// What the goal joker did.
struct DataGoalRef
{
    Guid CorrectAnswerId{};
    int CorrectAnswerRefPoint{};

    WIRE_RECORD(DataGoalRef, CorrectAnswerId, CorrectAnswerRefPoint)
};

// What the double joker did.
struct DataDoubleRef
{
    std::optional<Guid> FirstAnswerId{};
    std::optional<int> FirstAnswerRefPoint{};
    std::optional<Guid> SecondAnswerId{};
    std::optional<int> SecondAnswerRefPoint{};

    WIRE_RECORD(DataDoubleRef, FirstAnswerId, FirstAnswerRefPoint, SecondAnswerId, SecondAnswerRefPoint)
};

// What the libero joker did.
struct DataLiberoRef
{
    std::optional<Guid> FirstAnswerId{};
    std::optional<int> FirstAnswerRefPoint{};
    std::optional<Guid> SecondAnswerId{};
    std::optional<int> SecondAnswerRefPoint{};

    WIRE_RECORD(DataLiberoRef, FirstAnswerId, FirstAnswerRefPoint, SecondAnswerId, SecondAnswerRefPoint)
};

// What the throw-in joker did.
struct DataThrowInRef
{
    std::optional<Guid> OldQuestionId{};
    std::optional<int> OldQuestionRefPoint{};
    std::optional<Guid> NewQuestionId{};
    std::optional<int> NewQuestionRefPoint{};

    WIRE_RECORD(DataThrowInRef, OldQuestionId, OldQuestionRefPoint, NewQuestionId, NewQuestionRefPoint)
};

// What a used joker did, with one member per kind.
struct DataJokerRef
{
    std::optional<Guid> QuestionId{};
    std::optional<int> QuestionRefPoint{};
    std::optional<DataGoalRef> GoalRef{};
    std::optional<DataDoubleRef> DoubleRef{};
    std::optional<DataLiberoRef> LiberoRef{};
    std::optional<DataThrowInRef> ThrowInRef{};

    WIRE_RECORD(DataJokerRef, QuestionId, QuestionRefPoint, GoalRef, DoubleRef, LiberoRef, ThrowInRef)
};

// One quiz joker of the user.
struct DataQuizUserJokers
{
    Guid Id{};
    QuizJokerType Type{};
    std::optional<bool> IsUsed{};
    std::optional<DataJokerRef> JokerRef{};

    WIRE_RECORD(DataQuizUserJokers, Id, Type, IsUsed, JokerRef)
};

// One answer of a quiz question; the screen knows it by its RefPoint.
struct DataQuizQuestionAnswer
{
    Guid Id{};
    OptionalText Answer{};
    int RefPoint{};
    AnswerStatus Status{};

    WIRE_RECORD(DataQuizQuestionAnswer, Id, Answer, RefPoint, Status)
};

// A quiz question with its answers and the state of the user's quiz.
struct DataQuizQuestionWithAnswers
{
    Guid Id{};
    AvailableLanguages Languages{};
    OptionalText Question{};
    OptionalList<DataQuizQuestionAnswer> Answers{std::in_place};
    std::uint8_t QuestionIndex{};
    std::optional<Guid> UserAnswerId{};
    std::optional<Guid> CorrectAnswerId{};
    bool IsAdJokerUsed{};
    bool IsQuizEnded{};
    OptionalText QuizName{};
    std::uint32_t TotalBudget{};
    OptionalList<DataQuizUserJokers> Jokers{};
    int QuestionRefPoint{};
    std::optional<int> CorrectAnswerRefPoint{};
    std::optional<int> UserAnswerRefPoint{};
    bool UseGoalJokerForce{};
    bool Doublejoker{};
    bool IsWonExternalCode{};
    OptionalText ResultMessage{};

    bool IsCorrectlyAnswered() const { return UserAnswerId && UserAnswerId == CorrectAnswerId; }

    WIRE_RECORD(DataQuizQuestionWithAnswers, Id, Languages, Question, Answers, QuestionIndex, UserAnswerId,
                CorrectAnswerId, IsAdJokerUsed, IsQuizEnded, QuizName, TotalBudget, Jokers, QuestionRefPoint,
                CorrectAnswerRefPoint, UserAnswerRefPoint, UseGoalJokerForce, Doublejoker, IsWonExternalCode,
                ResultMessage)
};

// The user's answer to a quiz question.
struct DataQuizAnswerQuestion
{
    Guid QuestionId{};
    std::uint8_t QuestionIndex{};
    Guid AnswerId{};
    int QuestionRefPoint{};
    int AnswerRefPoint{};

    WIRE_RECORD(DataQuizAnswerQuestion, QuestionId, QuestionIndex, AnswerId, QuestionRefPoint, AnswerRefPoint)
};

} // namespace kestrova
