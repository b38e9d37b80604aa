// The device-communication start of the workspace: builds one CommunicationSettings record per
// operation, lets the user confirm the target, opens the progress window and hands the record to
// the device-communication library, which is loaded for that one operation and freed before return.
#pragma once
#include <windows.h>
#include <cstdint>

#include "CString.h"
#include "CStringArray.h"

class CommunicationSettings;
class CommProgressRecord;

class DeviceTransfer
{
public:
    // construction: the library is looked for in the given program folder (trailing backslash);
    // by default the main program's folder.
    DeviceTransfer();
    explicit DeviceTransfer(const CString& programFolder);

    // operations
    // WM_CORE_START_DEVICE_COMM_1 to _4: the library's answer, 0 when the sequence stopped before it.
    LRESULT StartDeviceComm(UINT request, WPARAM wParam, LPARAM lParam);
    // The project transfer of CWorkspace::StartTransfer (command 25807): the library's answer, or
    // the transfer-result dialog's after a success; 0 when it stopped before.
    int TransferProject();

    // The port kind that a port name stands for (compared with case).
    static BYTE PortKindOf(const CString& portName);

private:
    // The sequence of one 1081-1084 request after the record was made.
    LRESULT RunOperation(CommunicationSettings& settings, BYTE operation, UINT titleText, UINT message);
    // Fills the record from the settings file, its port kind from the port's name.
    static void LoadSettings(CommunicationSettings& settings);
    // Fills the record from the settings file and confirms its target; TRUE when ready.
    BOOL PrepareTarget(CommunicationSettings& settings);
    // Loads the library, sends the message with the record and frees the library; its answer or 0.
    LRESULT RunLibrary(CommunicationSettings& settings, BYTE operation, UINT message, HINSTANCE& library);
    static void FreeDeviceLibrary(HINSTANCE& library);
    // Runs the progress dialog and hands the window it opened to the record.
    static void OpenProgressWindow(CommProgressRecord& progress, CommunicationSettings& settings);
    static void TellProgress(HWND window, WPARAM command, LPARAM value);
    // Asks about online mode and ends it on Yes; FALSE when the user answered No.

    CString m_libraryPath;
};
