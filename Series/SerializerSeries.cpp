#include "SerializerSeries.h"

#include "Contracts/Serializer/SerializerMessages.h"
#include "Seva/SevaVideoDisplayModels.h"

namespace
{
template <typename Row, size_t Count> constexpr int32_t CountOf(const Row (&)[Count])
{
    return static_cast<int32_t>(Count);
}

// The Seva builds keep the models 52 and 54 in format 4.20, and 48 besides from format 4.50 on.
const int32_t kSeva420Models[] = {52, 54};
const int32_t kSeva450Models[] = {48, 52, 54};
const SerializerModelRow kSevaModels[] = {{420, kSeva420Models, CountOf(kSeva420Models)},
                                          {450, kSeva450Models, CountOf(kSeva450Models)}};

// The Rask builds keep the models 36 and 40 in the formats 3.42 to 4.20, and 38 and 42 besides from
// format 4.50 on.
const int32_t kRask342Models[] = {36, 40};
const int32_t kRask450Models[] = {36, 38, 40, 42};
const SerializerModelRow kRaskModels[] = {{342, kRask342Models, CountOf(kRask342Models)},
                                          {450, kRask450Models, CountOf(kRask450Models)}};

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

// The Seva filter of a save also takes out the keys 65046 and 65048; the model 54 keeps every key and
// screen operation.
const int32_t kSevaFilteredKeys[] = {65046, 65048};
const int32_t kSevaEveryOperationModels[] = {54};
} // namespace

// clang-format off
constexpr SerializerSeries kSevaRow = {
    "Seva",
    kSevaModels, CountOf(kSevaModels), 52,
    nullptr, 0, nullptr, 0, nullptr, 0,
    true, true, false,
    true, true, kSevaFilteredKeys, CountOf(kSevaFilteredKeys), true,
    true, true, false, false, false,
    true, false, false, false, false, false, false, false};

// The Rask rebuild knows no native-tag link and leaves the controller files' names as they are; its
// files store every address number as it is, know no video display and keep a popup's boolean option
// in byte 54; its part records magnify every font, scale a position in every model conversion and keep
// no second condition for the Seva panel models, scale a lamp's area and know four pie chart data
// types, keep a numeric input's frame colour by its palette index, give an empty selector position the
// scale bytes 1 and 1, read a text figure's second placement code from three bits, scale a figure's
// size with its last pixel, show a picture display's second kind on the models 48, 52 and 54 and keep a
// button's font code 8 and the scales of a rendered label; its scripts keep their text as the script manager holds it.
constexpr SerializerSeries kRaskRow = {
    "Rask",
    kRaskModels, CountOf(kRaskModels), 36,
    kRaskDropped, CountOf(kRaskDropped), kRaskAnswersAs, CountOf(kRaskAnswersAs), nullptr, 0,
    false, false, false,
    false, false, nullptr, 0, false,
    false, false, true, true, true,
    false, true, true, true, true, true, true, true};
// clang-format on

namespace
{
// The standard font and the fonts 2, 6, 7 and 8 of the Rask numerical input's font list.
constexpr uint8_t kRaskInputFontNumbers[] = {1, 2, 6, 7, 8};

// The Rask part records besides keep a print button's two texts and a picture display's frame option;
// its project headers keep the model code itself in every format; its fresh labels are magnified once
// and its fresh trend fonts take their own three bytes; a new format-4.20 bar graph's first scale block
// holds the later formats' 1 at byte 7; a numerical input's font number names one of its listed fonts.
constexpr SerializerSeries RaskRules(SerializerSeries row)
{
    row.barGraphScaleByte7In420 = 1;
    row.printButtonTextsKept = true;
    row.pictureFrameOption = true;
    row.modelByteAskedFrom = 0;
    row.freshLabelsMagnifiedOnce = true;
    row.freshTrendFontsZeroThreeSix = true;
    row.inputFontNumbers = kRaskInputFontNumbers;
    row.inputFontNumberCount = CountOf(kRaskInputFontNumbers);
    return row;
}
} // namespace

const SerializerSeries kRaskSerializerSeries = RaskRules(kRaskRow);

namespace
{
// The Seva key buttons of the older formats besides keep their key texts; from format 4.20 on its project
// headers store the database's code of the model, and the device manager is handed the project settings
// before "Project.dat" is written; its format-4.50 bar graph keeps the later formats' scale block; its
// video display is kept on the model the core's table names for it.
constexpr SerializerSeries SevaRules(SerializerSeries row)
{
    row.olderKeyButtonTexts = true;
    row.videoDisplayModels = kSevaVideoDisplayModels;
    row.videoDisplayModelCount = kSevaVideoDisplayModelCount;
    row.everyOperationModels = kSevaEveryOperationModels;
    row.everyOperationModelCount = CountOf(kSevaEveryOperationModels);
    row.modelByteAskedFrom = 420;
    row.projectSettingsToldFrom = 420;
    row.barGraphScaleByte7In450 = 1;
    return row;
}
} // namespace

