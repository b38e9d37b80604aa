// The profiles of the format-3.10 serializer and their request table. The table is the 3.30 table up to
// 1091, each row under the later formats' number of its meaning, so that 1048 to 1057 stand in the
// contract's order. The handlers read the 3.10 rows of the profile: the communication settings file
// (1077, 1078, 1091: three fixed records, each request answering what its read or write answers), the
// font download image (1029) and "Device.dat" read from the project manager's folder (1044) and
// written and packed alone (1045) as 2.70 keeps them, the recipe file (1054, 1055) as 4.10 keeps it.
// The pictures (1033, 1035) and the script files (1061, 1062) are the 2.70 workers'. The screen documents are
// the format's own over its record table (ScreenDocuments310.h). The binary project file and
// "Project.dat" (1038, 1039, 1042, 1043, 1048, 1049, 1051, 1066, 1088) are the 4.10 worker's over the
// profile's 3.10 layout row and switches; the settings table (1071, 1072) holds the smaller system
// block the profile's rows give.
#include "Format310/Serializer310Builds.h"

#include <iterator>

#include "CComponentWnd.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format270/Files/PictureFileRequests270.h"
#include "Format270/Files/ScriptFileRequests270.h"
#include "Format310/Documents/ScreenDocuments310.h"
#include "Format310/Records/RecordFactory310.h"
#include "Format330/Files/CLoggingSettingsCodec330.h"
#include "Format330/RecordFields330.h"
#include "Format330/Serializer330Builds.h"
#include "Format410/Files/CrossReferenceRebuild410.h"
#include "Format410/Files/ProjectFileBlocks410.h"
#include "Format410/Serializer410Builds.h"
#include "FormatProfile.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "Service/SeriesRequestRows.h"
#include "SideFiles/CFontDownloadFile.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SideFiles/RecipeFilesFormat.h"
#include "SideFiles/ScriptDataFile.h"
#include "SlotTable.h"

