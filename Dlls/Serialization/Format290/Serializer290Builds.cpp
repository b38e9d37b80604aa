// The profiles of the format-2.90 serializer and their request table. A request of the same meaning as a
// 2.70 request keeps the 2.70 row under this format's number of it: the screen requests (1025, 1026,
// 1030, 1058) and the library-screen scope (1027, 1028) over the 2.90 documents, the font download file
// (1029), the message files (1036, 1037), the screen list (1040, 1041) and "Device.dat" (1044, 1045) in
// the 2.70 layouts, the scripts (1061, 1062), the recipe files, the CSV files, the item lists and the
// text files. The requests above 1080 keep the 4.10 row of their meaning (the objects file's numbers,
// the number lists, the file versions, the project keys and the security file).
// The project file's header (1042) is read as the 4.10 build reads it, the transfer project's header
// (1056, 1057) as 2.70 reads it over this profile's switches ("Project.dat"'s name, the project file
// when there is no ".t2f"). The binary project file (1038, 1039, 1048), the pictures (1033, 1035), the
// communication settings (1077, 1078), the logging settings (1081, 1082) and the project rebuild (1043)
// are the 4.10 workers' over this profile's 2.90 rows; the rebuild reads the recipe file under the
// number 3.30 and 2.90 share (its rows are format 3.30's).
// The objects file (1083, 1084) is the 4.10 layout over this format's figure records; the project settings
// table (1071, 1072) the 2.70 table under this format's five block titles, its logging rows the 2.90
// logging codec's entry (the alarm log's row alone), with the user password addresses' block before
// the message block. The part-design side file (1034) keeps the later formats' figures, unscaled.
#include "Format290/Serializer290Builds.h"

#include <iterator>
#include <vector>

#include "CComponentWnd.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format270/Serializer270Builds.h"
#include "Format290/Documents/ScreenDocuments290.h"
#include "Format290/Records/RecordFactory290.h"
#include "Format330/Files/CrossReferenceRebuild330.h"
#include "Format330/Serializer330Builds.h"
#include "Format290/Files/CLoggingSettingsCodec290.h"
#include "Format290/Files/DesignFileRequests290.h"
#include "Format290/Files/ObjectsFileRequests290.h"
#include "Format290/Files/SettingsTable290.h"
#include "Format410/Files/CPictureTransferFiles.h"
#include "Format410/Files/ProjectFileBlocks410.h"
#include "Format410/Serializer410Builds.h"
#include "FormatProfile.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "Service/SeriesRequestRows.h"
#include "SideFiles/CFontDownloadFile.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SideFiles/RecipeFilesFormat.h"
#include "SideFiles/ScriptDataFile.h"
#include "SlotTable.h"

