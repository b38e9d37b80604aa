// The application menu of the Seva frame while it has no ribbon: the project commands of the ribbon's
// application button (new, open, save, save as, print, close), the recent-file list and exit, under
// the command ids that button carries, so that the handlers of the main program and the core serve
// both and the ribbon takes the commands over unchanged. Every text is fetched by number just before
// its entry is made; without the string resources the entries are made with empty texts.
#pragma once
#include <windows.h>

class ApplicationMenu
{
public:
    // One entry: a command and its text number; command 0 is a separator.
    struct Entry
    {
        UINT command;
        UINT textNumber;
    };

    static constexpr UINT kNewProject = 25001;
    static constexpr UINT kOpenProject = 25002;
    static constexpr UINT kSaveProject = 25313;
    static constexpr UINT kSaveProjectAs = 32865;
    static constexpr UINT kPrint = 25315;
    static constexpr UINT kCloseProject = 25314;
    // The first entry of the recent-file list: the list replaces it whenever the menu opens.
    static constexpr UINT kRecentFiles = 57616;
    static constexpr UINT kExit = 57665;

    // The entries in menu order.
    static const Entry* Entries(int& count);
    // A menu bar with the application menu as its one popup; null when the platform refuses a menu.
    static HMENU Build();
};
