// The project-folder files of a generated format-4.10 project: "Screens.dat" listing the screens, the
// picture containers holding as many pictures, ten messages a screen in 16 text sets with their uses,
// a security group for every two screens, ten tags a screen in the tag files and a script a screen in
// the script store and "Script.dat", packed through the
// archive stand-in, saved and read back through the 4.10 service window beside a raw copy of the
// written files.
#pragma once
#include <string>

// Prints one line of times for a project of that many screens and pictures in the folder.
void RunProjectFiles410(const std::string& folder, int screens);