namespace ser290
{
namespace
{
constexpr UINT kLast270Request = 1080;
constexpr UINT kLastRequest = 1090;

// The requests, by their later number, that 2.90 answers with workers of its own: the objects file over
// this format's figure records, the project settings table under this format's block titles, the
// part-design side file in this format's figure layout.
const SerializerRequest kOwnRows[] = {{WM_SER_EXPORT_OBJECTS_FILE, nullptr, &ExportObjectsFile},
                                      {WM_SER_IMPORT_OBJECTS_FILE, nullptr, &ImportObjectsFile},
                                      {WM_SER_EXPORT_TEXT_TABLE, nullptr, &ExportSettingsTable},
                                      {WM_SER_IMPORT_TEXT_TABLE, nullptr, &ImportSettingsTable},
                                      {WM_SER_SAVE_REPRESENTATION_DATA, nullptr, &SaveDesignFile}};

// The requests, by their later number, that 2.90 answers as the 4.10 build does where 2.70 does not: the
// project file's header (1042), the later formats' header copy with the size word and the byte 21; the
// binary project file with "Project.dat" (1038, 1039) and the file's address entries (1048), over the
// profile's 2.90 layout row.
// "Picture.dat" and the picture bundles (1033, 1035) over the profile's 2.90 picture row; the
// communication settings file's write (1078), which answers what the write answers.
const UINT kShared410Rows[] = {WM_SER_READ_PROJECT_SETTINGS, WM_SER_SAVE_PROJECT_FILE,    WM_SER_LOAD_PROJECT_FILE,
                               WM_SER_READ_PROJECT_SUMMARY,  WM_SER_SAVE_PICTURE_LIBRARY, WM_SER_LOAD_PICTURE_LIBRARY,
                               WM_SER_WRITE_BINARY_SETTINGS};

const SerializerRequest* Row410Of(UINT laterNumber)
{
    const SerializerBuild& base = ser410::Rask410Build();
    for (UINT number : kShared410Rows)
        if (number == laterNumber)
            for (int32_t i = 0; i < base.requestCount; ++i)
                if (base.requests[i].number == laterNumber)
                    return &base.requests[i];
    return nullptr;
}

const SerializerRequest* OwnRowOf(UINT laterNumber)
{
    for (const SerializerRequest& row : kOwnRows)
        if (row.number == laterNumber)
            return &row;
    return nullptr;
}

// The row of a request by its later number, as 2.90 answers it under its own number.
SerializerRequest RowOf290(SerializerRequest request)
{
    if (const SerializerRequest* own = OwnRowOf(request.number))
        request = *own;
    if (const SerializerRequest* shared = Row410Of(request.number))
        request = *shared;
    request.number = NumberOf290(request.number);
    return request;
}

// A stored screen is told to the screen-object library, the device, message and picture managers and
// the security component, whose answer is the request's: the 4.10 build's list.
const SerializerBuild& AnnouncingBuild()
{
    return ser410::Rask410Build();
}

template <const FormatProfile& kProfile> CFileRecord* MakeRecord290(int32_t typeCode, int32_t screenKind)
{
    return ScreenDocumentFormat290::Of<kProfile>().CreateRecord(typeCode, screenKind);
}

ScreenObjectRecord* MakeEditorRecord290(int32_t typeCode)
{
    return Format290Records().CreateEditorRecord(typeCode);
}

// The binary project file of 572 bytes plus 28 an address entry: the short system blocks with the
// fewer options this format stores, an entry's text of 15 characters and its zero.
constexpr ser410::ProjectFileLayout410 kProjectFile290 = []
{
    ser410::ProjectFileLayout410 layout = {&ProjectBody::ColumnOf(310)};
    layout.fewerShortOptions = true;
    layout.accountTextEndsInZero = true;
    return layout;
}();

// "Picture.dat" with the file types but no memory-card flags, what is missing read as its default; the
// picture bundle of records without heads (header, data or figures, "library\name"), every picture
// read back listed as packed.
constexpr ser410::CPictureTransferFiles::Layout kPictureFiles290 = []
{
    PictureLibraryFiles::DatLayout dat = PictureLibraryFiles::kDatLayout410;
    dat.typeWithoutCard = true;
    ser410::CPictureTransferFiles::Layout layout = {dat, /*markedHead*/ false, /*recordHeads*/ false,
                                                    /*cardAndVectors*/ false, /*listsReadPicturesPacked*/ true};
    layout.plainVectorPictures = true;
    return layout;
}();

// The font image, the screen list and "Device.dat" are format 2.70's; the recipe files format 4.10's;
// the communication and logging settings, the project file, the pictures and the device lines of
// "Script.dat" (no kind after the text) this format's own.
constexpr FormatLayouts kLayouts290 = []
{
    FormatLayouts layouts = {&CCommSettingsFile::kLayout290, &CFontDownloadFile::kLayout330,
                             &ScreensFile::kLayout270,       &DeviceTagFiles::kFormat270,
                             &NewLoggingSettingsCsv290};
    layouts.recipeFiles = &RecipeFilesFormat::kFormat410;
    layouts.olderProjectFile = &kProjectFile290;
    layouts.olderPictureFiles = &kPictureFiles290;
    layouts.scriptData = &kScriptData290;
    return layouts;
}();
// A text bitmap's closing break adds no line; "Project.dat" holds the project path; a text table's
// rectangle may reach the screen's width and height; the transfer header is read from the ".t2f" of
// the project name "Project.dat" keeps, else from its project file; the settings table's logging rows
// are the logging codec's entry, and its user password addresses have their block.
constexpr FormatSwitches kSwitches290 = []
{
    FormatSwitches switches = {false, CNumberListFile::RoomNeeded::TextBytes, false};
    switches.projectHeaderForm = 0;
    switches.transferHeaderFallsBack = true;
    switches.shortHeaderAtDefaults = true;
    switches.settingsTableLoggingEntry = true;
    switches.settingsTablePasswordBlock = true;
    return switches;
}();

// The record fields are format 2.70's, the kinds 2.90 stores as 2.70 does, but that every part keeps its
// security group numbers in its block's group byte, on a library screen too (whose name table maps
// them), and that a part's head carries its common number.
// The kinds' revisions are format 2.70's; the numeric display and input, which 2.70 does not store, carry
// the revisions 1 and 2 of format 3.10.
const std::vector<KindRevision>& Revisions290()
{
    static const std::vector<KindRevision> rows = []
    {
        const RecordProfile& fields270 = ser270::kCimo270Profile.recordFields;
        std::vector<KindRevision> revisions = {{TYPE_NUM_DISPLAY, 1}, {TYPE_NUM_INPUT, 2}};
        for (int32_t i = 0; i < fields270.revisionCount; ++i)
            if (fields270.revisions[i].typeCode != TYPE_NUM_DISPLAY && fields270.revisions[i].typeCode != TYPE_NUM_INPUT)
                revisions.push_back(fields270.revisions[i]);
        return revisions;
    }();
    return rows;
}

// The numeric parts keep no decimal-point character (the display's place is reserved, the input's setting
// block is 24 bytes, format 3.10's), but their extra blocks and expressions and the input's third address;
// the message parts keep their vertical text, which the 2.70 builds' own records do not.
RecordProfile RecordFields290()
{
    RecordProfile fields = ser270::kCimo270Profile.recordFields;
    fields.messageVerticalText = true;
    fields.revisions = Revisions290().data();
    fields.revisionCount = static_cast<int32_t>(Revisions290().size());
    fields.decimalPointChar = false;
    fields.numInputSettingBlockSize = 24;
    fields.numericLaterBlocks = true;
    fields.selectorOptionTail = true; // the switch block with its flags and groups
    fields.selectorBodySecondItems = false;
    fields.trendScaleMinimumFirst = false;
    fields.securityLevels = true;
    fields.libraryGroupNumbers = false;
    fields.headsCarryCommonNumber = true;
    fields.pictureKindInLowBits = true; // a picture button with its style flag lists its pictures
    fields.screenChangeKinds = ScreenChangeKindsUpTo(10); // the popup's fixed targets of kinds 6 to 9 too
    fields.fixedValueKeys = false;                        // a key button's stored value, whatever its key
    fields.operationLookAhead = {};                       // 56 and 57 by bit 4 of the flag byte
    fields.lampPictureUses = true;
    return fields;
}

// clang-format off
template <const FormatProfile& kProfile>
FormatProfile Profile290(const SerializerSeries& series)
{
    return {"2.90", 290, &Format290Build<kProfile>,
            {&MakeRecord290<kProfile>, &MakeEditorRecord290},
            kLayouts290, kSwitches290, &series, &ser330::kRebuild330, RecordFields290()};
}
// clang-format on
} // namespace

// The ten requests 2.90 orders otherwise stand where format 3.30 has them.
UINT NumberOf290(UINT laterNumber)
{
    return ser330::NumberOf330(laterNumber);
}

UINT LaterNumberOf(UINT number290)
{
    return ser330::LaterNumberOf(number290);
}

std::vector<SerializerRequest> Format290Requests()
{
    std::vector<SerializerRequest> requests;
    for (SerializerRequest request : ser270::Format270Requests())
    {
        request.number = ser270::LaterNumberOf(request.number);
        requests.push_back(RowOf290(request));
    }
    const SerializerBuild& base = ser410::Rask410Build();
    for (int32_t i = 0; i < base.requestCount; ++i)
        if (base.requests[i].number > kLast270Request && base.requests[i].number <= kLastRequest)
            requests.push_back(RowOf290(base.requests[i]));
    return requests;
}

template <const FormatProfile& kProfile> const SerializerBuild& Format290Build()
{
    static const std::vector<SerializerRequest> requests = WithSeriesRows(Format290Requests(), *kProfile.series);
    const SerializerBuild& announcing = AnnouncingBuild();
    static const SerializerBuild build = {kProfile.series->name,
                                          SLOT_SERIALIZER,
                                          requests.data(),
                                          static_cast<int32_t>(requests.size()),
                                          announcing.savedAnnouncements,
                                          announcing.savedAnnouncementCount,
                                          &kProfile};
    return build;
}

template <const FormatProfile& kProfile> CComponentWnd* NewSerializerWindow(HINSTANCE)
{
    auto* window = new CSerializerWnd(Format290Build<kProfile>());
    window->SetDocumentFactory(&NewScreenDocument<kProfile>);
    return window;
}

const FormatProfile kCimo290Profile = Profile290<kCimo290Profile>(kCimoSerializerSeries);
const FormatProfile kBrax290Profile = Profile290<kBrax290Profile>(kBraxSerializerSeries);
const FormatProfile kMivo290Profile = Profile290<kMivo290Profile>(kMivoSerializerSeries);
const FormatProfile kLobi290Profile = Profile290<kLobi290Profile>(kLobiSerializerSeries);

template const SerializerBuild& Format290Build<kCimo290Profile>();
template const SerializerBuild& Format290Build<kBrax290Profile>();
template const SerializerBuild& Format290Build<kMivo290Profile>();
template const SerializerBuild& Format290Build<kLobi290Profile>();
template CComponentWnd* NewSerializerWindow<kCimo290Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kBrax290Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kMivo290Profile>(HINSTANCE);
template CComponentWnd* NewSerializerWindow<kLobi290Profile>(HINSTANCE);
} // namespace ser290
