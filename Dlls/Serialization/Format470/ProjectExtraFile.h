// The project's extra settings file, "ProjectExtra.dat" in the project folder: the settings the
// records hold that no file of the format has a field for, written with the binary project file and
// read with it (the host port extension's items before the communication settings file, the port words
// after it, the recipe channel names with the recipe settings file). The older formats neither
// write nor read it, and the packed project carries it as every file of the folder. A missing, short
// or damaged file changes nothing: the words keep their values and the next save writes it whole,
// beside the old one, which it replaces only once complete.
#pragma once
#include "CString.h"

class ProjectSettings;
class ProjectSettingsBundle;

namespace ProjectExtraFile
{
constexpr const char* kFileName = "ProjectExtra.dat";

CString PathOf(const ProjectSettings& settings);
// 1 when written, or when the project has no folder yet; 0 when it cannot be written (the old file
// stays).
int Save(ProjectSettingsBundle& bundle);
// The project words into the bundle, and each network channel's tag reference from its kept
// address; false when the file is missing, short or damaged.
bool LoadProjectWords(ProjectSettingsBundle& bundle);
// The names of the recipe channels of blocks of numbered files, read with the project's recipe settings
// file (before the project file at an open), which hands them to its channels; none when the file is
// missing or damaged or holds none (false when it is missing or damaged).
bool LoadRecipeNameWords(const CString& projectFolder);
// The head words alone, which the open needs before it registers any address; false as above.
bool LoadHeadWords(ProjectSettings& settings);
// The host port extension's items without their values, which the communication settings file's read
// takes by their kinds; false as above.
bool LoadExtensionItemWords(ProjectSettings& settings);
// The web server's defaults flag into the project's Ethernet port; false as above or without such a port.
bool LoadPortWords(ProjectSettings& settings);
} // namespace ProjectExtraFile
