// Registers, formats and parses N distinct addresses through the installed device manager, with
// station mode off and on, and prints the time of each phase: the registry's find-same runs on every
// registration, so the times must grow linearly in N.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "CString.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Module.h"
#include "ProgramFolder.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
LRESULT Send(UINT message, WPARAM wParam, const void* lParam)
{
    return SendToSlot(SLOT_DEVICE_MANAGER, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

// Address i of the device "E" (format E8192): two groups of four decimal digits up to 8191.
CString AddressText(int i, bool stations)
{
    CString text;
    text.Format("%sE%04d%04d", stations ? "0:" : "", i / 8000, i % 8000);
    return text;
}

bool Run(const CString& installation, int count, bool stations)
{
    HINSTANCE library = AfxLoadLibrary(installation + "Seva\\SevaDeviceManager.dll");
    if (library == nullptr)
        return false;
    CString definitionFile = installation + "CONFIGURATIONDATA\\Devices\\ModbusRtu.def";
    Send(WM_DM_OPEN, 0, &definitionFile);
    ProjectSettings settings;
    settings.m_LinkFlag = stations ? 1 : 0;
    Send(WM_DM_SET_PROJECT_SETTINGS, 0, &settings);

    std::vector<AddressHandle> handles(count);
    LARGE_INTEGER start, registered, formatted, parsed;
    QueryPerformanceCounter(&start);
    Send(WM_DM_ENTER_SCOPE, DM_SCOPE_READING, nullptr);
    for (int i = 0; i < count; ++i)
    {
        AddressTextRequest request;
        request.m_AddressText = AddressText(i, stations);
        if (Send(WM_DM_VALIDATE_ADDRESS, 0, &request) != 1 ||
            Send(WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&request.m_Address), &handles[i]) != 2)
        {
            std::printf("address %d (%s) was not registered\n", i,
                        static_cast<LPCSTR>(request.m_AddressText));
            return false;
        }
    }
    Send(WM_DM_LEAVE_SCOPE, DM_SCOPE_READING, nullptr);
    QueryPerformanceCounter(&registered);
    std::vector<CString> texts(count);
    for (int i = 0; i < count; ++i)
        Send(WM_DM_GET_ADDRESS_TEXT, handles[i], &texts[i]);
    QueryPerformanceCounter(&formatted);
    for (int i = 0; i < count; ++i)
    {
        AddressTextRequest request;
        request.m_AddressText = texts[i];
        AddressHandle handle = 0;
        if (Send(WM_DM_VALIDATE_ADDRESS, 0, &request) != 1 ||
            Send(WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&request.m_Address), &handle) != 1 ||
            handle != handles[i])
        {
            std::printf("text %s did not find its address again\n", static_cast<LPCSTR>(texts[i]));
            return false;
        }
    }
    QueryPerformanceCounter(&parsed);
    std::printf("%7d addresses, station mode %d: register %7.3f s, format %7.3f s, parse and find %7.3f s\n",
                count, stations ? 1 : 0, Seconds(start, registered), Seconds(registered, formatted),
                Seconds(formatted, parsed));
    std::fflush(stdout);
    AfxFreeLibrary(library);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    SlotTableProcess process;
    if (!process.IsReady())
        return 1;
    const CString installation = MainProgramFolder() + "..\\dist\\";
    const int largest = argc > 1 ? std::atoi(argv[1]) : 100000;
    for (bool stations : {false, true})
    {
        for (int count = 1000; count <= largest; count *= 10)
        {
            if (!Run(installation, count, stations))
                return 1;
        }
    }
    return 0;
}
