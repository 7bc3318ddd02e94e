/*
 * Ties each daily panel type to the panel class that shows it and the way its record arrives. A
 * provider either takes a record handed over by the caller or fetches one by opcode, then passes
 * it to a filler that hands it to the panel.
 */
#include "screens/daily/PanelDailyLogin.h"
#include "screens/daily/PanelQuestionOfTheDay.h"
#include "screens/daily/PanelSurvey.h"
#include "ui/panels/data/RewardPanelData.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

namespace {

void FillDailyLogin(PanelDailyLogin& panel, const DataDailyLoginPopup& record)
{
    // SetData is a coroutine that takes its record by value, so it may go on after this returns
    // and the reference ends.
    panel.SetData(record);
}

void FillQuestion(PanelQuestionOfTheDay& panel, const ReceiveDataQuestion& question)
{
    panel.QuestionData = question;
    panel.Init();
}

void FillSurvey(PanelSurvey& panel, const ReceiveDataSurvey& survey)
{
    panel.Data = survey;
    panel.Init();
}

} // namespace

void RegisterDailyFeature(ServiceStack&)
{
    Providers::WithData<PanelDailyLogin, PanelDailyLoginProvider::Data>(
        PanelTypes::DailyLogin, [](PanelDailyLogin& panel, const PanelDailyLoginProvider::Data& data) {
            FillDailyLogin(panel, data.dailyLoginData);
        });
    Providers::Fetching<PanelDailyLogin, Opcodes::DailyLoginMission>(PanelTypes::DailyLogin, FillDailyLogin);
    Providers::Fetching<PanelQuestionOfTheDay, Opcodes::GetShouldOpenQuestionPanel>(PanelTypes::DailyQuestion,
                                                                                    FillQuestion);
    // Both question types share one panel, request and filler.
    Providers::Fetching<PanelQuestionOfTheDay, Opcodes::GetShouldOpenQuestionPanel>(PanelTypes::DailyQuestionAd,
                                                                                    FillQuestion);
    Providers::Fetching<PanelSurvey, Opcodes::GetSurvey>(PanelTypes::Survey, FillSurvey);
}

} // namespace kestrova
