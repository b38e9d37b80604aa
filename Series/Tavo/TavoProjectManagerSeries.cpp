#include "OlderProjectManagerSeries.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"

#include <iterator>

namespace
{
// The newest numbering up to 1166; the Lobi build's 1187 to 1192 and the recipe comparison one number up.
const MessageRow kRows[] = {
    {1058, WM_PM_RESET_HOST_STATION},
    {1188, WM_PM_CLOSE_WITHOUT_SAVE},
    {1189, WM_PM_PROJECT_NUMBER_DIALOG},
    {1190, WM_PM_GET_NEW_PROJECT_FLAG},
    {1191, WM_PM_REBUILD_TAG_LIST},
    {1192, WM_PM_UPDATE_ALARM_LOG_REFERENCES},
    {1193, WM_PM_UPDATE_TREND_CHANNEL_REFERENCES},
    {1194, WM_PM_COMPARE_RECIPE_SETTINGS},
    {1187, WM_PM_LIST_POPUP_SIZES},
};
// Tavo answers the orientation query; its popup sizes only under its 1187.
const uint32_t kUnanswered[] = {
    WM_PM_SCALE_FOR_CONVERSION, WM_PM_GET_PROJECT_SETTING_D, WM_PM_GET_PROTOCOL_NAMES,
    1198, 1199, WM_PM_MOVIE_SETTINGS_DIALOG, WM_PM_SET_PROJECT_SETTING_F, WM_PM_GET_SETTINGS_MEMBER,
    WM_PM_GET_PROJECT_SETTING_G, WM_PM_MARK_ALL_MODIFIED, WM_PM_SCALE_REAL_FOR_CONVERSION, WM_PM_GET_MODEL_VALUES,
    WM_PM_CHECK_FORMAT_VERSION, WM_PM_GET_MODEL_VALUES_2, WM_PM_GET_FORMAT_VERSION_VALUE,
    1195, 1196, 1197, WM_PM_LIST_POPUP_SIZES, WM_PM_RESET_HOST_STATION};
const MessageRoutes kRoutes = {kRows, static_cast<int32_t>(std::size(kRows)), kUnanswered,
                               static_cast<int32_t>(std::size(kUnanswered))};
} // namespace

// Loading and naming start at 2.0.
const ProjectManagerSeries& TavoProjectManagerSeries()
{
    static const ProjectManagerSeries table = {
        "Tavo", 3000, 15, "", "", "", -1, 0, 0, false, kOlderVersionRows, kOlderVersionRowCount,
        TransferFolderForm::Plain, kRoutes, false, WM_DM_SET_TAKEOVER_MODE, WM_DM_GET_STATE_FLAG, nullptr, 0, 0.0, 0.0, true, true, true, true, true, {WM_SER_READ_TRANSFER_PROJECT, WM_SER_SAVE_RECIPE_LIST, WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_LIST, WM_SER_SAVE_RECIPE_BLOCK, WM_SER_SAVE_RECIPE_FILE, WM_SER_LOAD_RECIPE_BLOCK, WM_SER_LOAD_REPRESENTATION_DATA, WM_SER_READ_PROJECT_SUMMARY}, true, true,
        nullptr, false, true}; // its core loads no sound manager
    return table;
}
