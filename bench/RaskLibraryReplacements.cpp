/*
 * Maps each Seva library's relative path, folder included, to the Rask path that takes its place.
 */
#include "RaskLibraryReplacements.h"

const std::map<std::string, std::string>& RaskLibraryReplacements()
{
    // Built on the first call and shared by all later ones, so callers can keep the returned
    // reference while the program runs.
    static const std::map<std::string, std::string> replacements = {
        {"Seva\\SevaProjectManager.dll", "Rask\\RaskProjectManager.dll"},
        {"Seva\\SevaSerialization.dll", "Rask\\RaskSerialization.dll"},
        {"Seva\\SevaDeviceManager.dll", "Rask\\RaskDeviceManager.dll"},
        {"Seva\\SevaGridFrameManager.dll", "Rask\\RaskGridFrameManager.dll"},
        {"Seva\\SevaScriptManager.dll", "Rask\\RaskScriptManager.dll"},
        {"Seva\\SevaProtocolManager.dll", "Rask\\RaskProtocolManager.dll"},
        {"Seva\\SevaScreenEntities.dll", "Rask\\RaskScreenEntities.dll"},
        {"Seva\\SevaRepresentationManager.dll", "Rask\\RaskRepresentationManager.dll"},
    };
    return replacements;
}
