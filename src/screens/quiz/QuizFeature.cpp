/*
 * Registers the quiz panel under its panel type and as a target for queued actions.
 */
#include "screens/quiz/PanelQuiz.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

void RegisterQuizFeature(ServiceStack&)
{
    Providers::Plain<PanelQuiz>(PanelTypes::Quiz);
    Providers::QueueTarget(PanelTypes::Quiz, TargetPanel::Quiz);
}

} // namespace kestrova
