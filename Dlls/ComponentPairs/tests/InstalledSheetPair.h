// The installed screen-object library with the installed dialog library and its resources: the
// dialog loader's slot runs the library's dialogs, and the main window names the active screen's frame,
// whose view and selection behave as the core's (a list handed over or merged becomes the selection).
#pragma once

#include <vector>

#include "CWinApp.h"
#include "CWnd.h"
#include "DialogDriver.h"
#include "InstalledPair.h"
#include "MessageBoxAnswerer.h"
#include "Records/ScreenObjects/CObjectGroupList.h"

class InstalledSheetPair : public InstalledPair
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Whether the pair's application object is the process's, so that the pages' Apply reaches the
    // active screen through the main window.
    bool OwnsTheApplication() const { return m_app.m_pMainWnd == &m_main; }

    CWinApp m_app{"InstalledSheetPair"};
    CObjectGroupList m_selection;
    std::vector<int> m_codes; // the dialog codes run, in order
    RecordingWindow m_loader;
    RecordingWindow m_view;
    RecordingWindow m_frame;
    RecordingWindow m_mainWindow;
    CWnd m_main;
    DialogDriver m_driver;
    MessageBoxAnswerer m_boxes;

private:
    HINSTANCE m_resources = nullptr;
    HINSTANCE m_previousResources = nullptr;
};
