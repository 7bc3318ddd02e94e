#pragma once

namespace kestrova {

/// Registers the panels that serve every feature: dropdown lists, explanations, toasts and web pages.
void RegisterWidgetProviders();

} // namespace kestrova