const SerializerSeries kSevaSerializerSeries = SevaRules(kSevaRow);

namespace
{
// Whether the row of the format, the last one from whose format on it holds, lists the model.
bool RowsKeepModel(const SerializerModelRow* rows, int32_t rowCount, int32_t model, int32_t versionNumber)
{
    const SerializerModelRow* row = nullptr;
    for (int32_t i = 0; i < rowCount && rows[i].sinceVersion <= versionNumber; ++i)
        row = &rows[i];
    if (row == nullptr)
        return false;
    for (int32_t i = 0; i < row->modelCount; ++i)
        if (row->models[i] == model)
            return true;
    return false;
}
} // namespace

bool SerializerSeries::KeepsModel(int32_t model, int32_t versionNumber) const
{
    return RowsKeepModel(modelRows, modelRowCount, model, versionNumber);
}

int32_t SerializerSeries::ModelOfHeader(uint8_t stored, int32_t versionNumber) const
{
    return KeepsModel(stored, versionNumber) ? stored : -1;
}

int32_t SerializerSeries::ModelOfTransferHeader(uint8_t stored, int32_t versionNumber) const
{
    if (transferModelRows == nullptr)
        return ModelOfHeader(stored, versionNumber);
    return RowsKeepModel(transferModelRows, transferModelRowCount, stored, versionNumber) ? stored : -1;
}

bool SerializerSeries::AsksModelByte(int32_t versionNumber) const
{
    return modelByteAskedFrom != 0 && versionNumber >= modelByteAskedFrom;
}

bool SerializerSeries::TellsProjectSettings(int32_t versionNumber) const
{
    return versionNumber >= projectSettingsToldFrom;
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

bool SerializerSeries::ListsInputFont(uint8_t number) const
{
    for (int32_t i = 0; i < inputFontNumberCount; ++i)
        if (inputFontNumbers[i] == number)
            return true;
    return false;
}

bool SerializerSeries::FiltersKey(int32_t key) const
{
    for (int32_t i = 0; i < filteredKeyCount; ++i)
        if (filteredKeys[i] == key)
            return true;
    return false;
}

namespace
{
bool ListsModel(const int32_t* models, int32_t count, int32_t model)
{
    for (int32_t i = 0; i < count; ++i)
        if (models[i] == model)
            return true;
    return false;
}
} // namespace

bool SerializerSeries::KeepsVideoDisplayOn(int32_t model) const
{
    return videoDisplay && ListsModel(videoDisplayModels, videoDisplayModelCount, model);
}

bool SerializerSeries::KeepsEveryOperationOn(int32_t model) const
{
    return ListsModel(everyOperationModels, everyOperationModelCount, model);
}

const SerializerFormatRow* SerializerSeries::FormatRowOf(UINT number, int32_t versionNumber) const
{
    for (int32_t i = 0; i < formatRowCount; ++i)
        if (formatRows[i].versionNumber == versionNumber && formatRows[i].number == number)
            return &formatRows[i];
    return nullptr;
}

UINT SerializerSeries::AnsweredAs(UINT number, int32_t versionNumber) const
{
    const UINT answered = AnsweredAs(number);
    for (int32_t i = 0; i < formatSwapCount; ++i)
    {
        const SerializerFormatSwap& swap = formatSwaps[i];
        if (swap.versionNumber != versionNumber)
            continue;
        if (swap.pair.number == answered)
            return swap.pair.other;
        if (swap.pair.other == answered)
            return swap.pair.number;
    }
    return answered;
}

UINT SerializerSeries::NumberOf(UINT request) const
{
    for (int32_t i = 0; i < answersAsCount; ++i)
        if (answersAs[i].other == request)
            return answersAs[i].number;
    for (int32_t i = 0; i < swappedRequestCount; ++i)
    {
        if (swappedRequests[i].other == request)
            return swappedRequests[i].number;
        if (swappedRequests[i].number == request)
            return swappedRequests[i].other;
    }
    // A number that answers another request no longer reaches its own.
    for (int32_t i = 0; i < answersAsCount; ++i)
        if (answersAs[i].number == request)
            return 0;
    return Drops(request) ? 0 : request;
}

UINT SerializerSeries::NumberOf(UINT request, int32_t versionNumber) const
{
    for (int32_t i = 0; i < formatRowCount; ++i)
        if (formatRows[i].versionNumber == versionNumber && formatRows[i].from == request)
            return formatRows[i].number;
    // The number answers another job of the format's table now, and no number took this one.
    if (FormatRowOf(request, versionNumber) != nullptr)
        return 0;
    for (int32_t i = 0; i < formatSwapCount; ++i)
    {
        const SerializerFormatSwap& swap = formatSwaps[i];
        if (swap.versionNumber != versionNumber)
            continue;
        if (swap.pair.number == request)
            return NumberOf(swap.pair.other);
        if (swap.pair.other == request)
            return NumberOf(swap.pair.number);
    }
    return NumberOf(request);
}
