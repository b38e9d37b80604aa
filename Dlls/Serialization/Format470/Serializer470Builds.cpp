// The profiles of the format-4.70 serializer and their request tables: the Seva build answers every
// number from 1025 to 1112; the Rask build of the same format answers 78 of them, two under other
// numbers (its series' rows), and writes a default screen library file at 1100. Where two numbers
// share a handler, the handler is the same one. A series' current-format serializer is the 4.70
// profile of that series in SLOT_CURRENT_SERIALIZER.
#include "Format470/Serializer470Builds.h"

#include <iterator>
#include <string>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/ScreenRecordClasses.h"
#include "FormatProfile.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "Records/Settings/CLoggingSettingsCodec470.h"
#include "OlderCurrentSerializerSeries.h"
#include "SerializerSeries.h"
#include "Service/CProjectFilesRebuilder.h"
#include "Service/CSerializerWnd.h"
#include "Service/PackagedPictureRebuild.h"
#include "SideFiles/CFontDownloadFile.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SideFiles/RecipeFilesFormat.h"
#include "SlotTable.h"

namespace
{
// clang-format off
const SerializerRequest kSevaRequests[] = {
    {WM_SER_SAVE_SCREEN, &CSerializerWnd::OnSaveScreen},
    {WM_SER_LOAD_SCREEN, &CSerializerWnd::OnLoadScreen},
    {WM_SER_ENTER_LIBRARY_SCREEN, &CSerializerWnd::OnEnterLibraryScreen},
    {WM_SER_LEAVE_LIBRARY_SCREEN, &CSerializerWnd::OnLeaveLibraryScreen},
    {WM_SER_WRITE_FONT_DOWNLOAD_FILE, &CSerializerWnd::OnWriteFontDownloadFile},
    {WM_SER_LOAD_SCREEN_QUIET, &CSerializerWnd::OnLoadScreenQuiet},
    {WM_SER_LOAD_SCRIPT_FUNCTION_CATALOG, &CSerializerWnd::OnLoadScriptFunctionCatalog},
    {WM_SER_SYNC_PICTURE_LIBRARY, &CSerializerWnd::OnListCardPictures},
    {WM_SER_SAVE_PICTURE_LIBRARY, &CSerializerWnd::OnSavePictureLibrary},
    {WM_SER_SAVE_REPRESENTATION_DATA, &CSerializerWnd::OnSaveRepresentationData},
    {WM_SER_LOAD_PICTURE_LIBRARY, &CSerializerWnd::OnLoadPictureLibrary},
    {WM_SER_LOAD_MESSAGE_FILE, &CSerializerWnd::OnLoadMessageFile},
    {WM_SER_SAVE_MESSAGE_FILE, &CSerializerWnd::OnSaveMessageFile},
    {WM_SER_SAVE_PROJECT_FILE, &CSerializerWnd::OnSaveProjectFile},
    {WM_SER_LOAD_PROJECT_FILE, &CSerializerWnd::OnLoadProjectFile},
    {WM_SER_SAVE_SCREENS_FILE, &CSerializerWnd::OnSaveScreensFile},
    {WM_SER_LOAD_SCREENS_FILE, &CSerializerWnd::OnLoadScreensFile},
    {WM_SER_READ_PROJECT_SETTINGS, &CSerializerWnd::OnReadProjectSettings},
    {WM_SER_SAVE_TAG_FILES, &CSerializerWnd::OnSaveTagFiles},
    {WM_SER_LOAD_DEVICE_FILE, &CSerializerWnd::OnLoadDeviceFile},
    {WM_SER_PACK_TAG_FILES, &CSerializerWnd::OnPackTagFiles},
    {WM_SER_IMPORT_PROJECT_SETTINGS_CSV, &CSerializerWnd::OnImportAddressListCsv},
    {WM_SER_EXPORT_PROJECT_SETTINGS_CSV, &CSerializerWnd::OnExportAddressListCsv},
    {WM_SER_READ_TRANSFER_PROJECT, &CSerializerWnd::OnReadTransferProject},
    {WM_SER_READ_PROJECT_SUMMARY, &CSerializerWnd::OnReadProjectSummary},
    {WM_SER_LOAD_REPRESENTATION_DATA, &CSerializerWnd::OnLoadRepresentationData},
    {WM_SER_READ_TRANSFER_PROJECT_INFO, &CSerializerWnd::OnReadTransferProjectInfo},
    {WM_SER_SAVE_RECIPE_LIST, &CSerializerWnd::OnSaveRecipeList},
    {WM_SER_LOAD_RECIPE_LIST, &CSerializerWnd::OnLoadRecipeList},
    {WM_SER_SAVE_RECIPE_FILE, &CSerializerWnd::OnSaveRecipeFile},
    {WM_SER_LOAD_RECIPE_FILE, &CSerializerWnd::OnLoadRecipeFile},
    {WM_SER_SAVE_RECIPE_BLOCK, &CSerializerWnd::OnSaveRecipeBlock},
    {WM_SER_LOAD_RECIPE_BLOCK, &CSerializerWnd::OnLoadRecipeBlock},
    {WM_SER_CHECK_LIBRARY_SCREEN_VERSION, &CSerializerWnd::OnCheckLibraryScreenVersion},
    {WM_SER_EXPORT_CSV_FILE, &CSerializerWnd::OnSaveRegMonitorList},
    {WM_SER_IMPORT_CSV_FILE, &CSerializerWnd::OnLoadRegMonitorList},
    {WM_SER_LOAD_SCRIPT_FILE, &CSerializerWnd::OnLoadScriptFile},
    {WM_SER_SAVE_SCRIPT_FILE, &CSerializerWnd::OnSaveScriptFile},
    {WM_SER_LOAD_SCRIPT_CATEGORY_CATALOG, &CSerializerWnd::OnLoadScriptCategoryCatalog},
    {WM_SER_LOAD_TEXT_FILE, &CSerializerWnd::OnLoadTextFile},
    {WM_SER_SAVE_TEXT_FILE, &CSerializerWnd::OnSaveTextFile},
    {WM_SER_SAVE_PROJECT_SECTIONS, &CSerializerWnd::OnSaveProjectSections},
    {WM_SER_IMPORT_SCREEN_FILES, &CSerializerWnd::OnTakeOverScreenFolder},
    {WM_SER_EXPORT_TEXT_FILE, &CSerializerWnd::OnExportTextFile},
    {WM_SER_IMPORT_TEXT_FILE, &CSerializerWnd::OnImportTextFile},
    {WM_SER_COPY_SCREEN_FILE, &CSerializerWnd::OnTakeOverScreenFile},
    {WM_SER_EXPORT_TEXT_TABLE, &CSerializerWnd::OnExportTextTable},
    {WM_SER_IMPORT_TEXT_TABLE, &CSerializerWnd::OnImportTextTable},
    {WM_SER_READ_ITEM_LIST, &CSerializerWnd::OnReadItemList},
    {WM_SER_WRITE_ITEM_LIST, &CSerializerWnd::OnWriteItemList},
    {WM_SER_READ_TEMPLATE_FILES, &CSerializerWnd::OnReadTemplateFiles},
    {WM_SER_WRITE_TEMPLATE_FILE, &CSerializerWnd::OnWriteTemplateFile},
    {WM_SER_READ_BINARY_SETTINGS, &CSerializerWnd::OnReadBinarySettings},
    {WM_SER_WRITE_BINARY_SETTINGS, &CSerializerWnd::OnWriteBinarySettings},
    {WM_SER_READ_TEMPLATE_HEADER, &CSerializerWnd::OnReadTemplateHeader},
    {WM_SER_LIST_TEMPLATE_FOLDER, &CSerializerWnd::OnListTemplateFolder},
    {WM_SER_IMPORT_LOGGING_SETTINGS_CSV, &CSerializerWnd::OnImportLoggingSettings},
    {WM_SER_EXPORT_LOGGING_SETTINGS_CSV, &CSerializerWnd::OnExportLoggingSettings},
    {WM_SER_EXPORT_OBJECTS_FILE, &CSerializerWnd::OnExportObjectsFile},
    {WM_SER_IMPORT_OBJECTS_FILE, &CSerializerWnd::OnImportObjectsFile},
    {WM_SER_SAVE_NUMBER_LIST, &CSerializerWnd::OnSaveNumberList},
    {WM_SER_LOAD_NUMBER_LIST, &CSerializerWnd::OnLoadNumberList},
    {WM_SER_READ_FILE_VERSION, &CSerializerWnd::OnReadFileVersion},
    {WM_SER_READ_PROJECT_KEYS, &CSerializerWnd::OnReadProjectKeys},
    {WM_SER_LOAD_SECURITY_FILE, &CSerializerWnd::OnLoadSecurityFile},
    {WM_SER_SAVE_SECURITY_FILE, &CSerializerWnd::OnSaveSecurityFile},
    {WM_SER_READ_BINARY_SETTINGS_2, &CSerializerWnd::OnReadBinarySettings}, // the handler of 1077
    {WM_SER_LOAD_PROJECT_WORKER_A, &CSerializerWnd::OnReadProjectStartBlocks},
    {WM_SER_LOAD_PROJECT_WORKER_B, &CSerializerWnd::OnReadProjectWordPair},
    {WM_SER_IMPORT_PICTURES, &CSerializerWnd::OnImportPictures},
    {WM_SER_EXPORT_PICTURES, &CSerializerWnd::OnExportPictures},
    {WM_SER_BUILD_FONT_BITMAPS, &CSerializerWnd::OnBuildFontBitmaps},
    {WM_SER_EXPORT_CSV_WITH_DIALOG, &CSerializerWnd::OnExportLinkRegisters},
    {WM_SER_IMPORT_CSV_WITH_DIALOG, &CSerializerWnd::OnImportLinkRegisters},
    {WM_SER_WRITE_TAG_INFO_XML, &CSerializerWnd::OnWriteTagInfoXml},
    {WM_SER_LOAD_SCREEN_LIBRARY, &CSerializerWnd::OnLoadSoundLibrary},
    {WM_SER_SAVE_SCREEN_LIBRARY, &CSerializerWnd::OnSaveSoundLibrary},
    {WM_SER_WRITE_STATION_TAG_XML, &CSerializerWnd::OnWriteStationTagXml},
    {WM_SER_NATIVE_TAGS_RESERVED, &CSerializerWnd::OnNativeTagsReserved},
    {WM_SER_WRITE_NATIVE_TAG_FILE, &CSerializerWnd::OnBuildNativeTagTable},
    {WM_SER_LIST_OBJECT_FILES, &CSerializerWnd::OnListObjectFiles},
    {WM_SER_SAVE_ABTAG_FILE, &CSerializerWnd::OnSaveAbTagFile},
    {WM_SER_LOAD_ABTAG_FILE, &CSerializerWnd::OnLoadAbTagFile},
    {WM_SER_SAVE_PROJECT_DB_BINARY, &CSerializerWnd::OnSaveMovieSettingsFile},
    {WM_SER_LOAD_PROJECT_DB_BINARY, &CSerializerWnd::OnLoadMovieSettingsFile},
    {WM_SER_WRITE_NATIVE_TAG_XML, &CSerializerWnd::OnCreateRocTagFiles},
    {WM_SER_REFRESH_DEVICE_TAGS, &CSerializerWnd::OnRefreshDeviceTags},
    {WM_SER_READ_LOGGING_FILE_VALUES, &CSerializerWnd::OnProbeLoggingSettings},
};
// clang-format on

// The Rask build's own handler; the numbers it drops or answers as another are its series' rows, and its
// rebuild follows its series' rules.
const SerializerRequest kRaskOwn[] = {
    {WM_SER_LOAD_SCREEN_LIBRARY, &CSerializerWnd::OnWriteDefaultScreenLibraryFile}};

// The array bound is deduced from the argument, so the count follows the table when rows are
// added. A plain pointer does not compile here, which rules out counting a decayed array.
template <size_t Count> constexpr int32_t CountOf(const SerializerRequest (&)[Count])
{
    return static_cast<int32_t>(Count);
}

// This searches the full Seva table, whatever a series drops or redirects. A number outside the
// table gives null.
SerializerHandler SevaHandlerOf(UINT number)
{
    for (const SerializerRequest& request : kSevaRequests)
        if (request.number == number)
            return request.handler;
    return nullptr;
}

// The Seva table under a series' rows: what the series drops goes, a number answered as another takes
// that one's handler, and the series' own handlers replace the format's.
std::vector<SerializerRequest> MakeSeriesRequests(const SerializerSeries& series, const SerializerRequest* own,
                                                  size_t ownCount)
{
    std::vector<SerializerRequest> requests;
    // The walk follows the Seva table, so the result keeps its order and can hold no number that
    // is missing there. An entry in own for such a number has no effect: own handlers replace,
    // they do not add.
    for (const SerializerRequest& request : kSevaRequests)
    {
        // Dropping comes first and is final; neither a redirect nor an own handler can bring the
        // number back.
        if (series.Drops(request.number))
            continue;
        // A copy is altered, so the shared Seva table stays as it is. Its number is kept, and the
        // steps below exchange only the handler.
        SerializerRequest rask = request;
        // AnsweredAs gives the number itself back when nothing is redirected. The other number
        // must be one of the Seva table's, since SevaHandlerOf answers null for the rest. The
        // redirect goes one step: it takes the Seva handler of the target, even if the series
        // drops that target, redirects it further or has its own handler for it.
        if (series.AnsweredAs(request.number) != request.number)
            rask.handler = SevaHandlerOf(series.AnsweredAs(request.number));
        // Running after the redirect, an own handler wins over it. The loop does not stop at a
        // match, so of two own entries with the same number the later one counts. With ownCount 0
        // the body is not entered, which is why own may then be null.
        for (size_t index = 0; index < ownCount; ++index)
            if (own[index].number == request.number)
                rask.handler = own[index].handler;
        requests.push_back(rask);
    }
    return requests;
}

std::vector<SerializerRequest> MakeRaskRequests()
{
    // The single own entry changes WM_SER_LOAD_SCREEN_LIBRARY: the Seva table answers it with
    // OnLoadSoundLibrary, the Rask one with OnWriteDefaultScreenLibraryFile, provided the series
    // does not drop the number.
    return MakeSeriesRequests(kRaskSerializerSeries, kRaskOwn, std::size(kRaskOwn));
}

const std::vector<SerializerRequest>& RaskRequests()
{
    // Both Rask builds keep the raw data pointer and size of this vector. It is const and static
    // so that the pointer stays valid; anything that made it grow or be rebuilt would leave the
    // builds with a dangling table.
    static const std::vector<SerializerRequest> requests = MakeRaskRequests();
    return requests;
}

// A plain function, so that it fits the function pointers of RecordKindFactory. Unlike
// ScreenDocumentFormat470::CreateRecord it sets the screen kind but not the profile: kRecords470
// is shared by all the profiles below, so nothing here tells which one is asking.
CFileRecord* MakeRecord470(int32_t typeCode, int32_t screenKind)
{
    const ScreenRecordClass* row = FindScreenRecordClass(typeCode);
    // Two different misses end as null: a type code without a row, and a row that has no maker for
    // the file record.
    if (row == nullptr || row->m_MakeRecord == nullptr)
        return nullptr;
    // The result is used at once, so a maker entered in a row must not return null.
    CFileRecord* record = row->m_MakeRecord();
    record->SetScreenKind(screenKind);
    return record;
}

ScreenObjectRecord* MakeEditorRecord470(int32_t typeCode)
{
    const ScreenRecordClass* row = FindScreenRecordClass(typeCode);
    // The same two misses as in MakeRecord470 give null here, tested on the editor record's maker.
    // No screen kind is passed in or set.
    return row == nullptr || row->m_MakeEditorRecord == nullptr ? nullptr : row->m_MakeEditorRecord();
}

// The profile is defined further down, but only its address is taken, so the order of the two
// definitions does not matter. The address refers to the object declared in the included headers.
const SerializerBuild kSeva470 = {
    "Seva 4.70", SLOT_SERIALIZER, kSevaRequests, CountOf(kSevaRequests), nullptr, 0, &kSeva470Profile};
// This build has the same request table as kSeva470 and differs in name, slot and profile.
const SerializerBuild kSevaCurrent = {
    "Seva current",      SLOT_CURRENT_SERIALIZER, kSevaRequests, CountOf(kSevaRequests), nullptr, 0,
    &kSevaCurrentProfile};

// One pair of makers serves every profile in this file; what sets the series apart lies in the
// layouts and the request tables.
constexpr RecordKindFactory kRecords470 = {&MakeRecord470, &MakeEditorRecord470};
// The entries are matched to the members of FormatLayouts by position, so their order must follow
// the struct. Members left off the end take their defaults. That is also why kRaskLayouts470
// spells out a nullptr in sixth place: without it the recipe format would land in the wrong
// member.
constexpr FormatLayouts kLayouts470 = {&CCommSettingsFile::kLayout470, &CFontDownloadFile::kLayout470,
                                       &ScreensFile::kLayout470, &DeviceTagFiles::kFormat470,
                                       &NewLoggingSettingsCsv470};
// The Rask series keeps its recipe files as format 4.50 does, and its 4.70 serializer the picture
// containers too.
constexpr FormatLayouts kRaskLayouts470 = {&CCommSettingsFile::kLayout470, &CFontDownloadFile::kLayout470,
                                           &ScreensFile::kLayout470,       &DeviceTagFiles::kFormat470,
                                           &NewLoggingSettingsCsv470,      nullptr,
                                           &RecipeFilesFormat::kRaskSeries};
// A Rask 4.70 project's files as the Rask panels of that format keep them: the logging-settings file
// without the Seva panels' names and output bits, the project file's closing block as format 4.50's Rask
// one, the pictures in format 4.50's package. The current format, which the older formats convert to,
// keeps the Seva rows of the first two.
constexpr FormatLayouts kRaskVersionLayouts470 = []
{
    // Against kRaskLayouts470 the fifth and sixth entries differ: the Rask logging-settings maker
    // stands in for the common one, and the project file's layout takes the place of the null.
    FormatLayouts layouts = {&CCommSettingsFile::kLayout470, &CFontDownloadFile::kLayout470,
                             &ScreensFile::kLayout470,       &DeviceTagFiles::kFormat470,
                             &NewRaskLoggingSettingsCsv470,  &CProjectDatFile::kRaskLayout470,
                             &RecipeFilesFormat::kRaskSeries};
    // Set by name, so the list above needs no fillers to reach this member. The lambda is there
    // for this assignment: it runs at compile time, and the finished table is still a constant.
    layouts.pictureFiles = &PictureLibraryFiles::kRaskLayout470;
    return layouts;
}();
// Every profile below, the older series' ones included, takes this same set; a change here reaches
// all of them.
constexpr FormatSwitches kSwitches470 = {true, CNumberListFile::RoomNeeded::ValueCount, true};
// The rebuild (1043) of a Rask 4.70 project restores its pictures from format 4.50's packed containers,
// which are all the folder holds of them, as the 4.50 rebuild does.
const RebuildFormat kRaskRebuild470 = {nullptr, &RebuildPicturesFromPackages};
} // namespace

