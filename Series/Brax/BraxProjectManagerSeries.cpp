/*
 * Supplies the project manager settings of the Brax series as one table, built once and handed by
 * reference to every caller. The rows pair this series' request numbers with the contract's
 * messages, and the routes join them to the older series' shared list of unanswered requests.
 */
#include "OlderProjectManagerSeries.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"

#include <iterator>

namespace
{
// The newest numbering up to 1166, then the Lobi build's from 1188 on.
const MessageRow kRows[] = {
    {1058, WM_PM_RESET_HOST_STATION},
    {1188, WM_PM_PROJECT_NUMBER_DIALOG},
    {1189, WM_PM_GET_NEW_PROJECT_FLAG},
    {1190, WM_PM_REBUILD_TAG_LIST},
    {1191, WM_PM_UPDATE_ALARM_LOG_REFERENCES},
    {1192, WM_PM_UPDATE_TREND_CHANNEL_REFERENCES},
    {1193, WM_PM_COMPARE_RECIPE_SETTINGS},
};
// The row count comes from the array itself, so a row added to kRows is counted without a change
// here.
const MessageRoutes kRoutes = {kRows, static_cast<int32_t>(std::size(kRows)), kOlderUnansweredRequests,
                               kOlderUnansweredRequestCount};
} // namespace

// Loading and naming start at 2.0.
const ProjectManagerSeries& BraxProjectManagerSeries()
{
    // The values are matched to fields by position alone, so a field inserted or moved in
    // ProjectManagerSeries shifts every value after it.
    static const ProjectManagerSeries table = {
        "Brax", 3000, 15, "", "", "", -1, 0, 0, false, kOlderVersionRows, kOlderVersionRowCount,
        TransferFolderForm::Plain, kRoutes, false, WM_DM_SET_TAKEOVER_MODE, WM_DM_GET_STATE_FLAG, kSwapped240RecipeRows, 1, 2.0, 2.7, true, true, true, true, true, {WM_SER_READ_TRANSFER_PROJECT, WM_SER_SAVE_RECIPE_LIST, WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_LIST, WM_SER_SAVE_RECIPE_BLOCK, WM_SER_SAVE_RECIPE_FILE, WM_SER_LOAD_RECIPE_BLOCK, WM_SER_LOAD_REPRESENTATION_DATA, WM_SER_READ_PROJECT_SUMMARY}, true, true,
        nullptr, false, true}; // its core loads no sound manager
    return table;
}
