#include "protocol/AllRecords.h"
#include "protocol/Codec.h"
#include "protocol/RecordList.h"
#include "protocol/codec/ContainerFormats.h"

namespace kestrova::wire {
namespace {

[[noreturn]] void ThrowDecodeError(const ReadFailure& failure)
{
    const std::string path = failure.path.substr(failure.path.starts_with('.') ? 1 : 0);
    throw DecodeError(path.empty() ? failure.reason : failure.reason + " at " + path);
}

} // namespace

template <typename T>
QByteArray Payload<T>::Encode(const T& value)
{
    Writer out;
    Format<T>::Write(out, value);
    return out.Bytes();
}

template <typename T>
T Payload<T>::Decode(QByteArrayView bytes)
{
    Reader in(bytes);
    T value{};
    try {
        Format<T>::Read(in, value);
    } catch (const ReadFailure& failure) {
        ThrowDecodeError(failure);
    }
    return value;
}

template <typename T>
QString Payload<T>::ToJson(const T& value, JsonStyle style)
{
    JsonWriter json;
    Format<T>::Show(json, value);
    return json.ToString(style);
}

#define KESTROVA_INSTANTIATE_PAYLOAD(Name) template struct Payload<Name>;
KESTROVA_FOR_EACH_RECORD(KESTROVA_INSTANTIATE_PAYLOAD)
#undef KESTROVA_INSTANTIATE_PAYLOAD

// The other shapes of a whole payload. One that is missing here shows as a link error; std::optional needs no line.
template struct Payload<bool>;
template struct Payload<std::uint8_t>;
template struct Payload<int>;
template struct Payload<std::uint32_t>;
template struct Payload<std::int64_t>;
template struct Payload<float>;
template struct Payload<double>;
template struct Payload<QString>;
template struct Payload<SecretText>;
template struct Payload<Guid>;
template struct Payload<DateTime>;
template struct Payload<Decimal>;
template struct Payload<AvailableLanguages>;
template struct Payload<DueConfigTypes>;
template struct Payload<JokerRewardTypes>;
template struct Payload<std::tuple<Guid, std::optional<Guid>, bool>>;
template struct Payload<std::tuple<Guid, std::optional<Guid>, int>>;
template struct Payload<std::tuple<Guid, std::optional<Guid>, std::uint8_t>>;
template struct Payload<std::tuple<Guid, std::uint8_t>>;
template struct Payload<std::tuple<std::optional<Guid>, std::optional<Guid>>>;
template struct Payload<std::tuple<std::optional<Guid>, std::optional<int>, bool>>;
template struct Payload<std::vector<AnnouncementData>>;
template struct Payload<std::vector<DataBundle>>;
template struct Payload<std::vector<DataTeamLeagueDetails>>;
template struct Payload<std::vector<DataTeamOfSuperLeague>>;
template struct Payload<std::vector<DataTournamentRankingDetail>>;
template struct Payload<std::vector<DataTribuneRanking>>;
template struct Payload<std::vector<Guid>>;
template struct Payload<std::vector<InitialRewardPopupData>>;
template struct Payload<std::vector<ReceiveDataArena>>;
template struct Payload<std::vector<ReceiveDataCarBrand>>;
template struct Payload<std::vector<ReceiveDataCity>>;
template struct Payload<std::vector<ReceiveDataCoachSummaryWeeksPointDetails>>;
template struct Payload<std::vector<ReceiveDataCountry>>;
template struct Payload<std::vector<ReceiveDataDialogBadge>>;
template struct Payload<std::vector<ReceiveDataFormation>>;
template struct Payload<std::vector<ReceiveDataGender>>;
template struct Payload<std::vector<ReceiveDataJoinLeagueView>>;
template struct Payload<std::vector<ReceiveDataLeagueDetailView>>;
template struct Payload<std::vector<ReceiveDataMissions>>;
template struct Payload<std::vector<ReceiveDataMyLeagues>>;
template struct Payload<std::vector<ReceiveDataPlayer>>;
template struct Payload<std::vector<ReceiveDataPlayerSummaryWeeksPointDetails>>;
template struct Payload<std::vector<ReceiveDataStadium>>;
template struct Payload<std::vector<ReceiveDataSupportableTeam>>;
template struct Payload<std::vector<ReceiveDataUserRankingDetails>>;
template struct Payload<std::vector<ReceiveDataWeeklyFixtures>>;
// The index of the picture cache.
template struct Payload<OrderedMap<QString, DateTime>>;

} // namespace kestrova::wire
