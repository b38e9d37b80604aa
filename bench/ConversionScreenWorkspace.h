// The core's screen step of a format conversion, for a host in the Rask core's place. The project
// manager has the core load each older screen through the version serializer (1118 with the letter
// 'V') and store it through the current serializer (1120), then asks for its rectangle and releases it;
// the core serves these through its workspace's preview document. No Rask core is built, and the
// installed Seva core makes its preview document only in its own project start, which loads the Seva
// series' libraries over the Rask ones the host has placed. So the host holds a workspace of the Seva
// core's own classes with its preview document for these four requests, and passes every other
// request of SLOT_CORE on to the installed core. Test support only: the product's cores serve the
// step themselves.
// This is sound because the Rask screen-object library makes the same object classes as the Seva one
// (its series table leaves out the video display and changes behaviour flags, not records), so the
// current serializer stores a converted Rask screen's objects as it stores a Seva screen's.
#pragma once
#include <windows.h>

#include <memory>

class CSevaWorkspace;
class ProjectOpenRecord;
class RecordingWindow;
class SlotTableProcess;

class ConversionScreenWorkspace
{
public:
    // Takes SLOT_CORE from the window that holds it (the installed core's), which gets it back after.
    explicit ConversionScreenWorkspace(SlotTableProcess& process);
    ~ConversionScreenWorkspace();
    ConversionScreenWorkspace(const ConversionScreenWorkspace&) = delete;
    ConversionScreenWorkspace& operator=(const ConversionScreenWorkspace&) = delete;

    // The project manager's conversion of the opened project (WM_PM_CONVERT_PROJECT_FORMAT), sent as the
    // core sends it, so that the screens it stores are the conversion's stores; with ordinaryStore the
    // request is sent straight, and each screen is saved as an editor's save would save it.
    int ConvertProjectFormat(ProjectOpenRecord& record, bool ordinaryStore);
    // The screens loaded and stored through the workspace so far.
    int StoredScreens() const { return m_stored; }
    // The time spent in the four requests so far.
    double Seconds() const { return m_seconds; }
    // With the number of screens the conversion stores, the time of each tenth of them is printed as
    // it ends: a step whose tenths grow does not grow linearly with the screens.
    void ExpectScreens(int screens) { m_expected = screens; }

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);
    void NoteStored();

    SlotTableProcess& m_process;
    HWND m_core = nullptr;
    std::unique_ptr<CSevaWorkspace> m_workspace;
    std::unique_ptr<RecordingWindow> m_window;
    int m_stored = 0;
    double m_seconds = 0;
    int m_expected = 0;
    double m_tenthStart = 0;
};
