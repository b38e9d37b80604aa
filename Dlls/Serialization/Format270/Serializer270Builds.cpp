// The profiles of the format-2.70 serializer and their request table. The table is the 4.10 build's up
// to 1080, with 1048 and 1049 in this format's order. A request whose data 2.70 keeps as 4.10 does keeps
// the 4.10 row: the script catalogue (1031, 1063), the recipe lists and block files (1052, 1053, 1056),
// the CSV files (1059, 1060), the text files (1064, 1065), the screens taken over and the screen's text
// tables, which reach the 2.70 documents through the window's document factory (1067 to 1070), the
// library-screen scope (1027, 1028) and the screen requests (1025, 1026, 1030, 1058), whose brackets
// the build's screen rules give, "Project.dat" alone (1066), which the 4.70 section writer writes
// over the profile's switch, the message files (1036, 1037), which this format keeps as 4.10 does,
// "Device.dat" read (1044) and written and packed (1045) by the profile's device row, the font download
// file (1029) in the profile's image layout, the transfer header (1049, 1051) by the profile's ".t2f"
// rules and transfer models, the screen list (1040, 1041) in the profile's layout and the project
// rebuild (1043) by the profile's rebuild rows. The binary project file with "Project.dat" (1038,
// 1039), its header (1042) and its information text (1048, into a CString), the
// scripts (1061, 1062: the 4.10 code file with "Script.dat" in the later formats' keys), the pictures (1033,
// 1035: the 4.10 transfer files in this format's layout), the recipe file (1054, 1055: the 4.10 file,
// refusing a missing record) and its blocks' data files (1057: the 4.10 files, by block file mode on
// request), the address list read (1046; written by the 4.10 row, 1047), the item lists (1073, 1074:
// the 4.10 address comment files in this format's form), the part-design side file written (1034: the
// later formats' body in this format's figure layout; read by the shared row, 1050) and the template
// files (1075, 1076, 1079, 1080: the 4.10 protocol files under this format's header) and the project
// settings table (1071, 1072: the later formats' handlers with this format's titles and blocks) are the
// 2.70 workers'.
// Every other request answers 0 and touches nothing until its 2.70 worker is built, rather than read
// or write a file in the 4.10 layout.
#include "Format270/Serializer270Builds.h"

#include <iterator>

#include "CComponentWnd.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format270/Documents/ScreenDocuments270.h"
#include "Format270/Files/CrossReferenceRebuild270.h"
#include "Format270/Files/ProjectFileRequests270.h"
#include "Format270/Files/ProjectHeader270.h"
#include "Format270/Files/ProjectSummary270.h"
#include "Format270/Files/CommSettingsRequests270.h"
#include "Format270/Files/DesignFileRequests270.h"
#include "Format270/Files/ItemListRequests270.h"
#include "Format270/Files/PictureFileRequests270.h"
#include "Format270/Files/RecipeFileRequests270.h"
#include "Format270/Files/ScriptFileRequests270.h"
#include "Format270/Files/TemplateFileRequests270.h"
#include "Format270/Records/RecordFactory270.h"
#include "Format410/Files/CLoggingSettingsCodec410.h"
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

