#pragma once

#include "core/Service.h"
#include "core/Task.h"

#include <QByteArrayList>

namespace kestrova {

/// The outside stream that takes the app's own event records. A put fails when the stream is unavailable.
class DataStream : public Service<DataStream>
{
public:
    struct Destination
    {
        QString accessKeyID;
        QString secretAccessKey;
        QString region;
        QString streamName;
    };

    struct Answer
    {
        int status = 0;
        QString statusName;
        QString json;
    };

    virtual Task<Answer> PutRecord(Destination destination, QByteArray record, QString partitionKey) = 0;
    virtual Task<Answer> PutRecords(Destination destination, QByteArrayList records, QString partitionKey) = 0;
};

} // namespace kestrova
