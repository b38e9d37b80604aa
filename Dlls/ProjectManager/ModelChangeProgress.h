// The progress window of a model change or conversion: opened through the dialog loader (code 29) on a
// progress record, then driven by WM_USER commands. A record that was never opened (or whose window
// did not open) makes every command a no-op.
#pragma once
#include <windows.h>

#include "CString.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"

class ModelChangeProgress
{
public:
    // Opens the window with the title and two lines of those UI texts; the loader's answer.
    LRESULT Open(UINT titleText, UINT firstText, UINT secondText);
    // Line 1: UI text 104 formatted with the project name; line 2: UI text 120.
    void ShowProject(const CString& projectName) const;
    // One step of 100 / (screens + 1) percent, in whole numbers.
    void SetStepSizeForScreens(int screenCount) const;
    void Advance() const;
    // The bar at 100, then the window closed.
    void Finish();
    HWND Window() const { return reinterpret_cast<HWND>(static_cast<uintptr_t>(m_record.m_Window)); }

private:
    CommProgressRecord m_record;
};
