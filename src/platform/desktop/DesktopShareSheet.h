#pragma once

#include "platform/ShareSheet.h"

namespace kestrova {

/// A desktop has no share sheet: sharing saves a copy of the file into a folder of the user's, and says where.
class DesktopShareSheet : public ShareSheet
{
public:
    explicit DesktopShareSheet(QString folder) : _folder(std::move(folder)) {}

    void Share(const ShareRequest& request, std::function<void(const ShareOutcome&)> done) override;

private:
    QString _folder;
};

} // namespace kestrova
