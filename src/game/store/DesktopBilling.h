#pragma once

#include "platform/commerce/Billing.h"

namespace kestrova {

/// A desktop has no store. In a development build the development server plays it; a release build sells nothing.
class DesktopBilling : public Billing
{
public:
    Task<> Connect() override;
    Task<QString> Purchase(Order order) override;
};

} // namespace kestrova
