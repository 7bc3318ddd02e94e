/*
 * Offers each listed record type by its name at run time, with a function that decodes a payload
 * and gives it back as JSON and as bytes. The table is made from the record list at compile time,
 * so a record added to that list appears here without further work. FindRecordType picks the
 * entry, and its transcribe function does the rest.
 */
#include "protocol/RecordTypes.h"

#include "protocol/AllRecords.h"
#include "protocol/Codec.h"
#include "protocol/RecordList.h"

namespace kestrova {
namespace {

template <typename T>
RecordTranscript Transcribe(QByteArrayView payload)
{
    // An answer without data is recognised before the record's own type is tried, whichever type
    // was chosen. Only the start of the payload is compared, and the bytes returned are those of
    // NoData alone, without anything that followed.
    if (payload.startsWith(Encode(NoData())))
        return {ToJson(NoData()), Encode(NoData())};
    const T record = Decode<T>(payload);
    return {ToJson(record), Encode(record)};
}

// The name is the type's identifier turned into text, so a lookup has to match it exactly, case
// included.
#define KESTROVA_RECORD_TYPE(Name) {#Name, Transcribe<Name>},
constexpr RecordType AllRecordTypes[] = {KESTROVA_FOR_EACH_RECORD(KESTROVA_RECORD_TYPE)};
#undef KESTROVA_RECORD_TYPE

} // namespace

std::span<const RecordType> RecordTypes()
{
    return AllRecordTypes;
}

const RecordType* FindRecordType(std::string_view name)
{
    const auto* found = std::ranges::find(AllRecordTypes, name, &RecordType::name);
    // The pointer leads into a constant table and stays valid for the whole run; an unknown name
    // gives null.
    return found == std::end(AllRecordTypes) ? nullptr : found;
}

} // namespace kestrova
