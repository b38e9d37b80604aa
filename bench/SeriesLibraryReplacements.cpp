/*
 * Pairs each of a fixed list of components with its file in the given series: for a series "Abc",
 * DeviceManager gives the key Seva\SevaDeviceManager.dll and the value Abc\AbcDeviceManager.dll.
 */
#include "SeriesLibraryReplacements.h"

std::map<std::string, std::string> SeriesLibraryReplacements(const std::string& series)
{
    static const char* const kComponents[] = {"ProjectManager",   "Serialization",   "DeviceManager",
                                              "GridFrameManager", "ScriptManager",   "ProtocolManager",
                                              "ScreenEntities",   "RepresentationManager"};
    std::map<std::string, std::string> replacements;
    for (const char* component : kComponents)
        replacements["Seva\\Seva" + std::string(component) + ".dll"] = series + "\\" + series + component + ".dll";
    return replacements;
}