// clang-format off
const FormatProfile kSeva470Profile = {
    "4.70", 470, &Seva470Build, kRecords470, kLayouts470, kSwitches470, &kSevaSerializerSeries};
// The profile holds the address of Rask470Build, not its result, so setting up the profile does
// not build the request table. It is the only profile here that names a rebuild format, and the
// only one with kRaskVersionLayouts470.
const FormatProfile kRask470Profile = {
    "4.70", 470, &Rask470Build, kRecords470, kRaskVersionLayouts470, kSwitches470, &kRaskSerializerSeries,
    &kRaskRebuild470};
// It matches kSeva470Profile in everything but the build function, so a change to the Seva rows of
// one normally belongs in the other too.
const FormatProfile kSevaCurrentProfile = {
    "4.70", 470, &SevaCurrentBuild, kRecords470, kLayouts470, kSwitches470, &kSevaSerializerSeries};
// The differences from kRask470Profile are the layouts, the build function and the absent rebuild
// format. Format470Documents gives this profile, not kRask470Profile, to the records of Rask
// screens.
const FormatProfile kRaskCurrentProfile = {
    "4.70", 470, &RaskCurrentBuild, kRecords470, kRaskLayouts470, kSwitches470, &kRaskSerializerSeries};
// clang-format on

const SerializerBuild& Seva470Build()
{
    // The Seva builds are plain constants over a fixed table; the Rask ones below are put together
    // on their first call.
    return kSeva470;
}

