#pragma once

#include <QString>

#include <memory>

// What the panels that serve every feature open with.
namespace kestrova {

namespace PanelWebPageProvider {
struct Data
{
    QString url{};
};
} // namespace PanelWebPageProvider

namespace PanelInfoDetailProvider {
struct Data
{
    QString title{};
    QString decription{};
};
} // namespace PanelInfoDetailProvider

namespace PanelToastFeedbackProvider {
struct Data
{
    QString toastFeedbackDescription{}; // a language key
};
} // namespace PanelToastFeedbackProvider

} // namespace kestrova
