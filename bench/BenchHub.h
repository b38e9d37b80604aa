// The hub as the program's hub answers the components of an opened project: the configuration folder
// is "CONFIGURATIONDATA\" below the program's folder, the device tag file ends in ".host1.tag". Every
// other request goes on to the process's
// stand-in hub (the slot registrations, the text splits). It holds SLOT_HUB while it lives.
#pragma once
#include <windows.h>

#include <string>

#include "RecordingWindow.h"
#include "SlotTableProcess.h"

class BenchHub
{
public:
    // The program's folder, with a trailing backslash.
    BenchHub(SlotTableProcess& process, const std::string& programFolder);
    ~BenchHub();
    BenchHub(const BenchHub&) = delete;
    BenchHub& operator=(const BenchHub&) = delete;

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);

    SlotTableProcess& m_process;
    std::string m_configFolder;
    RecordingWindow m_window;
};
