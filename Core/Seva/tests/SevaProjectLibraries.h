// The installed libraries a project runs on in the Seva core tests of the project manager's
// sequences, in the order the core loads and frees them.
#pragma once

#include "ComponentLibraries.h"
#include "SlotTable.h"

namespace SevaProjectTest
{
inline const SeriesLibrary kLibraries[] = {
    {"Seva\\SevaProjectManager.dll", SLOT_PROJECT_MANAGER},
    {"Seva\\SevaScreenEntities.dll", SLOT_SCREEN_ENTITIES},
    {"Seva\\SevaSerialization.dll", SLOT_CURRENT_SERIALIZER},
    {"Seva\\SevaMessageManager.dll", SLOT_MESSAGE_MANAGER},
    {"Seva\\SevaRepresentationManager.dll", SLOT_REPRESENTATION},
    {"Seva\\SevaPictureManager.dll", SLOT_PICTURE_MANAGER},
    {"Seva\\SevaDeviceManager.dll", SLOT_DEVICE_MANAGER},
    {"Seva\\SevaScriptManager.dll", SLOT_SCRIPT_MANAGER},
    {"Seva\\SevaProtocolManager.dll", SLOT_PROTOCOL_MANAGER},
};
inline const int32_t kOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};

// One table for the whole program: the libraries' holder keeps a reference to it.
inline const SeriesTable& ProjectLibraries()
{
    static const SeriesTable series = []
    {
        SeriesTable table = {};
        table.name = "Seva";
        table.folder = "Seva\\";
        table.libraries = kLibraries;
        table.libraryCount = sizeof(kLibraries) / sizeof(kLibraries[0]);
        table.freeOrder = kOrder;
        return table;
    }();
    return series;
}
} // namespace SevaProjectTest
