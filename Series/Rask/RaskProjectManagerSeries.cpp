#include <iterator>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SerializerSeries.h"
#include "SevaProjectManagerSeries.h"

namespace
{
// The Seva rows with the Rask names, but the 4.10 library reads 4.0 to below 4.2.
const SerializerVersionRow kFirstRows[] = {{4.0, 4.2, "410", VersionRowUse::LoadingOnly}};
// Rask answers its own 1087 and not five of the newest build's movie and settings requests. Its core
// loads no sound manager.
const uint32_t kUnanswered[] = {WM_PM_GET_PROTOCOL_NAMES,    WM_PM_MOVIE_SETTINGS_DIALOG, WM_PM_SET_PROJECT_SETTING_F,
                                WM_PM_GET_SETTINGS_MEMBER,   WM_PM_GET_PROJECT_SETTING_G, WM_PM_MARK_ALL_MODIFIED,
                                WM_PM_LIST_POPUP_SIZES,      WM_PM_RESET_HOST_STATION};
const MessageRoutes kRoutes = {nullptr, 0, kUnanswered, static_cast<int32_t>(std::size(kUnanswered))};
} // namespace

const ProjectManagerSeries& RaskProjectManagerSeries()
{
    int32_t sevaRowCount = 0;
    const SerializerVersionRow* sevaRows = SevaVersionRows(sevaRowCount);
    static const ProjectManagerSeries table = {
        "Rask", 3000, 15, "", "", "", -1, 0, 0, true, sevaRows, sevaRowCount, TransferFolderForm::Plain, kRoutes, true,
        WM_DM_SET_TAKEOVER_MODE, WM_DM_GET_STATE_FLAG, kFirstRows, static_cast<int32_t>(std::size(kFirstRows)), 0.0, 0.0, true, true, true, false, false, {WM_SER_READ_TRANSFER_PROJECT, WM_SER_SAVE_RECIPE_LIST, WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_LIST, WM_SER_SAVE_RECIPE_BLOCK}, false, false,
        &kRaskSerializerSeries, false};
    return table;
}
