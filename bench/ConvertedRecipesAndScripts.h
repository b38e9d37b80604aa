// The recipe and script files of a converted project against the older folder's, file by file: the
// recipe settings file and the script code file as the older folder holds them, but for the one rule
// of the device manager (an address of a device that counts in bits is registered without its bit
// number, so it comes back with bit 0), or where the converted recipe settings file is in another layout
// the device manager's texts of its records' addresses, and the recipe data files: exactly one a recipe entry in use,
// numbered by its record and entry, each equal to the older folder's file of that name where it has one.
#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "SideFiles/ScriptDataFile.h"

namespace ConvertedRecipesAndScripts
{
struct Files
{
    std::string olderFolder;     // ending in a backslash
    std::string convertedFolder; // likewise
    std::string name;            // the project's name
    std::string recipeExtension;
    std::string scriptExtension;
    // the project database's naming of the recipe data files: prefix, number, extension
    std::string dataFilePrefix;
    std::string dataFileExtension;
    std::set<uint8_t> bitDevices; // the devices that count in bits
    // the converted recipe settings file is in the older one's layout, so compared byte for byte
    bool settingsLayoutKept = true;
    // else its records' addresses are compared by this name of an address (device, station, address,
    // bit): the device manager's text of it
    std::function<std::string(uint8_t, uint8_t, uint32_t, uint8_t)> addressName;
    // the older "Script.dat"'s count keys and the fields of its device lines
    ScriptDataLayout olderScriptData = kScriptData470;
};

// The rule the recipe settings file may differ by, to be printed.
const char* BitRule();
// Why a settings file in another layout is compared through its data files alone, to be printed.
const char* LayoutRule();
// Each file that differs, naming it and where; empty when none does.
std::vector<std::string> Differences(const Files& files);
// The script code file alone (the name, the extension and the two folders of the files), and "Script.dat"
// where the older folder has one: each script's device entries (device, address, bit, text), and where the
// older file's lines are in the current form, each script's number and device lines as it holds them (the
// uses it lists are the screens' parts', which the converted file counts anew).
std::vector<std::string> ScriptDifferences(const Files& files);
// Each script of the open project that the script manager holds as not compiled ("script N (name)"),
// which the transfer refuses: an older editor stores a script it compiled only.
std::vector<std::string> ScriptsNotCompiled();
} // namespace ConvertedRecipesAndScripts
