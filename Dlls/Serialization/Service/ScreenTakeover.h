// Screen files from outside the open project brought into it: each is loaded and stored again by the
// current-format serializer while the device manager is in its project-copy scope and the screen
// objects are locked, then its objects are told of the screen. A whole folder's screens (popups before
// base screens) go to the project manager as new screens; one template screen is copied into the
// project folder first. A screen that does not load or store is not taken over: the failure is the
// answer, and the project keeps only what is on its disk in the current format.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

class ScreenFileRequest;

class ScreenTakeover
{
public:
    // construction: asks the project database for the screen file extension. The screens are loaded by
    // the loader window, or by the current-format serializer when there is none (a format whose files
    // the current serializer reads), and always stored by the current-format serializer.
    explicit ScreenTakeover(HWND loader = nullptr);
    ScreenTakeover(const ScreenTakeover&) = delete;
    ScreenTakeover& operator=(const ScreenTakeover&) = delete;

    // operations
    // 0 for an empty folder text or when a screen was not taken over, else the project manager's answer.
    LRESULT TakeOverFolder(const CString& folder);
    // 1 when the template was copied into the project folder and taken over; 0 otherwise, with the
    // project folder and the record as they were. The project database names the template folder of
    // the source given (a series that keeps them by the panel's orientation gives that).
    LRESULT TakeOverFile(ScreenFileRequest& record, const CString& fileName, WPARAM templateSource = 0);

    // The screen number in a file name: the digits after the prefix, as many as ".extension" has.
    static int32_t ScreenNumberOf(const CString& path, const CString& prefix, const CString& extension);

private:
    static CString PrefixOf(int32_t kind);
    // 1 when the current serializer loaded and stored the screen again.
    LRESULT TakeOver(ScreenFileRequest& record, const CString& prefix) const;
    LRESULT ConvertScreen(ScreenFileRequest& record) const;
    static void NotifyObjects(ScreenFileRequest& record);

    CString m_extension;
    HWND m_loader = nullptr;
};
