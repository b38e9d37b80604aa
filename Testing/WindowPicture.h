// A picture of a window as it shows on the screen, for a person to look at a dialog a test drives: the
// window is brought up and drawn, its screen area copied into a 24-bit BMP file. Only when the
// environment names a folder in VQ_SHOT_FOLDER; without it nothing is written.
#pragma once
#include <windows.h>

#include <string>

class WindowPicture
{
public:
    // The folder of VQ_SHOT_FOLDER, empty when unset.
    static std::string Folder();
    // Writes name.bmp of the window into the folder; false when no folder is set or the file fails.
    static bool Save(HWND window, const std::string& name);
};
