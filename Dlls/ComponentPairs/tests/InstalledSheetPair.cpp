#include "InstalledSheetPair.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "InstallationFolder.h"
#include "Module.h"

void InstalledSheetPair::SetUp()
{
    Load({"PLUGINS\\Velmora.dll", "Seva\\SevaScreenEntities.dll", "Seva\\SevaDlg.dll"});
    m_resources = ::LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
    ASSERT_NE(m_resources, nullptr);
    m_previousResources = AfxGetResourceHandle();
    AfxSetResourceHandle(m_resources);
    // GetModuleHandleA loads nothing, so this lookup relies on the Load call above.
    auto create = reinterpret_cast<CreateVQDlgFunction>(
        ::GetProcAddress(GetModuleHandleA(InstalledFile("Seva\\SevaDlg.dll").c_str()), "CreateVQDlg"));
    ASSERT_NE(create, nullptr);
    m_loader.SetScript([this, create](UINT message, WPARAM code, LPARAM record) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return 0;
        // Recorded before the dialog runs, so a dialog opened from within another is listed after
        // it.
        m_codes.push_back(static_cast<int>(code));
        return create(static_cast<int>(code), reinterpret_cast<void*>(record));
    });
    Stand(SLOT_DIALOG_LOADER, m_loader);
    m_frame.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_CORE_FRAME_GET_VIEW_HWND)
            *reinterpret_cast<HWND*>(lParam) = m_view.Handle();
        else if (message == WM_CORE_FRAME_GET_SELECTION)
            *reinterpret_cast<CObjectGroupList*>(lParam) = m_selection;
        else if (message == WM_CORE_FRAME_SET_SELECTION || message == WM_CORE_FRAME_MERGE_OBJECTS)
            m_selection = *reinterpret_cast<CObjectGroupList*>(lParam);
        // Unlike the other two scripts, the frame answers 1 even to messages it does not handle.
        return 1;
    });
    m_mainWindow.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_CORE_MAIN_GET_ACTIVE_SCREEN)
            return 0;
        *reinterpret_cast<HWND*>(lParam) = m_frame.Handle();
        return 1;
    });
    if (AfxGetApp() == &m_app)
    {
        m_main.Attach(m_mainWindow.Handle());
        m_app.m_pMainWnd = &m_main;
    }
}

void InstalledSheetPair::TearDown()
{
    if (m_app.m_pMainWnd == &m_main)
    {
        // Cleared first, so the application never points at a detached window object.
        m_app.m_pMainWnd = nullptr;
        m_main.Detach();
    }
    InstalledPair::TearDown();
    // Null when SetUp stopped before the resource handle was swapped; otherwise the previous
    // handle returns before the library is freed.
    if (m_resources != nullptr)
    {
        AfxSetResourceHandle(m_previousResources);
        ::FreeLibrary(m_resources);
    }
}
