#include "OlderProjectManagerSeries.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"

// Loading starts at 2.2, the name query at 0.0; the device manager takes the take-over mode at 1099 and
// hands its counter at 1096.
const ProjectManagerSeries& LobiProjectManagerSeries()
{
    static const ProjectManagerSeries table = {
        "Lobi", 3000, 15, "", "", "", -1, 0, 0, false, kOlderVersionRows, kOlderVersionRowCount,
        TransferFolderForm::Plain, kLobiProjectManagerRoutes, false, 1099, 1096, kFromZeroNamingRows, 2, 0.0, 2.7, false, false, true, true, true, {1056, 1050, 1053, 1051, 1054, 1052, 1055, 1049, 1048}, true, true,
        nullptr, false, true}; // its core loads no sound manager
    return table;
}
