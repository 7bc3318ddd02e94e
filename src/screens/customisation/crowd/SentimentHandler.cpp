#include "screens/customisation/crowd/SentimentHandler.h"

#include "core/Log.h"

#include <QRandomGenerator>

namespace kestrova {

void SentimentHandler::AfterInitialize()
{
    MyUI::AfterInitialize();
    for (QQuickItem* child : childItems())
        if (auto* spectator = qobject_cast<Picture*>(child);
            spectator && child->objectName().startsWith("Active Emotions"))
            spectatorGO.append(spectator);
}

void SentimentHandler::Cheering()
{
    Show(0, 1.9);
}

void SentimentHandler::Dissapointed()
{
    Show(2, 3.9);
}

void SentimentHandler::Show(double from, double to)
{
    for (Picture* spectator : std::as_const(spectatorGO)) {
        // The variation is the digit just after "Active Emotions ".
        const QString name = spectator->objectName();
        const int variation = name.size() > 16 && name[16].isDigit() ? name[16].digitValue() : -1;
        if (variation < 0 || variation >= spectators.size()) {
            Log::Warning("{0} names no variation of the crowd.", name);
            continue;
        }
        const QStringList& looks = spectators[variation]->Looks();
        const int look = int(std::floor(from + QRandomGenerator::global()->generateDouble() * (to - from)));
        if (look < looks.size())
            spectator->SetArt(looks[look]);
    }
}

} // namespace kestrova
