#include "SevaProjectManagerSeries.h"

#include <iterator>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"

namespace
{
// The Seva 4.20 recipe file keeps format 4.10's layout with a data file name per entry of a block of
// named files, which the current Seva layout does not share (the Rask 4.20 one is format 4.10's, which
// the current Rask format shares): both 4.20 libraries read it under the current numbers.
// clang-format off
constexpr SerializerVersionRow kVersionRows[] = {
    WithProgressWindowConversion({2.0, 2.1, "200", VersionRowUse::Both}),
    {2.1, 2.2, "210", VersionRowUse::Both},
    WithProgressWindowConversion({2.2, 2.3, "220", VersionRowUse::Both}),
    {2.3, 2.4, "230", VersionRowUse::Both},
    {2.4, 2.5, "240", VersionRowUse::Both},
    {2.5, 2.7, "260", VersionRowUse::Both},
    {2.7, 2.8, "270", VersionRowUse::Both},
    {2.8, 2.9, "280", VersionRowUse::Both},
    {2.9, 3.0, "290", VersionRowUse::Both},
    {3.0, 3.2, "310", VersionRowUse::Both},
    {3.2, 3.3, "320", VersionRowUse::Both},
    {3.3, 4.0, "342", VersionRowUse::Both},
    {4.0, 4.1, "410", VersionRowUse::LoadingOnly},
    WithOwnRecipeReads({4.2, 4.3, "420", VersionRowUse::Both}, WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_BLOCK),
    {4.3, 4.5, "444", VersionRowUse::Both},
    {4.5, 4.7, "450", VersionRowUse::Both},
    {4.7, 4.8, "470", VersionRowUse::Both},
};
// clang-format on

// The messages of the Rask and the Tavo series' own.
constexpr uint32_t kUnanswered[] = {WM_PM_GET_FORMAT_VERSION_VALUE, WM_PM_LIST_POPUP_SIZES, WM_PM_RESET_HOST_STATION};
constexpr MessageRoutes kRoutes = {nullptr, 0, kUnanswered, static_cast<int32_t>(std::size(kUnanswered))};

// Only the Seva model 54 plays movies; its list holds 64 names.
constexpr ProjectManagerSeries kSeva = {"Seva", 3000, 15, "MLIB\\movie.lst", "MLIB\\play.lst", "MLIB", 54, 64, 259,
                                        false, kVersionRows, static_cast<int32_t>(std::size(kVersionRows)),
                                        TransferFolderForm::Package, kRoutes, true, WM_DM_SET_TAKEOVER_MODE,
                                        WM_DM_GET_STATE_FLAG, nullptr, 0, 0.0, 0.0, true, true, true, false, false, {WM_SER_READ_TRANSFER_PROJECT, WM_SER_SAVE_RECIPE_LIST, WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_LIST, WM_SER_SAVE_RECIPE_BLOCK, WM_SER_SAVE_RECIPE_FILE, WM_SER_LOAD_RECIPE_BLOCK, WM_SER_LOAD_REPRESENTATION_DATA, WM_SER_READ_PROJECT_SUMMARY}, false, false};
} // namespace

const ProjectManagerSeries& SevaProjectManagerSeries()
{
    return kSeva;
}

const SerializerVersionRow* SevaVersionRows(int32_t& count)
{
    count = static_cast<int32_t>(std::size(kVersionRows));
    return kVersionRows;
}
