#pragma once

#include "ui/panels/navigation/PanelService.h"

#include <vector>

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
/// The number with its sample record, or with none where its feature gives none.
Screen ScreenOf(PanelTypes type);

} // namespace kestrova::bench