namespace ser310
{
namespace
{
constexpr UINT kLastRequest = 1091;
constexpr int32_t kVersionNumber = 310;

// The requests of a 2.70 worker, by their later number.
const SerializerRequest kOwnRequests[] = {
    {WM_SER_SAVE_PICTURE_LIBRARY, nullptr, &ser270::SavePictureLibrary},
    {WM_SER_LOAD_PICTURE_LIBRARY, nullptr, &ser270::LoadPictureLibrary},
    {WM_SER_LOAD_SCRIPT_FILE, nullptr, &ser270::LoadScriptFile},
    // the writer of the keys that reader reads: the 3.30 writer's keys are the other way round
    {WM_SER_SAVE_SCRIPT_FILE, nullptr, &ser270::SaveScriptFile},
};

// A loaded screen's objects are handed over in the managers' bracket, but the script manager is told
// nothing; the user manager as in format 3.30; creation mode 7 loads quietly.
constexpr ScreenRequestRules kScreenRules310 = []
{
    ScreenRequestRules rules;
    rules.tellsScriptManager = false;
    return rules;
}();

template <const FormatProfile& kProfile> CFileRecord* MakeRecord310(int32_t typeCode, int32_t screenKind)
{
    return ScreenDocumentFormat310::Of<kProfile>().CreateRecord(typeCode, screenKind);
}

ScreenObjectRecord* MakeEditorRecord310(int32_t typeCode)
{
    return Format310Records().CreateEditorRecord(typeCode);
}

// The binary project file of 572 bytes plus 28 a station: the 3.30 blocks with the short first and
// third system blocks.
constexpr ser410::ProjectFileLayout410 kProjectFile310 = {&ProjectBody::ColumnOf(310)};

// The communication settings file of format 3.30 without its address table; the font image of 14 fonts in blocks of
// 128 KiB (2.70's is 3.30's); the screen list as in 4.10; "Device.dat" as 2.70 keeps it; the logging
// settings as 3.30 keeps them; the recipe files of format 4.10; "Script.dat" as 2.70 keeps it, whose
// workers read and write it.
constexpr FormatLayouts kLayouts310 = []
{
    FormatLayouts layouts = {&CCommSettingsFile::kLayout310,
                             &CFontDownloadFile::kLayout330,
                             &ScreensFile::kLayout410,
                             &DeviceTagFiles::kFormat270,
                             &ser330::NewLoggingSettingsCsv330,
                             nullptr,
                             &RecipeFilesFormat::kFormat410,
                             nullptr,
                             &kProjectFile310};
    layouts.scriptData = &kScriptData270;
    return layouts;
}();
// The settings table's system addresses of this format: the rows 1 to 4 (no panel address, no 3.30 rows
// 5 and 6).
constexpr uint8_t kSystemRows310 = 0x1E;

// The 3.30 rules of the binary project file, but a fresh image at the worker's defaults, no link-area
// words, and a transfer header only from the project's ".t2f".
constexpr FormatSwitches kSwitches310 = []
{
    FormatSwitches switches = {false, CNumberListFile::RoomNeeded::TextBytes, false};
    switches.projectHeaderForm = 0;
    switches.projectSerialIsValueCT = true;
    switches.settingsTableSystemRows = kSystemRows310;
    return switches;
}();

// The kinds' revisions of format 3.30 but the numeric input's 2 and the calendar's 1.
// clang-format off
constexpr KindRevision kRevisions310[] = {
    {501, 1}, {502, 1}, {503, 1}, {504, 1}, {526, 1},
    {505, 3}, {506, 1}, {507, 2}, {508, 2}, {510, 3}, {513, 1}, {514, 2}, {515, 1}, {516, 1},
    {517, 1}, {519, 1}, {520, 1}, {534, 3},
};
// clang-format on

// The 3.30 record fields without the trigger condition of kind 64, the buttons' button mode, the screen
// change of kind 11, the numeric parts' decimal-point character (the input's setting block of 24
// bytes) and the message display's option bit.
constexpr RecordProfile kRecordFields310 = []
{
    RecordProfile fields = ser330::kRecordFields330;
    fields.revisions = kRevisions310;
    fields.revisionCount = static_cast<int32_t>(std::size(kRevisions310));
    fields.conditionKind64 = false;
    fields.buttonModeStored = false;
    fields.screenChangeKinds = ScreenChangeKindsUpTo(10);
    fields.decimalPointChar = false;
    fields.messageDisplayOption = false;
    fields.numInputSettingBlockSize = 24;
    return fields;
}();

// clang-format off
template <const FormatProfile& kProfile>
constexpr FormatProfile Profile310(const SerializerSeries& series)
{
    return {"3.10", kVersionNumber, &Build310<kProfile>,
            {&MakeRecord310<kProfile>, &MakeEditorRecord310},
            kLayouts310, kSwitches310, &series, &ser410::kRebuild410, kRecordFields310};
}
// clang-format on
} // namespace

std::vector<SerializerRequest> Format310Requests()
{
    std::vector<SerializerRequest> requests;
    for (SerializerRequest request : ser330::Format330Requests())
    {
        const UINT number = ser330::LaterNumberOf(request.number);
        if (number > kLastRequest)
            continue;
        request.number = number;
        for (const SerializerRequest& own : kOwnRequests)
            if (own.number == number)
                request = own;
        requests.push_back(request);
    }
    return requests;
}

template <const FormatProfile& kProfile> const SerializerBuild& Build310()
{
    static const std::vector<SerializerRequest> requests =
        WithSeriesRows(Format310Requests(), *kProfile.series, kVersionNumber);
    const SerializerBuild& base = ser410::Rask410Build();
    static const SerializerBuild build = {kProfile.series->name,
                                          SLOT_SERIALIZER,
                                          requests.data(),
                                          static_cast<int32_t>(requests.size()),
                                          base.savedAnnouncements,
                                          base.savedAnnouncementCount,
                                          &kProfile,
                                          kScreenRules310};
    return build;
}

template <const FormatProfile& kProfile> CComponentWnd* NewSerializerWindow(HINSTANCE)
{
    auto* window = new CSerializerWnd(Build310<kProfile>());
    window->SetDocumentFactory(&NewScreenDocument<kProfile>);
    return window;
}

const FormatProfile kTavo310Profile = Profile310<kTavo310Profile>(kTavoSerializerSeries);
const FormatProfile kLobi310Profile = Profile310<kLobi310Profile>(kLobiSerializerSeries);
const FormatProfile kMivo310Profile = Profile310<kMivo310Profile>(kMivoSerializerSeries);
const FormatProfile kBrax310Profile = Profile310<kBrax310Profile>(kBraxSerializerSeries);
const FormatProfile kCimo310Profile = Profile310<kCimo310Profile>(kCimoSerializerSeries);

template const SerializerBuild& Build310<kTavo310Profile>();
template const SerializerBuild& Build310<kLobi310Profile>();
template const SerializerBuild& Build310<kMivo310Profile>();
template const SerializerBuild& Build310<kBrax310Profile>();
template const SerializerBuild& Build310<kCimo310Profile>();
template CComponentWnd* NewSerializerWindow<kTavo310Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kLobi310Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kMivo310Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kBrax310Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kCimo310Profile>(HINSTANCE);
} // namespace ser310
