// Every series' components send their neighbours' requests under the numbers of the receiving slot's
// library of the same series: for each series, the libraries it installs (the tables their entries
// link), each sender's number for each request it sends to another slot (through its own table where it
// renumbers, else the contract's number), and what that number reaches in the receiver: the project
// manager's and the device manager's routes, the current serializer's request table (the handler the
// Seva build gives the request meant). A request a series' sender does not send is left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerSeriesTable.h"
#include "DialogSeries.h"
#include "Format470/Serializer470Builds.h"
#include "FormatProfile.h"
#include "OlderCoreSeries.h"
#include "PrintManagerSeries.h"
#include "ProjectManagerSeries.h"
#include "RaskSeries.h"
#include "ScreenEntitiesSeries.h"
#include "SerializerSeries.h"
#include "SevaDeviceManagerSeries.h"
#include "SevaProjectManagerSeries.h"
#include "SevaScreenEntitiesSeries.h"
#include "SevaSeries.h"

namespace SeriesRequestNumbersTests
{
// The tables the series' installed libraries are built over (their entries' tables).
struct SeriesLibraries
{
    const char* name;
    const SeriesTable& (*core)();
    const ProjectManagerSeries& (*projectManager)();
    const DeviceManagerSeriesTable& (*deviceManager)();
    const SerializerBuild& (*serializer)();
    const DialogSeries& (*dialogs)();
    const ScreenEntitiesSeries& (*screenEntities)();
    const PrintManagerSeries& (*printManager)();
};

const SeriesLibraries kSeries[] = {
    {"Seva", &SevaSeries, &SevaProjectManagerSeries, &SevaDeviceManagerSeries, &SevaCurrentBuild,
     &SevaDialogSeries, &SevaScreenEntitiesSeries, &SevaPrintManagerSeries},
    {"Rask", &RaskSeries, &RaskProjectManagerSeries, &RaskDeviceManagerSeries, &RaskCurrentBuild,
     &RaskDialogSeries, &RaskScreenEntitiesSeries, &RaskPrintManagerSeries},
    {"Tavo", &TavoSeries, &TavoProjectManagerSeries, &TavoDeviceManagerSeries, &TavoCurrentBuild,
     &TavoDialogSeries, &WithoutVideoScreenEntitiesSeries, &TavoPrintManagerSeries},
    {"Lobi", &LobiSeries, &LobiProjectManagerSeries, &LobiDeviceManagerSeries, &LobiCurrentBuild,
     &LobiDialogSeries, &LobiScreenEntitiesSeries, &LobiPrintManagerSeries},
    {"Mivo", &MivoSeries, &MivoProjectManagerSeries, &MivoDeviceManagerSeries, &MivoCurrentBuild,
     &MivoDialogSeries, &LobiScreenEntitiesSeries, &MivoPrintManagerSeries},
    {"Cimo", &CimoSeries, &CimoProjectManagerSeries, &CimoDeviceManagerSeries, &CimoCurrentBuild,
     &CimoDialogSeries, &CimoScreenEntitiesSeries, &CimoPrintManagerSeries},
    {"Brax", &BraxSeries, &BraxProjectManagerSeries, &BraxDeviceManagerSeries, &BraxCurrentBuild,
     &BraxDialogSeries, &WithoutVideoScreenEntitiesSeries, &BraxPrintManagerSeries},
};

// One request a sender sends: the number it uses (0: the series' sender does not send it) and the
// contract request it means.
struct Use
{
    std::string sender;
    UINT number;
    UINT meant;
};

UINT Through(const MessageRoutes* routes, UINT request)
{
    return routes != nullptr ? routes->SeriesNumberOf(request) : request;
}

// The request a number reaches in a window with these routes; 0 when it is not answered.
UINT Reached(const MessageRoutes* routes, UINT number)
{
    uint32_t request = number;
    return routes == nullptr || routes->Route(request) ? request : 0;
}

const SerializerRequest* RowOf(const SerializerBuild& build, UINT number)
{
    for (int32_t index = 0; index < build.requestCount; ++index)
        if (build.requests[index].number == number)
            return &build.requests[index];
    return nullptr;
}

// Whether the build answers the number with the handler the Seva build gives the request.
bool AnswersAs(const SerializerBuild& build, UINT number, UINT request)
{
    const SerializerRequest* row = RowOf(build, number);
    const SerializerRequest* meant = RowOf(SevaCurrentBuild(), request);
    return row != nullptr && meant != nullptr && row->handler == meant->handler &&
           row->worker == meant->worker;
}

// What each sender sends the project manager.
std::vector<Use> ProjectManagerUses(const SeriesLibraries& s)
{
    const SeriesTable& core = s.core();
    const MessageRoutes* coreRows =
        core.workspace.projectManager != nullptr ? &core.workspace.projectManager->messages : nullptr;
    std::vector<Use> uses;
    // The core's tree, screen list, online window and close: through the project manager's rows.
    for (UINT request :
         {WM_PM_GET_SCREEN_BIT, WM_PM_OPEN_SCREEN_AND_NOTIFY, WM_PM_PROJECT_NUMBER_DIALOG,
          WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG, WM_PM_UPDATE_MESSAGES, WM_PM_GET_PANEL_SETTING,
          WM_PM_CLOSE_WITHOUT_SAVE, WM_PM_COPY_SCREEN, WM_PM_GET_SCREEN_THUMBNAIL, WM_PM_RENAME_PROJECT})
        uses.push_back({"core", Through(coreRows, request), request});
    // The thumbnails ask the orientation only where the series' core turns them.
    uses.push_back({"core",
                    core.panes.thumbnailOrientationCount > 0 ? Through(coreRows, WM_PM_GET_ORIENTATION) : 0u,
                    WM_PM_GET_ORIENTATION});
    // Under the contract's numbers.
    for (UINT request : {WM_PM_PROJECT_SETTINGS_DIALOG, WM_PM_ALARM_LOG_SETTINGS_DIALOG,
                         WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, WM_PM_EDIT_RECIPE_SETTINGS, WM_PM_IS_MODIFIED,
                         WM_PM_GET_PROJECT_SETTING_B, WM_PM_SAVE_AS_TAG_PROJECT, WM_PM_SAVE_PROJECT,
                         WM_PM_CLOSE_PROJECT, WM_PM_IS_OLDER_FORMAT, WM_PM_OPEN_LIBRARY_SCREEN})
        uses.push_back({"core", request, request});
    uses.push_back({"core", core.workspace.closeEmptiesCompareFolder ? WM_PM_CLEAR_COMPARE_FOLDER : 0u,
                    WM_PM_CLEAR_COMPARE_FOLDER});
    // The dialog library and the screen objects: through the rows their tables name.
    for (UINT request :
         {WM_PM_OPEN_SCREEN_AND_NOTIFY, WM_PM_PROJECT_SETTINGS_DIALOG, WM_PM_ALARM_LOG_SETTINGS_DIALOG,
          WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, WM_PM_GET_PROJECT_SETTINGS, WM_PM_GET_PROJECT_INFO,
          WM_PM_GET_PROJECT_FOLDER, WM_PM_LIST_ALL_SCREENS, WM_PM_NEW_SCREEN})
        uses.push_back({"dialog library", Through(s.dialogs().projectManagerMessages, request), request});
    uses.push_back({"screen objects",
                    Through(s.screenEntities().projectManagerMessages, WM_PM_OPEN_SCREEN_AND_NOTIFY),
                    WM_PM_OPEN_SCREEN_AND_NOTIFY});
    return uses;
}

// What each sender sends the device manager.
std::vector<Use> DeviceManagerUses(const SeriesLibraries& s)
{
    const SeriesTable& core = s.core();
    const ProjectManagerSeries& projects = s.projectManager();
    const SerializerSeries& serializer = *s.serializer().profile->series;
    const MessageRoutes* dialogRows = s.dialogs().deviceManagerMessages;
    const bool coreAsksKinds =
        core.online.monitorsAskAddressKind || core.workspace.hiddenDeviceAddressKindCount > 0;
    return {
        {"core", coreAsksKinds ? WM_DM_GET_DEVICE_ADDRESS_KIND : 0u, WM_DM_GET_DEVICE_ADDRESS_KIND},
        {"serializer", serializer.asksAddressKind ? WM_DM_GET_DEVICE_ADDRESS_KIND : 0u,
         WM_DM_GET_DEVICE_ADDRESS_KIND},
        {"project manager", projects.deviceTakeOverRequest, WM_DM_SET_TAKEOVER_MODE},
        {"project manager", projects.deviceCounterRequest, WM_DM_GET_STATE_FLAG},
        {"dialog library", Through(dialogRows, WM_DM_STEP_ADDRESS), WM_DM_STEP_ADDRESS},
        {"dialog library", Through(dialogRows, WM_DM_CHECK_LINK_AREA_LIMIT), WM_DM_CHECK_LINK_AREA_LIMIT},
        {"dialog library", Through(dialogRows, WM_DM_VALIDATE_ADDRESS), WM_DM_VALIDATE_ADDRESS},
        {"dialog library", Through(dialogRows, WM_DM_FIND_TAG), WM_DM_FIND_TAG},
        {"print manager", Through(s.printManager().deviceManagerMessages, WM_DM_LIST_ALL_ADDRESSES),
         WM_DM_LIST_ALL_ADDRESSES},
    };
}

// What each sender sends the current serializer (slot 5).
std::vector<Use> SerializerUses(const SeriesLibraries& s)
{
    const SerializerSeries* coreRows = s.core().workspace.serializer;
    const SerializerSeries* projectRows = s.projectManager().currentSerializer;
    const SerializerSeries* dialogRows = s.dialogs().currentSerializer;
    const auto numberOf = [](const SerializerSeries* rows, UINT request)
    { return rows != nullptr ? rows->NumberOf(request) : request; };
    std::vector<Use> uses;
    for (UINT request : {WM_SER_READ_TRANSFER_PROJECT_INFO, WM_SER_LIST_OBJECT_FILES})
        uses.push_back({"core", numberOf(coreRows, request), request});
    // The rebuild, the tag files, screens, object files, number lists and CSV files: the contract's numbers.
    for (UINT request :
         {WM_SER_SAVE_TAG_FILES, WM_SER_PACK_TAG_FILES, WM_SER_SAVE_SCREEN, WM_SER_READ_BINARY_SETTINGS_2,
          WM_SER_IMPORT_SCREEN_FILES, WM_SER_EXPORT_OBJECTS_FILE, WM_SER_IMPORT_OBJECTS_FILE,
          WM_SER_LOAD_NUMBER_LIST, WM_SER_SAVE_NUMBER_LIST, WM_SER_IMPORT_CSV_FILE, WM_SER_EXPORT_CSV_FILE,
          WM_SER_IMPORT_PROJECT_SETTINGS_CSV})
        uses.push_back({"core", request, request});
    // The device manager: through its serializer rows; the logging file's link areas only where an
    // open does not take the transfer format's, the device-tag refresh only with controller tags.
    const DeviceManagerSeriesTable& devices = s.deviceManager();
    for (UINT request : {WM_SER_PACK_TAG_FILES, WM_SER_LOAD_DEVICE_FILE, WM_SER_LOAD_PROJECT_WORKER_B,
                         WM_SER_IMPORT_PROJECT_SETTINGS_CSV, WM_SER_READ_ITEM_LIST})
        uses.push_back({"device manager", numberOf(devices.currentSerializer, request), request});
    uses.push_back({"device manager",
                    devices.openTakesTransferLinkAreas
                        ? 0u
                        : numberOf(devices.currentSerializer, WM_SER_READ_LOGGING_FILE_VALUES),
                    WM_SER_READ_LOGGING_FILE_VALUES});
    uses.push_back(
        {"device manager",
         devices.controllerTags ? numberOf(devices.currentSerializer, WM_SER_REFRESH_DEVICE_TAGS) : 0u,
         WM_SER_REFRESH_DEVICE_TAGS});
    const CurrentSerializerRequests& sent = s.projectManager().serializerRequests;
    const std::pair<UINT, UINT> projectRequests[] = {
        {sent.projectHeader, WM_SER_READ_TRANSFER_PROJECT},
        {sent.recipeCsvWrite, WM_SER_SAVE_RECIPE_LIST},
        {sent.recipeSettingsRead, WM_SER_LOAD_RECIPE_FILE},
        {sent.recipeCsvRead, WM_SER_LOAD_RECIPE_LIST},
        {sent.recipeSettingsWrite, WM_SER_SAVE_RECIPE_BLOCK},
        {sent.recipeFileWrite, WM_SER_SAVE_RECIPE_FILE},
        {sent.recipeBlocksRead, WM_SER_LOAD_RECIPE_BLOCK},
        {sent.representationLoad, WM_SER_LOAD_REPRESENTATION_DATA},
        {sent.projectSummary, WM_SER_READ_PROJECT_SUMMARY}};
    for (const auto& [number, request] : projectRequests)
        uses.push_back({"project manager", number, request});
    // The tag and picture library files: through the serializer's rows, not sent where they answer none.
    for (UINT request : {WM_SER_LOAD_ABTAG_FILE, WM_SER_SAVE_ABTAG_FILE, WM_SER_SAVE_PICTURE_LIBRARY})
        uses.push_back({"project manager", numberOf(projectRows, request), request});
    for (UINT request : {WM_SER_SAVE_PROJECT_FILE, WM_SER_LOAD_PROJECT_FILE, WM_SER_READ_PROJECT_SETTINGS,
                         WM_SER_PACK_TAG_FILES, WM_SER_LOAD_SCREEN_QUIET, WM_SER_COPY_SCREEN_FILE})
        uses.push_back({"project manager", request, request});
    for (UINT request : {WM_SER_LOAD_SCRIPT_CATEGORY_CATALOG, WM_SER_LOAD_TEXT_FILE, WM_SER_SAVE_TEXT_FILE,
                         WM_SER_EXPORT_CSV_FILE, WM_SER_WRITE_TEMPLATE_FILE, WM_SER_READ_TEMPLATE_FILES,
                         WM_SER_LOAD_RECIPE_LIST, WM_SER_SAVE_RECIPE_LIST})
        uses.push_back({"dialog library", numberOf(dialogRows, request), request});
    return uses;
}

// The senders of the series take their neighbours' numbering from the very tables the series'
// neighbours are built over.
TEST(SeriesRequestNumbers, EachSenderNumbersByTheTablesOfItsSeriesReceivers)
{
    for (const SeriesLibraries& s : kSeries)
    {
        SCOPED_TRACE(s.name);
        const SerializerSeries* serializer = s.serializer().profile->series;
        const ProjectManagerSeries& projects = s.projectManager();
        if (s.core().workspace.projectManager != nullptr)
        {
            EXPECT_EQ(s.core().workspace.projectManager, &projects);
        }
        EXPECT_EQ(s.core().workspace.serializer, serializer);
        EXPECT_TRUE(projects.currentSerializer == serializer || projects.currentSerializer == nullptr);
        EXPECT_TRUE(s.dialogs().currentSerializer == serializer || s.dialogs().currentSerializer == nullptr);
        EXPECT_EQ(s.dialogs().projectManagerMessages, &projects.messages);
        EXPECT_EQ(s.dialogs().deviceManagerMessages, s.deviceManager().messages);
        EXPECT_TRUE(s.deviceManager().currentSerializer == serializer ||
                    s.deviceManager().currentSerializer == nullptr);
    }
}

TEST(SeriesRequestNumbers, EveryNumberSentReachesTheRequestMeantInTheSeriesReceiver)
{
    for (const SeriesLibraries& s : kSeries)
    {
        SCOPED_TRACE(s.name);
        for (const Use& use : ProjectManagerUses(s))
        {
            if (use.number != 0)
            {
                EXPECT_EQ(Reached(&s.projectManager().messages, use.number), use.meant)
                    << use.sender << " sends " << use.number << " to the project manager";
            }
        }
        for (const Use& use : DeviceManagerUses(s))
        {
            if (use.number != 0)
            {
                EXPECT_EQ(Reached(s.deviceManager().messages, use.number), use.meant)
                    << use.sender << " sends " << use.number << " to the device manager";
            }
        }
        for (const Use& use : SerializerUses(s))
        {
            if (use.number != 0)
            {
                EXPECT_TRUE(AnswersAs(s.serializer(), use.number, use.meant))
                    << use.sender << " sends " << use.number << " to the serializer for " << use.meant;
            }
        }
    }
}
} // namespace SeriesRequestNumbersTests
