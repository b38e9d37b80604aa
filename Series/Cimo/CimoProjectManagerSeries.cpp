#include "OlderProjectManagerSeries.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"

// Loading starts at 2.1, the name query at 0.0; the device manager takes the take-over mode at 1098 and
// hands its counter at 1096.
const ProjectManagerSeries& CimoProjectManagerSeries()
{
    static const ProjectManagerSeries table = {
        "Cimo", 3000, 15, "", "", "", -1, 0, 0, false, kOlderVersionRows, kOlderVersionRowCount,
        TransferFolderForm::Plain, kLobiProjectManagerRoutes, false, 1098, 1096, kSwapped240RecipeRows, 2, 0.0, 2.7, true, false, false, true, true, {1049, WM_SER_SAVE_RECIPE_LIST, WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_LIST, WM_SER_SAVE_RECIPE_BLOCK, WM_SER_SAVE_RECIPE_FILE, WM_SER_LOAD_RECIPE_BLOCK, WM_SER_LOAD_REPRESENTATION_DATA, 1048}, true, true,
        nullptr, false, true}; // its core loads no sound manager
    return table;
}
