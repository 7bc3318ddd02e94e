#pragma once

#include "platform/DataFolder.h"

#include <QFile>

#include <nlohmann/json.hpp>

namespace kestrova {

/// What the desktop has journalled of one call to one analytics service ("app-analytics", "attribution", "engagement"
/// or "data-stream"), oldest first.
inline std::vector<nlohmann::ordered_json> Journal(const std::string& service, const std::string& call = "event")
{
    std::vector<nlohmann::ordered_json> entries;
    QFile file(DataFolder::File("analytics.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    while (!file.atEnd()) {
        auto entry = nlohmann::ordered_json::parse(file.readLine().toStdString());
        if (entry["service"] == service && entry["call"] == call)
            entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace kestrova
