#pragma once

#include "platform/Device.h"

#include <optional>

namespace kestrova {

/// A Linux computer. Its facts are gathered when they are first asked for.
class DesktopDevice : public Device
{
public:
    DeviceFacts Facts() const override;
    Battery BatteryState() const override;
    QLocale::Language SystemLanguage() const override;
    QLocale::Script SystemScript() const override;

private:
    mutable std::optional<DeviceFacts> _facts;
};

} // namespace kestrova
