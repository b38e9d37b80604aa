// A format-4.10 project folder made from the format's layout tables, never by the serializers: one row
// per file kind, each naming its files and their bytes, so that a file kind joins as one more row.
// Built now: the binary project file, base screens of every figure kind but the picture, popup
// screens, the recipe file, an empty script code file, the communication settings file and the
// logging-settings file. The screen list and the other data files are not among the rows yet: the
// rebuild of the conversion writes the screen list from the screen files.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "CommSettings410Golden.h"

struct Project410Spec
{
    std::string folder; // ending in a backslash
    std::string name;
    uint8_t model = 54;
    int baseScreens = 2;  // numbered from 1
    int popupScreens = 1; // numbered after the base screens
    int figureRounds = 1; // a base screen holds every figure kind this many times over
    // The project database's names: the binary project file's and the screen files' extensions, the
    // base and popup screens' prefixes.
    std::string projectFileExtension;
    std::string screenExtension;
    std::string basePrefix;
    std::string popupPrefix;
    std::string recipeExtension;
    std::string scriptExtension;
    std::string commSettingsExtension;
    std::string loggingExtension;
    golden410::CommPanel commPanel; // what of the panel the communication settings file holds
};

class Project410Generator
{
public:
    // The files of the project, name -> bytes.
    static std::map<std::string, std::string> Files(const Project410Spec& spec);
    // Writes them into the folder (made when missing); false when one could not be written.
    static bool Write(const Project410Spec& spec, const std::map<std::string, std::string>& files);
    // The names of the files of the folder whose bytes differ from these or that are missing, and of
    // those it holds besides them ("+name"); empty when the folder holds these alone, unchanged.
    static std::string Changed(const std::string& folder, const std::map<std::string, std::string>& files);
    // The number of figures a generated base screen holds.
    static int FiguresPerBaseScreen();
    // The file name of the screen of the number: a base screen's up to the base screens' count, a
    // popup screen's after them.
    static std::string ScreenFile(const Project410Spec& spec, int number);
};
