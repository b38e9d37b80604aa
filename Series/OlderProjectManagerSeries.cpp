#include "OlderProjectManagerSeries.h"

#include <iterator>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"

// Formats 2.30 and 2.60 to 3.42 keep their recipe files in format 4.10's layout, which the current
// format does not share: the 2.70 and 3.10 libraries read them under the current numbers, the 2.30,
// 2.60, 2.80, 2.90, 3.30 and 3.42 ones number their recipe, representation and transfer requests from 1048
// in their own order (the file read at 1053, its blocks at 1055), as do the Lobi and Mivo 2.40 ones. Formats
// 2.00 and 2.20 convert the whole project with the open's progress window.
// clang-format off
const SerializerVersionRow kOlderVersionRows[] = {
    WithProgressWindowConversion({2.0, 2.1, "200", VersionRowUse::Both}),
    {2.1, 2.2, "210", VersionRowUse::Both},
    WithProgressWindowConversion({2.2, 2.3, "220", VersionRowUse::Both}),
    WithOwnRecipeReads({2.3, 2.4, "230", VersionRowUse::Both}, 1053, 1055),
    WithOwnRecipeReads({2.4, 2.5, "240", VersionRowUse::Both}, 1053, 1055),
    WithOwnRecipeReads({2.5, 2.7, "260", VersionRowUse::Both}, 1053, 1055),
    WithOwnRecipeReads({2.7, 2.8, "270", VersionRowUse::Both}, WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_BLOCK),
    WithOwnRecipeReads({2.8, 2.9, "280", VersionRowUse::Both}, 1053, 1055),
    WithOwnRecipeReads({2.9, 3.0, "290", VersionRowUse::Both}, 1053, 1055),
    WithOwnRecipeReads({3.0, 3.2, "310", VersionRowUse::Both}, WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_BLOCK),
    {3.2, 3.3, "320", VersionRowUse::Both},
    WithOwnRecipeReads({3.3, 3.4, "330", VersionRowUse::Both}, 1053, 1055),
    WithOwnRecipeReads({3.4, 4.0, "342", VersionRowUse::Both}, 1053, 1055),
    {4.0, 4.1, "410", VersionRowUse::LoadingOnly},
};
const int32_t kOlderVersionRowCount = static_cast<int32_t>(std::size(kOlderVersionRows));

const SerializerVersionRow kFromZeroNamingRows[] = {
    {0.0, 2.1, "200", VersionRowUse::NamingOnly},
    {2.1, 2.2, "210", VersionRowUse::NamingOnly},
};

// The Brax and Cimo 2.40 libraries number the recipe requests two further on (the file read at 1055,
// its blocks at 1057); Cimo's name query names 2.00 from 0.0 on too.
const SerializerVersionRow kSwapped240RecipeRows[] = {
    WithOwnRecipeReads({2.4, 2.5, "240", VersionRowUse::Both}, 1055, 1057),
    {0.0, 2.1, "200", VersionRowUse::NamingOnly},
};

namespace
{
const MessageRow kLobiRows[] = {
    // main window
    {1058, WM_PM_RESET_HOST_STATION},
    {1159, WM_PM_RENAME_PROJECT},
    {1163, WM_PM_TRANSFER_OPERATION_3},
    {1164, WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG},
    {1165, WM_PM_UPDATE_MESSAGES},
    {1166, WM_PM_GET_PANEL_SETTING},
    {1188, WM_PM_PROJECT_NUMBER_DIALOG},
    {1189, WM_PM_GET_NEW_PROJECT_FLAG},
    {1190, WM_PM_REBUILD_TAG_LIST},
    {1191, WM_PM_UPDATE_ALARM_LOG_REFERENCES},
    {1192, WM_PM_UPDATE_TREND_CHANNEL_REFERENCES},
    // screen list
    {1158, WM_PM_OPEN_SCREEN_AND_NOTIFY},
    {1160, WM_PM_COPY_SCREEN},
    {1161, WM_PM_GET_SCREEN_THUMBNAIL},
    {1162, WM_PM_GET_SCREEN_BIT},
    // recipe window
    {1193, WM_PM_COMPARE_RECIPE_SETTINGS},
};
} // namespace
// clang-format on

const uint32_t kOlderUnansweredRequests[] = {
    WM_PM_SCALE_FOR_CONVERSION, WM_PM_GET_PROJECT_SETTING_D, WM_PM_GET_PROTOCOL_NAMES,
    1198, 1199, WM_PM_MOVIE_SETTINGS_DIALOG, WM_PM_SET_PROJECT_SETTING_F, WM_PM_GET_SETTINGS_MEMBER,
    WM_PM_GET_PROJECT_SETTING_G, WM_PM_MARK_ALL_MODIFIED, WM_PM_SCALE_REAL_FOR_CONVERSION, WM_PM_GET_MODEL_VALUES,
    WM_PM_CHECK_FORMAT_VERSION, WM_PM_GET_MODEL_VALUES_2, WM_PM_GET_FORMAT_VERSION_VALUE, WM_PM_LIST_POPUP_SIZES,
    WM_PM_GET_ORIENTATION, WM_PM_RESET_HOST_STATION,
    // the Lobi numbering's moved messages left their numbers
    1194, 1195, 1196, 1197};
const int32_t kOlderUnansweredRequestCount = static_cast<int32_t>(std::size(kOlderUnansweredRequests));

const MessageRoutes kLobiProjectManagerRoutes = {kLobiRows, static_cast<int32_t>(std::size(kLobiRows)),
                                                 kOlderUnansweredRequests, kOlderUnansweredRequestCount};
