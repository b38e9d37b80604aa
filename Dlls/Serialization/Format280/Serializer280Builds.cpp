// The profiles of the format-2.80 serializer and their request table. A request of the same meaning as a
// 2.70 request keeps the 2.70 row under this format's number of it; the requests above 1080 keep the
// 4.10 row of their meaning (the logging settings over this profile's codec, the number lists).
// The binary project file with "Project.dat" (1038, 1039), its header (1042), "Project.dat" alone (1066)
// and the project rebuild (1043) are the 2.70 rows over this profile's rows: the shortened file, the
// project database's version, "PATH", the logging-settings file's uses. Format 2.80 answers with workers
// of its own where it keeps its files otherwise: the information text into a text (1048), the
// pictures' "Picture.dat" with the file types (1033, 1035), the objects file over this format's figures
// (1083, 1084), the file versions (1087) and the project keys (1088); it answers with the 4.10 rows the
// recipe file (a request without its record answers 1), the recipe data files' read (1055, every block
// whatever the wParam) and the scripts (1061, 1062: "Script.dat" in the 4.10 keys, a text loaded as
// stored); the project settings table (1071,
// 1072) is the 2.90 one, under the same five block titles with the logging codec's entry. A stored
// screen is told, and a loaded one handed over, as in format 2.70.
#include "Format280/Serializer280Builds.h"

#include <algorithm>
#include <iterator>

#include "CComponentWnd.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format270/Files/ProjectSummary270.h"
#include "Format270/Serializer270Builds.h"
#include "Format280/Documents/ScreenDocuments280.h"
#include "Format280/Files/CrossReferenceRebuild280.h"
#include "Format280/Files/ObjectsFileRequests280.h"
#include "Format280/Files/LoggingSettings280.h"
#include "Format280/Files/PictureFileRequests280.h"
#include "Format280/Files/ProjectFileRequests280.h"
#include "Format280/Records/RecordFactory280.h"
#include "Format290/Files/SettingsTable290.h"
#include "Format330/Serializer330Builds.h"
#include "Format410/Serializer410Builds.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "FormatProfile.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "Service/SeriesRequestRows.h"
#include "SideFiles/ScriptDataFile.h"
#include "SlotTable.h"

