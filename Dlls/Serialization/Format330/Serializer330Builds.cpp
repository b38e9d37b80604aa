// The profiles of the format-3.30 serializer and their request tables. A 3.30 build answers what the
// 4.10 build answers with the same handlers, up to 1098: a request of the same meaning keeps its
// handler under this format's number of it, and the handlers read the 3.30 rows of the profile (the
// binary project file's switches, the communication settings file's node table, the font image, the
// device file, the logging-settings codec, whose settings-table rows are its own); the screen documents
// are the format's own over its record table (ScreenDocuments330.h).
#include "Format330/Serializer330Builds.h"

#include <iterator>
#include <vector>

#include "CComponentWnd.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format330/Documents/ScreenDocuments330.h"
#include "Format330/Files/CrossReferenceRebuild330.h"
#include "Format330/Files/CLoggingSettingsCodec330.h"
#include "Format330/Records/RecordFactory330.h"
#include "Format330/RecordFields330.h"
#include "Format410/Serializer410Builds.h"
#include "FormatProfile.h"
#include "SideFiles/ScriptDataFile.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "Service/SeriesRequestRows.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "SideFiles/CFontDownloadFile.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SideFiles/RecipeFilesFormat.h"
#include "SlotTable.h"

namespace ser330
{
namespace
{
constexpr UINT kLastRequest = 1098;

// This format's number and the later formats' number of the ten requests it orders otherwise.
const SerializerRequestPair kOwnOrder[] = {
    {1048, WM_SER_READ_PROJECT_SUMMARY},  {1049, WM_SER_LOAD_REPRESENTATION_DATA},
    {1050, WM_SER_SAVE_RECIPE_LIST},      {1051, WM_SER_LOAD_RECIPE_LIST},
    {1052, WM_SER_SAVE_RECIPE_FILE},      {1053, WM_SER_LOAD_RECIPE_FILE},
    {1054, WM_SER_SAVE_RECIPE_BLOCK},     {1055, WM_SER_LOAD_RECIPE_BLOCK},
    {1056, WM_SER_READ_TRANSFER_PROJECT}, {1057, WM_SER_READ_TRANSFER_PROJECT_INFO},
};

template <const FormatProfile& kProfile> CFileRecord* MakeRecord330(int32_t typeCode, int32_t screenKind)
{
    return ScreenDocumentFormat330::Of<kProfile>().CreateRecord(typeCode, screenKind);
}

ScreenObjectRecord* MakeEditorRecord330(int32_t typeCode)
{
    return Format330Records().CreateEditorRecord(typeCode);
}

// The format's own rows: the communication settings file's 16 nodes, the 14 fonts in blocks of 128 KiB,
// "Device.dat" in the folder a request gives, its logging-settings file; the screen list and the recipe
// files as in 4.10.
constexpr FormatLayouts kLayouts330 = []
{
    FormatLayouts layouts = {&CCommSettingsFile::kLayout330, &CFontDownloadFile::kLayout330,
                             &ScreensFile::kLayout410, &DeviceTagFiles::kFormat330, &NewLoggingSettingsCsv330};
    layouts.recipeFiles = &RecipeFilesFormat::kFormat410;
    // the 4.10 script requests' keys, so that the rebuild reads and writes "Script.dat" as they do
    layouts.scriptData = &kScriptData410;
    return layouts;
}();
// The 4.10 rules, but the binary project file's: a header of form 0, a fresh image of zeros, the
// link-area pair at 108 and 110, the serial as the value "CT", the transfer header's fallback.
constexpr FormatSwitches kSwitches330 = {
    false, CNumberListFile::RoomNeeded::TextBytes, false, 0, true, true, true, true};

// clang-format off
template <const FormatProfile& kProfile>
constexpr FormatProfile Profile330(const SerializerSeries& series)
{
    return {"3.30", 330, &Build330<kProfile>,
            {&MakeRecord330<kProfile>, &MakeEditorRecord330},
            kLayouts330, kSwitches330, &series, &kRebuild330, kRecordFields330};
}
// clang-format on

// Format 3.42 keeps every 3.30 row under its own version but one: the project file's serial (block I
// bytes 140 to 143) is read into its own setting alone, and the value "CT" comes from "Project.dat".
// What its builds do otherwise are their series' rows.
template <const FormatProfile& kProfile> constexpr FormatProfile Profile342(const SerializerSeries& series)
{
    FormatProfile profile = Profile330<kProfile>(series);
    profile.version = "3.42";
    profile.versionNumber = 342;
    profile.switches.projectSerialIsValueCT = false;
    return profile;
}
} // namespace

UINT NumberOf330(UINT laterNumber)
{
    return OwnNumberOf(kOwnOrder, std::size(kOwnOrder), laterNumber);
}

UINT LaterNumberOf(UINT number330)
{
    return LaterNumberIn(kOwnOrder, std::size(kOwnOrder), number330);
}

// The format's table: the 4.10 rows up to 1098 under this format's numbers.
std::vector<SerializerRequest> Format330Requests()
{
    const SerializerBuild& base = ser410::Rask410Build();
    std::vector<SerializerRequest> requests;
    for (int32_t i = 0; i < base.requestCount; ++i)
    {
        SerializerRequest request = base.requests[i];
        const UINT number = NumberOf330(request.number);
        if (number > kLastRequest)
            continue;
        request.number = number;
        requests.push_back(request);
    }
    return requests;
}

template <const FormatProfile& kProfile> const SerializerBuild& Build330()
{
    static const std::vector<SerializerRequest> requests = WithSeriesRows(Format330Requests(), *kProfile.series);
    const SerializerBuild& base = ser410::Rask410Build();
    static const SerializerBuild build = {kProfile.series->name,
                                          SLOT_SERIALIZER,
                                          requests.data(),
                                          static_cast<int32_t>(requests.size()),
                                          base.savedAnnouncements,
                                          base.savedAnnouncementCount,
                                          &kProfile};
    return build;
}

template <const FormatProfile& kProfile> CComponentWnd* NewSerializerWindow(HINSTANCE)
{
    auto* window = new CSerializerWnd(Build330<kProfile>());
    window->SetDocumentFactory(&NewScreenDocument<kProfile>);
    return window;
}

const FormatProfile kLobi330Profile = Profile330<kLobi330Profile>(kLobiSerializerSeries);
const FormatProfile kTavo330Profile = Profile330<kTavo330Profile>(kTavoSerializerSeries);
const FormatProfile kBrax330Profile = Profile330<kBrax330Profile>(kBraxSerializerSeries);
const FormatProfile kCimo330Profile = Profile330<kCimo330Profile>(kCimoSerializerSeries);
const FormatProfile kMivo330Profile = Profile330<kMivo330Profile>(kMivoSerializerSeries);

template const SerializerBuild& Build330<kLobi330Profile>();
template const SerializerBuild& Build330<kTavo330Profile>();
template const SerializerBuild& Build330<kBrax330Profile>();
template const SerializerBuild& Build330<kCimo330Profile>();
template const SerializerBuild& Build330<kMivo330Profile>();
template CComponentWnd* NewSerializerWindow<kLobi330Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kTavo330Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kBrax330Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kCimo330Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kMivo330Profile>(HINSTANCE);

const FormatProfile kTavo342Profile = Profile342<kTavo342Profile>(kTavoSerializerSeries);
const FormatProfile kLobi342Profile = Profile342<kLobi342Profile>(kLobiSerializerSeries);
const FormatProfile kBrax342Profile = Profile342<kBrax342Profile>(kBraxSerializerSeries);
const FormatProfile kCimo342Profile = Profile342<kCimo342Profile>(kCimoSerializerSeries);

template const SerializerBuild& Build330<kTavo342Profile>();
template const SerializerBuild& Build330<kLobi342Profile>();
template const SerializerBuild& Build330<kBrax342Profile>();
template const SerializerBuild& Build330<kCimo342Profile>();
template CComponentWnd* NewSerializerWindow<kTavo342Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kLobi342Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kBrax342Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kCimo342Profile>(HINSTANCE);
} // namespace ser330
