#pragma once

#include "devserver/accounts/JsonTypes.h"

#include <optional>

namespace kestrova::devserver {

// One JSON document of the data folder, written only when its content changes.
class JsonFile
{
public:
    // Without a folder nothing is read or written.
    JsonFile(const QString& dataDir, const QString& name);

    // Nothing when there is no file; throws when one exists but cannot be read.
    std::optional<nlohmann::json> Read();
    void Write(const nlohmann::json& document);
    // Writes a document beside the file under a name of its own, never over an earlier one: "accounts.STEM.json",
    // then "accounts.STEM-2.json" and on. The path written, or nothing without a folder or when it cannot be written.
    std::optional<QString> WriteBeside(const QString& stem, const nlohmann::json& document) const;
    // Whether there is a folder to keep the file in, so that a caller can spare itself the building of a document.
    bool IsKept() const { return !_path.isEmpty(); }

private:
    QString _path;
    QByteArray _saved;
};

} // namespace kestrova::devserver
