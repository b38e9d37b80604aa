// The profile of the format-4.10 serializer and its request table. It answers what the Rask build of
// format 4.70 answers with the same handlers, up to 1099: a request of the same meaning keeps its
// handler. A file that differs only in its layout keeps the later format's handler, which reads the
// profile's rows (the communication settings, font download, screen list, tag and number list files,
// the font bitmaps, the recipe files and the rebuild's steps). Where format 4.10 keeps its data
// otherwise the row names the format's own handler; a handler of that kind still to come answers 0.
// The CSV lists (1059, 1060), the text tables of a screen and of the project settings (1068, 1069,
// 1071, 1072), the address list through its file dialogs (1097, 1098), the template names and folder
// list (1079, 1080) agree with the later format byte for byte and keep its handlers; so do the file
// versions (1087) but for the objects file's figures.
#include "Format410/Serializer410Builds.h"

#include <iterator>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Format410/Files/CLoggingSettingsCodec410.h"
#include "Format410/Files/CrossReferenceRebuild410.h"
#include "Format410/Files/ObjectsFileRequests.h"
#include "Format410/Files/PictureFileRequests.h"
#include "Format410/Files/ProjectFileRequests.h"
#include "Format410/Files/ScreenImportRequests.h"
#include "Format410/Files/ScriptFileRequests.h"
#include "Format410/Files/SettingsFileRequests410.h"
#include "Format410/Files/SideFileRequests.h"
#include "Format410/Files/TemplateFileRequests.h"
#include "Format410/Records/CRecordFactory.h"
#include "Format470/Serializer470Builds.h"
#include "FormatProfile.h"
#include "SideFiles/ScriptDataFile.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "Service/OlderScreenLoads.h"
#include "SideFiles/CFontDownloadFile.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SideFiles/RecipeFilesFormat.h"
#include "SlotTable.h"

