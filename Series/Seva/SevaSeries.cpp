#include "SevaSeries.h"

#include "SlotTable.h"

namespace
{
// Load order of a project start.
const SeriesLibrary kLibraries[] = {
    {"Seva\\SevaProjectManager.dll", SLOT_PROJECT_MANAGER},
    {"Seva\\SevaFontManager.dll", SLOT_FONT_MANAGER},
    {"Seva\\SevaScreenEntities.dll", SLOT_SCREEN_ENTITIES},
    {"Seva\\SevaSerialization.dll", SLOT_CURRENT_SERIALIZER},
    {"Seva\\SevaMessageManager.dll", SLOT_MESSAGE_MANAGER},
    {"Seva\\SevaRepresentationManager.dll", SLOT_REPRESENTATION},
    {"Seva\\SevaGridFrameManager.dll", SLOT_GRID_FRAME},
    {"PLUGINS\\Trevanth.dll", SLOT_TRIGGER_CONDITIONS},
    {"Seva\\SevaPictureManager.dll", SLOT_PICTURE_MANAGER},
    {"Seva\\SevaDeviceManager.dll", SLOT_DEVICE_MANAGER},
    {"Seva\\SevaUndoRedoManager.dll", SLOT_UNDO_REDO},
    {"Seva\\SevaScriptManager.dll", SLOT_SCRIPT_MANAGER},
    {"Seva\\SevaProtocolManager.dll", SLOT_PROTOCOL_MANAGER},
    {"Seva\\SevaSoundManager.dll", SLOT_SOUND_MANAGER},
    {"PLUGINS\\Pellam.dll", -1},
    {"PLUGINS\\Custel.dll", SLOT_USER_MANAGER},
};
constexpr int32_t kLibraryCount = sizeof(kLibraries) / sizeof(kLibraries[0]);

// Free order: font manager first, the project manager after it, the sound manager before the device
// manager.
const int32_t kFreeOrder[kLibraryCount] = {1, 0, 2, 3, 4, 5, 6, 7, 8, 13, 9, 10, 11, 12, 14, 15};

// Font manager, serializer, message manager, screen objects, picture manager, device manager,
// trigger conditions, script manager, project manager, sound manager; the screen objects stay.
const int32_t kTemporaryLoad[] = {1, 3, 4, 2, 8, 9, 7, 11, 0, 13};
const int32_t kTemporaryRequired[] = {3, 8, 9, 7, 13, 0, 1};
const int32_t kTemporaryFree[] = {4, 7, 9, 3, 8, 11, 0, 1, 13};

// Device manager, protocol manager, trigger conditions, serializer.
const int32_t kTakenFromHub[] = {9, 12, 7, 3};

const int32_t kOwnSettingsModels[] = {54, 52, 48};

const SeriesTable kSeva = {
    "Seva",
    "Seva\\",
    kLibraries,
    kLibraryCount,
    kFreeOrder,
    kTemporaryLoad,
    10,
    kTemporaryRequired,
    7,
    kTemporaryFree,
    9,
    kTakenFromHub,
    4,
    89,
    115,
    2000,
    kOwnSettingsModels,
    3,
};
} // namespace

const SeriesTable& SevaSeries()
{
    return kSeva;
}