namespace ser280
{
namespace
{
constexpr UINT kLast270Request = 1080;
constexpr UINT kLastRequest = 1088;

// The requests, by their later number, that 2.80 answers with workers of its own.
const SerializerRequest kOwnRows[] = {
    {WM_SER_READ_PROJECT_SUMMARY, nullptr, &ser270::ReadProjectSummary},
    {WM_SER_SAVE_PICTURE_LIBRARY, nullptr, &SavePictureLibrary},
    {WM_SER_LOAD_PICTURE_LIBRARY, nullptr, &LoadPictureLibrary},
    {WM_SER_EXPORT_OBJECTS_FILE, nullptr, &ExportObjectsFile},
    {WM_SER_IMPORT_OBJECTS_FILE, nullptr, &ImportObjectsFile},
    {WM_SER_READ_FILE_VERSION, nullptr, &ReadFileVersion},
    {WM_SER_READ_PROJECT_KEYS, nullptr, &ReadProjectKeys},
    {WM_SER_EXPORT_TEXT_TABLE, nullptr, &ser290::ExportSettingsTable},
    {WM_SER_IMPORT_TEXT_TABLE, nullptr, &ser290::ImportSettingsTable},
};

// The requests below 1081, by their later number, that 2.80 answers with the 4.10 build's rows where
// 2.70 has its own: the recipe file (a request without its record answering 1), the recipe data files
// read whatever the wParam, and the scripts ("Script.dat" in the 4.10 keys, a loaded text as stored).
const UINT kRows410[] = {WM_SER_SAVE_RECIPE_FILE, WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_BLOCK,
                         WM_SER_LOAD_SCRIPT_FILE, WM_SER_SAVE_SCRIPT_FILE};

SerializerRequest Row410(UINT laterNumber)
{
    const SerializerBuild& base = ser410::Rask410Build();
    for (int32_t i = 0; i < base.requestCount; ++i)
        if (base.requests[i].number == laterNumber)
            return base.requests[i];
    return {laterNumber, &CSerializerWnd::OnWorkerNotBuilt};
}

// The row of a request by its later number, as 2.80 answers it under its own number.
SerializerRequest RowOf280(SerializerRequest request)
{
    for (UINT number : kRows410)
        if (number == request.number)
            request = Row410(number);
    for (const SerializerRequest& own : kOwnRows)
        if (own.number == request.number)
            request = own;
    request.number = NumberOf280(request.number);
    return request;
}

template <const FormatProfile& kProfile> CFileRecord* MakeRecord280(int32_t typeCode, int32_t screenKind)
{
    return ScreenDocumentFormat280::Of<kProfile>().CreateRecord(typeCode, screenKind);
}

ScreenObjectRecord* MakeEditorRecord280(int32_t typeCode)
{
    return Format280Records().CreateEditorRecord(typeCode);
}

// The 2.70 files' layouts but for the communication settings file (its extra interface records in the
// later formats' form, the device data items' third option), the logging-settings file, which 2.70
// does not keep: the 2.90 codec's layout, with the alarm log's output quads of this format, and
// "Script.dat" in the 4.10 keys, which the rebuild writes back as the script requests do, and the uses
// of "Message.dat" found by "MID", as the later formats find them.
FormatLayouts Layouts280()
{
    FormatLayouts layouts = ser270::Layouts270();
    layouts.commSettings = &CCommSettingsFile::kLayout280;
    layouts.loggingSettings = &NewLoggingSettingsCsv280;
    layouts.scriptData = &kScriptData410;
    layouts.messageFiles = nullptr;
    return layouts;
}

// The 2.70 rules but that "Project.dat" keeps the project path, the settings table's logging rows are
// the logging codec's entry, and the binary project file holds no logs and the database's version.
FormatSwitches Switches280()
{
    FormatSwitches switches = ser270::Switches270();
    switches.projectDatKeepsPath = true;
    switches.settingsTableLoggingEntry = true;
    switches.projectFileKeepsLogs = false;
    switches.projectVersionFromDatabase = true;
    return switches;
}

// The record fields are format 2.70's, but that a key button gives the editor the key value it stores
// for every key, bit 4 of the flag byte makes the kinds 56 and 57 bit operations, and a lamp lists the
// pictures it shows.
RecordProfile RecordFields280()
{
    RecordProfile fields = ser270::RecordFields270();
    fields.fixedValueKeys = false;
    fields.operationLookAhead = {};
    fields.lampPictureUses = true;
    return fields;
}

template <const FormatProfile& kProfile> FormatProfile Profile280(const SerializerSeries& series)
{
    return {"2.80",
            280,
            &Format280Build<kProfile>,
            {&MakeRecord280<kProfile>, &MakeEditorRecord280},
            Layouts280(),
            Switches280(),
            &series,
            &kRebuild280,
            RecordFields280()};
}
} // namespace

// The ten requests 2.80 orders otherwise stand where format 3.30 has them.
UINT NumberOf280(UINT laterNumber)
{
    return ser330::NumberOf330(laterNumber);
}

UINT LaterNumberOf(UINT number280)
{
    return ser330::LaterNumberOf(number280);
}

std::vector<SerializerRequest> Format280Requests()
{
    std::vector<SerializerRequest> requests;
    for (SerializerRequest request : ser270::Format270Requests())
    {
        request.number = ser270::LaterNumberOf(request.number);
        requests.push_back(RowOf280(request));
    }
    const SerializerBuild& base = ser410::Rask410Build();
    for (int32_t i = 0; i < base.requestCount; ++i)
        if (base.requests[i].number > kLast270Request && base.requests[i].number <= kLastRequest)
            requests.push_back(RowOf280(base.requests[i]));
    std::sort(requests.begin(), requests.end(),
              [](const SerializerRequest& a, const SerializerRequest& b) { return a.number < b.number; });
    return requests;
}

template <const FormatProfile& kProfile> const SerializerBuild& Format280Build()
{
    static const std::vector<SerializerRequest> requests = WithSeriesRows(Format280Requests(), *kProfile.series);
    const SerializerBuild& build270 = ser270::kMivo270Profile.Requests();
    static const SerializerBuild build = {kProfile.series->name,
                                          SLOT_SERIALIZER,
                                          requests.data(),
                                          static_cast<int32_t>(requests.size()),
                                          build270.savedAnnouncements,
                                          build270.savedAnnouncementCount,
                                          &kProfile,
                                          build270.screenRules};
    return build;
}

template <const FormatProfile& kProfile> CComponentWnd* NewSerializerWindow(HINSTANCE)
{
    auto* window = new CSerializerWnd(Format280Build<kProfile>());
    window->SetDocumentFactory(&NewScreenDocument<kProfile>);
    return window;
}

const FormatProfile kMivo280Profile = Profile280<kMivo280Profile>(kMivoSerializerSeries);
const FormatProfile kLobi280Profile = Profile280<kLobi280Profile>(kLobiSerializerSeries);
const FormatProfile kBrax280Profile = Profile280<kBrax280Profile>(kBraxSerializerSeries);
const FormatProfile kCimo280Profile = Profile280<kCimo280Profile>(kCimoSerializerSeries);

template const SerializerBuild& Format280Build<kMivo280Profile>();
template const SerializerBuild& Format280Build<kLobi280Profile>();
template const SerializerBuild& Format280Build<kBrax280Profile>();
template const SerializerBuild& Format280Build<kCimo280Profile>();
template CComponentWnd* NewSerializerWindow<kMivo280Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kLobi280Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kBrax280Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kCimo280Profile>(HINSTANCE);
} // namespace ser280
