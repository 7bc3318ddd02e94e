#pragma once

#include "core/Service.h"

#include <functional>

namespace kestrova {

/// What to hand to the share sheet.
struct ShareRequest
{
    QString file;
    QString subject;
    QString text;
    QString url;
};

enum class ShareResult
{
    Shared,
    NotShared,
    Undetermined
};

/// How a share ended: the chosen target's name, and where the picture was saved when sharing means saving it.
struct ShareOutcome
{
    ShareResult result = ShareResult::Undetermined;
    QString target;
    std::optional<QString> savedTo;
};

/// The system's share sheet.
class ShareSheet : public Service<ShareSheet>
{
public:
    /// `done` is called once, perhaps before Share() returns.
    virtual void Share(const ShareRequest& request, std::function<void(const ShareOutcome&)> done) = 0;
};

} // namespace kestrova