const SerializerBuild& Rask470Build()
{
    // Fetched before the static build is initialised, so the vector is complete when its pointer
    // and size are copied. As the older static it is also destroyed after the build.
    const std::vector<SerializerRequest>& requests = RaskRequests();
    static const SerializerBuild build = {
        "Rask 4.70", SLOT_SERIALIZER, requests.data(), static_cast<int32_t>(requests.size()), nullptr,
        0,           &kRask470Profile};
    return build;
}

const SerializerBuild& RaskCurrentBuild()
{
    // The same vector as in Rask470Build, so both Rask builds answer the same numbers with the
    // same handlers; name, slot and profile tell them apart.
    const std::vector<SerializerRequest>& requests = RaskRequests();
    static const SerializerBuild build = {
        "Rask current", SLOT_CURRENT_SERIALIZER, requests.data(), static_cast<int32_t>(requests.size()),
        nullptr,        0,                       &kRaskCurrentProfile};
    return build;
}

const SerializerBuild& SevaCurrentBuild()
{
    return kSevaCurrent;
}

namespace
{
// The older series' current serializers: the 4.70 profile over each series' rows, in slot 5.
template <const SerializerSeries& Series> const SerializerBuild& OlderCurrentBuild();

// The series object itself is the template argument, so each series gets its own instantiation and
// with it its own static profile.
template <const SerializerSeries& Series> const FormatProfile& OlderCurrentProfile()
{
    // Build and profile refer to each other. Here only the function's address is stored, while
    // OlderCurrentBuild really calls this function. If both sides made the call, the
    // initialisation of one static would re-enter itself, which the language leaves undefined.
    static const FormatProfile profile = {
        "4.70", 470, &OlderCurrentBuild<Series>, kRecords470, kLayouts470, kSwitches470, &Series};
    return profile;
}

template <const SerializerSeries& Series> const SerializerBuild& OlderCurrentBuild()
{
    // No own handlers are passed, so these series differ from the Seva table just by what their
    // rows drop or redirect. WM_SER_LOAD_SCREEN_LIBRARY, for instance, keeps OnLoadSoundLibrary
    // unless a row says otherwise.
    static const std::vector<SerializerRequest> requests = MakeSeriesRequests(Series, nullptr, 0);
    // The build keeps the c_str() pointer, so the string has to be static and must be declared
    // before the build. A series named "Abc" would give "Abc current".
    static const std::string name = std::string(Series.name) + " current";
    // Initialised last, since it takes pointers into the two statics above and, through the call,
    // the address of the finished profile.
    static const SerializerBuild build = {name.c_str(), SLOT_CURRENT_SERIALIZER, requests.data(),
                                          static_cast<int32_t>(requests.size()), nullptr, 0,
                                          &OlderCurrentProfile<Series>()};
    return build;
}
} // namespace

// The first call makes the table, the name, the profile and the build of this series; later calls
// return the same object, so its address can be kept. The functions below do the same for their
// series.
const SerializerBuild& TavoCurrentBuild()
{
    return OlderCurrentBuild<kTavoCurrentSerializerSeries>();
}

const SerializerBuild& LobiCurrentBuild()
{
    return OlderCurrentBuild<kLobiCurrentSerializerSeries>();
}

const SerializerBuild& MivoCurrentBuild()
{
    return OlderCurrentBuild<kMivoCurrentSerializerSeries>();
}

const SerializerBuild& CimoCurrentBuild()
{
    return OlderCurrentBuild<kCimoCurrentSerializerSeries>();
}

// The template argument must be a named object with static storage, because a reference parameter
// cannot bind to a temporary or a local. A further older series needs such an object and one more
// function of this form.
const SerializerBuild& BraxCurrentBuild()
{
    return OlderCurrentBuild<kBraxCurrentSerializerSeries>();
}
