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

// A Seva series table of the given libraries, freed in the given order.
template <size_t N> SeriesTable SevaSeries(const SeriesLibrary (&libraries)[N], const int32_t (&freeOrder)[N])
{
    SeriesTable series = {};
    series.name = "Seva";
    series.folder = "Seva\\";
    series.libraries = libraries;
    series.libraryCount = static_cast<int32_t>(N);
    series.freeOrder = freeOrder;
    return series;
}

inline SeriesTable ProjectLibraries()
{
    return SevaSeries(kLibraries, kOrder);
}
} // namespace SevaProjectTest
