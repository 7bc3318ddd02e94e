#pragma once

#include "ui/panels/navigation/PanelService.h"

namespace kestrova::bench {

/// A registered panel number, and what it takes to open it.
struct Screen
{
    PanelTypes type{};
    PanelData data{};
    /// The screen that it is opened from.
    PanelTypes from = PanelTypes::Home;

    template <IPanelProviderData Record>
    Screen& With(Record record)
    {
        data = PanelData(std::move(record));
        return *this;
    }

    Screen& From(PanelTypes screen)
    {
        from = screen;
        return *this;
    }
};

/// Every registered number that opens without data or has a line in a `bench.inc` beside its feature. The others are
/// named on standard error. The user must be signed in.
std::vector<Screen> Screens();
Screen ScreenOf(PanelTypes type);

/// Goes to the screen that `screen` is opened from, and lets it come to rest.
Task<> Approach(Screen screen);
/// Completes when the screen is drawn with the data that it asks for.
PanelTask Open(Screen screen);
Task<> Close(QPointer<MyUI> panel);

} // namespace kestrova::bench