namespace ser410
{
namespace
{
constexpr UINT kLastRequest = 1099;

// clang-format off
const SerializerRequest kOwnRequests[] = {
    // The project files: the 4.10 binary project file and transfer header ("Project.dat" keeps 4.70's
    // keys).
    {WM_SER_SAVE_PROJECT_FILE, nullptr, &SaveProjectFile},
    {WM_SER_LOAD_PROJECT_FILE, nullptr, &LoadProjectFile},
    {WM_SER_READ_PROJECT_SETTINGS, nullptr, &ReadProjectSettings},
    {WM_SER_READ_TRANSFER_PROJECT, nullptr, &ReadTransferProject},
    {WM_SER_READ_PROJECT_SUMMARY, nullptr, &ReadProjectSummary},
    {WM_SER_READ_TRANSFER_PROJECT_INFO, nullptr, &ReadTransferProjectInfo},
    {WM_SER_LOAD_PROJECT_WORKER_A, nullptr, &ReadProjectFlag},
    {WM_SER_LOAD_PROJECT_WORKER_B, nullptr, &ReadProjectWords},
    // The pictures: "Picture.dat" without the key-colour key, and the 4.10 transfer files.
    {WM_SER_SAVE_PICTURE_LIBRARY, nullptr, &SavePictureLibrary},
    {WM_SER_LOAD_PICTURE_LIBRARY, nullptr, &LoadPictureLibrary},
    {WM_SER_IMPORT_PICTURES, nullptr, &ImportPictures},
    {WM_SER_EXPORT_PICTURES, nullptr, &ExportPictures},
    // The screen loads register the addresses the screen names (the reading scope).
    {WM_SER_LOAD_SCREEN, nullptr, &OlderScreenLoads::LoadScreen},
    {WM_SER_LOAD_SCREEN_QUIET, nullptr, &OlderScreenLoads::LoadScreenQuiet},
    // The screen import: loaded by the 4.10 documents, stored in the current format.
    {WM_SER_IMPORT_SCREEN_FILES, nullptr, &ImportScreenFolder},
    {WM_SER_COPY_SCREEN_FILE, nullptr, &ImportScreenFile},
    // The objects file and its version keep this format's figures.
    {WM_SER_EXPORT_OBJECTS_FILE, nullptr, &ExportObjectsFile},
    {WM_SER_IMPORT_OBJECTS_FILE, nullptr, &ImportObjectsFile},
    {WM_SER_READ_FILE_VERSION, nullptr, &ReadFileVersion},
    // The scripts: the later format's code file and catalog, "Script.dat" in the 4.10 keys.
    {WM_SER_LOAD_SCRIPT_FILE, nullptr, &LoadScriptFile},
    {WM_SER_SAVE_SCRIPT_FILE, nullptr, &SaveScriptFile},
    // The logging-settings file in its 4.10 layout: 32-byte header, twenty entries, 64 alarm groups.
    {WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &ReadLoggingSettings},
    {WM_SER_EXPORT_LOGGING_SETTINGS_CSV, nullptr, &WriteLoggingSettings},
    // The settings list CSV quotes its reference texts and reads them back; the item lists write
    // numbers in decimal and look names up by the number itself.
    {WM_SER_IMPORT_PROJECT_SETTINGS_CSV, nullptr, &ImportSettingsCsv},
    {WM_SER_EXPORT_PROJECT_SETTINGS_CSV, nullptr, &ExportSettingsCsv},
    {WM_SER_READ_ITEM_LIST, nullptr, &ReadItemList},
    {WM_SER_WRITE_ITEM_LIST, nullptr, &WriteItemList},
    // The address list through its file dialog is taken whole or not at all.
    {WM_SER_IMPORT_CSV_WITH_DIALOG, nullptr, &ImportAddressList},
    // The template files keep every device-data format both ways.
    {WM_SER_READ_TEMPLATE_FILES, nullptr, &ReadTemplateFiles},
    {WM_SER_WRITE_TEMPLATE_FILE, nullptr, &WriteTemplateFile},
};
// clang-format on

// A stored screen is told to the screen-object library, the device, message and picture managers and
// the security component; the script uses stand in the screen file.
const SavedScreenAnnouncement kSavedAnnouncements[] = {
    {SLOT_SCREEN_ENTITIES, WM_SE_SAVE_STATE},          {SLOT_DEVICE_MANAGER, WM_DM_SET_OBJECT_NUMBERS},
    {SLOT_MESSAGE_MANAGER, WM_MSGM_REBIND_REFERENCES}, {SLOT_PICTURE_MANAGER, WM_PIC_SCREEN_SAVED},
    {SLOT_USER_MANAGER, WM_UM_SCREEN_SAVED},
};

CFileRecord* MakeRecord410(int32_t typeCode, int32_t screenKind)
{
    return CRecordFactory::Format410().CreateRecord(typeCode, screenKind);
}

ScreenObjectRecord* MakeEditorRecord410(int32_t typeCode)
{
    return CRecordFactory::Format410().CreateEditorRecord(typeCode);
}

std::vector<SerializerRequest> Requests()
{
    const SerializerBuild& rask470 = Rask470Build();
    std::vector<SerializerRequest> requests;
    for (int32_t i = 0; i < rask470.requestCount; ++i)
    {
        SerializerRequest request = rask470.requests[i];
        if (request.number > kLastRequest || request.number == WM_SER_SYNC_PICTURE_LIBRARY)
            continue;
        for (const SerializerRequest& own : kOwnRequests)
            if (own.number == request.number)
                request = own;
        requests.push_back(request);
    }
    return requests;
}

SerializerBuild BuildOf(const char* name, const FormatProfile& profile)
{
    static const std::vector<SerializerRequest> requests = Requests();
    return {name,
            SLOT_SERIALIZER,
            requests.data(),
            static_cast<int32_t>(requests.size()),
            kSavedAnnouncements,
            static_cast<int32_t>(std::size(kSavedAnnouncements)),
            &profile};
}
} // namespace

const SerializerBuild& Rask410Build()
{
    static const SerializerBuild build = BuildOf("Rask 4.10", kRask410Profile);
    return build;
}

const SerializerBuild& Rask342Build()
{
    static const SerializerBuild build = BuildOf("Rask 3.42", kRask342Profile);
    return build;
}

// "Script.dat" in the keys of this format's script requests, so that the rebuild reads and writes it as
// they do.
constexpr FormatLayouts kLayouts410 = []
{
    FormatLayouts layouts = {&CCommSettingsFile::kLayout410, &CFontDownloadFile::kLayout410, &ScreensFile::kLayout410,
                             &DeviceTagFiles::kFormat410, &NewLoggingSettingsCsv};
    layouts.recipeFiles = &RecipeFilesFormat::kFormat410;
    layouts.scriptData = &kScriptData410;
    return layouts;
}();

// The six ports and short records of the communication settings file, the fifteen font slots (font 14
// alone before the closing block's unused word), the screen list without video counts and with 29 part
// types, the plain tag files only, the recipe file's hexadecimal switch and numbered data files; no
// empty line after a closing line break, the number list's room weighed by the bytes written, no extra
// settings file beside the project file; the rebuild over this format's project file and packed pictures.
// clang-format off
const FormatProfile kRask410Profile = {
    "4.10", 410, &Rask410Build,
    {&MakeRecord410, &MakeEditorRecord410},
    kLayouts410,
    {false, CNumberListFile::RoomNeeded::TextBytes, false},
    &kRaskSerializerSeries,
    &kRebuild410};
// clang-format on

// Format 3.42 of the Rask series keeps every 4.10 row under its own version.
const FormatProfile kRask342Profile = []
{
    FormatProfile profile = kRask410Profile;
    profile.version = "3.42";
    profile.versionNumber = 342;
    profile.requests = &Rask342Build;
    return profile;
}();
} // namespace ser410
