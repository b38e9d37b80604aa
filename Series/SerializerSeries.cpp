#include "SerializerSeries.h"

#include <iterator>

#include "Contracts/Serializer/SerializerMessages.h"

namespace
{
const int32_t kSevaModels[] = {48, 52, 54};
const int32_t kRaskModels[] = {36, 40};

// The Rask builds of format 4.70 answer neither the card picture list nor the station and native tag
// files, the object file list, the tag files of the AB link, the movie settings or the logging probe;
// the screen library's save and the device-tag refresh answer as the object file list and the probe.
const UINT kRaskDropped[] = {WM_SER_SYNC_PICTURE_LIBRARY,   WM_SER_WRITE_STATION_TAG_XML,
                             WM_SER_NATIVE_TAGS_RESERVED,   WM_SER_WRITE_NATIVE_TAG_FILE,
                             WM_SER_LIST_OBJECT_FILES,      WM_SER_SAVE_ABTAG_FILE,
                             WM_SER_LOAD_ABTAG_FILE,        WM_SER_SAVE_PROJECT_DB_BINARY,
                             WM_SER_LOAD_PROJECT_DB_BINARY, WM_SER_READ_LOGGING_FILE_VALUES};
const SerializerRequestPair kRaskAnswersAs[] = {
    {WM_SER_SAVE_SCREEN_LIBRARY, WM_SER_LIST_OBJECT_FILES},
    {WM_SER_REFRESH_DEVICE_TAGS, WM_SER_READ_LOGGING_FILE_VALUES}};

template <typename Row, size_t Count> constexpr int32_t CountOf(const Row (&)[Count])
{
    return static_cast<int32_t>(Count);
}
} // namespace

const SerializerSeries kSevaSerializerSeries = {
    "Seva", kSevaModels, CountOf(kSevaModels), 52, nullptr, 0, nullptr, 0, nullptr, 0};

const SerializerSeries kRaskSerializerSeries = {"Rask",
                                                kRaskModels,
                                                CountOf(kRaskModels),
                                                36,
                                                kRaskDropped,
                                                CountOf(kRaskDropped),
                                                kRaskAnswersAs,
                                                CountOf(kRaskAnswersAs),
                                                nullptr,
                                                0};

bool SerializerSeries::KeepsModel(int32_t model) const
{
    for (int32_t i = 0; i < headerModelCount; ++i)
        if (headerModels[i] == model)
            return true;
    return false;
}

int32_t SerializerSeries::ModelOfHeader(uint8_t stored) const
{
    return KeepsModel(stored) ? stored : -1;
}

bool SerializerSeries::Drops(UINT number) const
{
    for (int32_t i = 0; i < droppedRequestCount; ++i)
        if (droppedRequests[i] == number)
            return true;
    return false;
}

UINT SerializerSeries::AnsweredAs(UINT number) const
{
    for (int32_t i = 0; i < answersAsCount; ++i)
        if (answersAs[i].number == number)
            return answersAs[i].other;
    for (int32_t i = 0; i < swappedRequestCount; ++i)
    {
        if (swappedRequests[i].number == number)
            return swappedRequests[i].other;
        if (swappedRequests[i].other == number)
            return swappedRequests[i].number;
    }
    return number;
}