namespace ser270
{
namespace
{
constexpr UINT kLastRequest = 1080;

// This format's number and the later formats' number of the two requests it orders otherwise.
const SerializerRequestPair kOwnOrder[] = {
    {1048, WM_SER_READ_PROJECT_SUMMARY},
    {1049, WM_SER_READ_TRANSFER_PROJECT},
};

// The requests that keep the 4.10 row, by their later number.
// clang-format off
const UINT kShared410Rows[] = {
    WM_SER_SAVE_SCREEN, WM_SER_LOAD_SCREEN, WM_SER_ENTER_LIBRARY_SCREEN, WM_SER_LEAVE_LIBRARY_SCREEN,
    WM_SER_LOAD_SCREEN_QUIET, WM_SER_LOAD_SCRIPT_FUNCTION_CATALOG, WM_SER_SAVE_RECIPE_LIST,
    WM_SER_LOAD_RECIPE_LIST, WM_SER_SAVE_RECIPE_BLOCK, WM_SER_CHECK_LIBRARY_SCREEN_VERSION,
    WM_SER_EXPORT_CSV_FILE, WM_SER_IMPORT_CSV_FILE, WM_SER_LOAD_SCRIPT_CATEGORY_CATALOG,
    WM_SER_LOAD_TEXT_FILE, WM_SER_SAVE_TEXT_FILE, WM_SER_IMPORT_SCREEN_FILES, WM_SER_EXPORT_TEXT_FILE,
    WM_SER_IMPORT_TEXT_FILE, WM_SER_COPY_SCREEN_FILE, WM_SER_SAVE_PROJECT_SECTIONS,
    WM_SER_SAVE_SCREENS_FILE, WM_SER_LOAD_SCREENS_FILE, WM_SER_SAVE_TAG_FILES, WM_SER_LOAD_MESSAGE_FILE,
    WM_SER_SAVE_MESSAGE_FILE, WM_SER_LOAD_DEVICE_FILE, WM_SER_PACK_TAG_FILES, WM_SER_READ_BINARY_SETTINGS,
    WM_SER_READ_TRANSFER_PROJECT, WM_SER_READ_TRANSFER_PROJECT_INFO, WM_SER_WRITE_FONT_DOWNLOAD_FILE,
    WM_SER_EXPORT_PROJECT_SETTINGS_CSV, WM_SER_LOAD_REPRESENTATION_DATA,
};
// clang-format on

// The requests whose 2.70 worker is built, by their later number.
const SerializerRequest kOwnRequests[] = {
    {WM_SER_SAVE_PROJECT_FILE, nullptr, &SaveProjectFile},
    {WM_SER_LOAD_PROJECT_FILE, nullptr, &LoadProjectFile},
    {WM_SER_READ_PROJECT_SETTINGS, nullptr, &ReadProjectSettings},
    {WM_SER_READ_PROJECT_SUMMARY, nullptr, &ReadProjectSummary},
    {WM_SER_LOAD_SCRIPT_FILE, nullptr, &LoadScriptFile},
    {WM_SER_SAVE_SCRIPT_FILE, nullptr, &SaveScriptFile},
    {WM_SER_WRITE_BINARY_SETTINGS, nullptr, &WriteCommSettings},
    {WM_SER_SAVE_PICTURE_LIBRARY, nullptr, &SavePictureLibrary},
    {WM_SER_LOAD_PICTURE_LIBRARY, nullptr, &LoadPictureLibrary},
    {WM_SER_IMPORT_PROJECT_SETTINGS_CSV, nullptr, &ImportAddressList},
    {WM_SER_SAVE_RECIPE_FILE, nullptr, &SaveRecipeFile},
    {WM_SER_LOAD_RECIPE_FILE, nullptr, &LoadRecipeFile},
    {WM_SER_LOAD_RECIPE_BLOCK, nullptr, &LoadRecipeBlocks},
    {WM_SER_READ_ITEM_LIST, nullptr, &ReadItemList},
    {WM_SER_WRITE_ITEM_LIST, nullptr, &WriteItemList},
    {WM_SER_SAVE_REPRESENTATION_DATA, nullptr, &SaveDesignFile},
    {WM_SER_READ_TEMPLATE_FILES, nullptr, &ReadTemplateFiles},
    {WM_SER_WRITE_TEMPLATE_FILE, nullptr, &WriteTemplateFile},
    {WM_SER_READ_TEMPLATE_HEADER, nullptr, &ReadTemplateHeader},
    {WM_SER_LIST_TEMPLATE_FOLDER, nullptr, &ListTemplateFolder},
    {WM_SER_EXPORT_TEXT_TABLE, nullptr, &ExportSettingsTable},
    {WM_SER_IMPORT_TEXT_TABLE, nullptr, &ImportSettingsTable},
};

bool KeepsThe410Row(UINT laterNumber)
{
    for (UINT number : kShared410Rows)
        if (number == laterNumber)
            return true;
    return false;
}

// A stored screen is told to the screen-object library, the device, message and picture managers.
const SavedScreenAnnouncement kSavedAnnouncements[] = {
    {SLOT_SCREEN_ENTITIES, WM_SE_SAVE_STATE},
    {SLOT_DEVICE_MANAGER, WM_DM_SET_OBJECT_NUMBERS},
    {SLOT_MESSAGE_MANAGER, WM_MSGM_REBIND_REFERENCES},
    {SLOT_PICTURE_MANAGER, WM_PIC_SCREEN_SAVED},
};

// A loaded screen's objects are handed over without the managers' bracket; the user manager is told of
// no screen; the quiet load is request 1030 alone.
constexpr ScreenRequestRules kScreenRules270 = {false, false, false};

template <const FormatProfile& kProfile> CFileRecord* MakeRecord270(int32_t typeCode, int32_t screenKind)
{
    return ScreenDocumentFormat270::Of<kProfile>().CreateRecord(typeCode, screenKind);
}

ScreenObjectRecord* MakeEditorRecord270(int32_t typeCode)
{
    return Format270Records().CreateEditorRecord(typeCode);
}

// The screen list numbers 27 part types. The font image is format 3.30's: fourteen fonts, no unused
// word, blocks of 128 KiB. The logging row is the 4.10 one only so that no row is missing: no request
// of this format reads it. The recipe files are format 4.10's; the device lines of "Script.dat" this
// format's own (the station first, no further value, no kind); "Message.dat" gives its uses by place.
constexpr FormatLayouts kLayouts270 = []
{
    FormatLayouts layouts = {&CCommSettingsFile::kLayout270, &CFontDownloadFile::kLayout330,
                             &ScreensFile::kLayout270,       &DeviceTagFiles::kFormat270,
                             &ser410::NewLoggingSettingsCsv, nullptr,
                             &RecipeFilesFormat::kFormat410};
    layouts.scriptData = &kScriptData270;
    layouts.messageFiles = &kMessageFiles270;
    return layouts;
}();
// "Project.dat" holds no project path; a text table's rectangle ends within the screen's last pixel;
// the transfer header is read from the project's own ".t2f", else from its project file.
constexpr FormatSwitches kSwitches270 = {
    false, CNumberListFile::RoomNeeded::TextBytes, false, 3, false, false, false, true, false, true, true};

// The button base's head carries revision 1 in every button kind. The alarm table of 64 words; the
// screen changes and the arcs are the later formats'; the label bitmaps in the later formats' rows; no
// security levels in any part; the keys whose value the panel fixes. The alarm list display's head
// holds its comment flag in 32 bits (revision 0) and its tail no size code. The alarm log and bar graph
// carry their 3.30 revision, the calendar 0, the character input 2; the meter, multi lamp, picture
// display, potentiometer and trend chart theirs, the selector switch 2, the numeric input 1 and the
// numeric display 0 (its comment flag in 32 bits). The numeric parts store neither a decimal-point
// character, nor an input mode, nor their later blocks (the third address of the input, the extra
// block and the expressions), and the input's setting block is 24 bytes.
// clang-format off
const KindRevision kRevisions270[] = {
    {501, 1}, {502, 1}, {503, 1}, {504, 1}, {526, 1}, {513, 0},
    {514, 1}, {516, 1}, {520, 0}, {508, 2},
    {519, 1}, {534, 3}, {510, 3}, {506, 1}, {505, 2}, {517, 1},
    {507, 1}, {515, 0},
};
// clang-format on
constexpr RecordProfile kRecordFields270 = []
{
    RecordProfile fields;
    fields.revisions = kRevisions270;
    fields.revisionCount = static_cast<int32_t>(std::size(kRevisions270));
    fields.alarmTableRows = 64;
    fields.securityLevels = false;
    fields.fixedValueKeys = true;
    fields.alarmListSizeCode = false;
    fields.conditionKind64 = false;
    fields.screenChangeKinds = ScreenChangeKindsUpTo(5) | 1u << 10;
    fields.olderNumericInputs = true;
    fields.decimalPointChar = false;
    fields.numInputSettingBlockSize = 24;
    fields.numericLaterBlocks = false;
    fields.selectorOptionTail = false;
    fields.selectorBodySecondItems = true;
    fields.operationLookAhead.bitFlagOf56And57 = 0x04;
    fields.lampPictureUses = false;
    fields.trendScaleMinimumFirst = true;
    return fields;
}();
// The 2.70 builds' own records besides keep no vertical text of the message parts, which the formats
// that start from these fields store.
constexpr RecordProfile kOwnRecordFields270 = []
{
    RecordProfile fields = kRecordFields270;
    fields.messageVerticalText = false;
    return fields;
}();

// clang-format off
template <const FormatProfile& kProfile>
constexpr FormatProfile Profile270(const SerializerSeries& series)
{
    return {"2.70", 270, &Build270<kProfile>,
            {&MakeRecord270<kProfile>, &MakeEditorRecord270},
            kLayouts270, kSwitches270, &series, &kRebuild270, kOwnRecordFields270};
}
// clang-format on
} // namespace

UINT NumberOf270(UINT laterNumber)
{
    return OwnNumberOf(kOwnOrder, std::size(kOwnOrder), laterNumber);
}

UINT LaterNumberOf(UINT number270)
{
    return LaterNumberIn(kOwnOrder, std::size(kOwnOrder), number270);
}

const FormatLayouts& Layouts270()
{
    return kLayouts270;
}

const FormatSwitches& Switches270()
{
    return kSwitches270;
}

const RecordProfile& RecordFields270()
{
    return kRecordFields270;
}

std::vector<SerializerRequest> Format270Requests()
{
    const SerializerBuild& base = ser410::Rask410Build();
    std::vector<SerializerRequest> requests;
    for (int32_t i = 0; i < base.requestCount; ++i)
    {
        SerializerRequest request = base.requests[i];
        const UINT number = NumberOf270(request.number);
        if (number > kLastRequest)
            continue;
        if (!KeepsThe410Row(request.number))
            request = {request.number, &CSerializerWnd::OnWorkerNotBuilt};
        for (const SerializerRequest& own : kOwnRequests)
            if (own.number == request.number)
                request = own;
        request.number = number;
        requests.push_back(request);
    }
    return requests;
}

template <const FormatProfile& kProfile> const SerializerBuild& Build270()
{
    static const std::vector<SerializerRequest> requests = WithSeriesRows(Format270Requests(), *kProfile.series);
    static const SerializerBuild build = {kProfile.series->name,
                                          SLOT_SERIALIZER,
                                          requests.data(),
                                          static_cast<int32_t>(requests.size()),
                                          kSavedAnnouncements,
                                          static_cast<int32_t>(std::size(kSavedAnnouncements)),
                                          &kProfile,
                                          kScreenRules270};
    return build;
}

template <const FormatProfile& kProfile> CComponentWnd* NewSerializerWindow(HINSTANCE)
{
    auto* window = new CSerializerWnd(Build270<kProfile>());
    window->SetDocumentFactory(&NewScreenDocument<kProfile>);
    return window;
}

// The Cimo transfer-file header keeps 13 to 15, its project header 15 and 16: the series' rows.
const FormatProfile kCimo270Profile = Profile270<kCimo270Profile>(kCimoSerializerSeries);
const FormatProfile kBrax270Profile = Profile270<kBrax270Profile>(kBraxSerializerSeries);
const FormatProfile kMivo270Profile = Profile270<kMivo270Profile>(kMivoSerializerSeries);
const FormatProfile kLobi270Profile = Profile270<kLobi270Profile>(kLobiSerializerSeries);

template const SerializerBuild& Build270<kCimo270Profile>();
template const SerializerBuild& Build270<kBrax270Profile>();
template const SerializerBuild& Build270<kMivo270Profile>();
template const SerializerBuild& Build270<kLobi270Profile>();
template CComponentWnd* NewSerializerWindow<kCimo270Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kBrax270Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kMivo270Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kLobi270Profile>(HINSTANCE);
} // namespace ser270
