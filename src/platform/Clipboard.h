#pragma once

#include "core/Service.h"

namespace kestrova {

/// The system's clipboard.
class Clipboard : public Service<Clipboard>
{
public:
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
};

} // namespace kestrova
