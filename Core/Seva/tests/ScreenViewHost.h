// A host of the screen editing views on the display, shared by the view tests and the view benchmark:
// the installed screen-object library and grid-frame manager (with the installed project database,
// which the grid-frame manager asks for its frames when it starts), the workspace with its screen
// templates and cache document, and the Seva main frame. Stand-in windows answer for the project
// manager (screen size, zoom, background colours, screen records), the undo/redo manager (unless the
// installed one is asked for), the dialog loader and the current-format serializer, whose load creates each screen's objects in the library from their
// records, as the serializer does; the core slot is the workspace itself.
#pragma once
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "CSevaWorkspace.h"
#include "CWinApp.h"
#include "ComponentLibraries.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "CoreResources.h"
#include "Frame/CSevaMainFrame.h"
#include "InstallationFolder.h"
#include "InstalledProjectDatabase.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Screens/CSevaScreenView.h"
#include "WorkspaceHost.h"

class ScreenViewHost
{
public:
    using Records = std::vector<std::shared_ptr<FigureRecord>>;
    static constexpr char kLoadLetter = 'B';
    static constexpr int32_t kModel = 54;
    static constexpr int32_t kFirstPartType = 501;

    // Which undo/redo manager answers in its slot: a stand-in that records and answers 1, or the
    // installed library.
    enum class UndoManager
    {
        StandIn,
        Installed
    };

    // Whether the installed representation manager answers in its slot, with the installed part
    // designs loaded (it comes with the installed undo/redo manager).
    enum class Designs
    {
        None,
        Installed
    };

    ScreenViewHost(int screenWidth, int screenHeight, UndoManager undo = UndoManager::StandIn,
                   Designs designs = Designs::None)
        : m_width(screenWidth), m_height(screenHeight),
          m_designsInstalled(designs == Designs::Installed),
          m_undoInstalled(undo == UndoManager::Installed || m_designsInstalled),
          m_libraries{SeriesTable{"Seva", "Seva\\", m_series, LibraryCount(), FreeOrder()},
                      InstallationFolder().c_str()}
    {
        // The installed libraries register their windows through the hub, as in the program, and the
        // design reader has the hub split its lines.
        m_host.SetHubExtra(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                auto answer = m_hubAnswers.find(message);
                if (answer != m_hubAnswers.end())
                    return answer->second(wParam, lParam);
                if (message == WM_HUB_REGISTER_SLOT || message == WM_HUB_UNREGISTER_SLOT ||
                    message == WM_HUB_SPLIT_TEXT)
                    return ::SendMessageA(m_host.Process().HubWindow(), message, wParam, lParam);
                if (message != WM_HUB_GET_MAIN_WINDOW || m_frame == nullptr)
                    return 0;
                *reinterpret_cast<HWND*>(lParam) = m_frame->GetSafeHwnd();
                return 1;
            });
        m_projects.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerProjectManager(m, w, l); });
        m_serializer.SetScript([this](UINT m, WPARAM, LPARAM l) { return AnswerSerializer(m, l); });
        m_undo.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
        m_core.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                LRESULT result = 0;
                m_workspace.HandleComponentMessage(message, wParam, lParam, &result);
                return result;
            });
        m_host.Register(SLOT_PROJECT_MANAGER, m_projects);
        m_host.Register(SLOT_CURRENT_SERIALIZER, m_serializer);
        if (!m_undoInstalled)
            m_host.Register(SLOT_UNDO_REDO, m_undo);
        m_host.Register(SLOT_DIALOG_LOADER, m_dialogs);
        m_host.Register(SLOT_CORE, m_core);
    }
    ~ScreenViewHost() { Stop(); }
    ScreenViewHost(const ScreenViewHost&) = delete;
    ScreenViewHost& operator=(const ScreenViewHost&) = delete;

    // The libraries, the main frame at the rectangle, the templates and the cache document.
    bool Start(const RECT& frame)
    {
        if (!m_host.IsReady() || !m_database.Load(kModel) || !m_libraries.Load())
            return false;
        if (m_designsInstalled && !LoadDesigns())
            return false;
        m_frame = new CSevaMainFrame;
        if (!m_frame->LoadFrame(IDR_SEVA_FRAME))
            return false;
        AfxGetApp()->m_pMainWnd = m_frame;
        m_frame->MoveWindow(&frame);
        m_frame->ShowWindow(SW_SHOW);
        return m_workspace.CreateDocTemplates() == 1 && m_workspace.CreatePreviewDocument() == 1;
    }
    void Stop()
    {
        m_workspace.DeletePreviewDocument();
        m_workspace.DeleteDocumentManager();
        AfxGetApp()->m_pMainWnd = nullptr;
        if (m_frame != nullptr)
            m_frame->DestroyWindow();
        m_frame = nullptr;
        m_libraries.Free();
        m_database.Free();
    }

    // What the serializer loads for a screen key.
    void SetScreenObjects(uint32_t key, Records records) { m_screens[key] = std::move(records); }
    void SetBackground(uint32_t key, COLORREF colour) { m_backgrounds[key] = colour; }
    // What the project manager answers for a screen's record (WM_PM_GET_SCREEN_RECORD).
    void SetScreenRecord(uint32_t key, const ScreenFileRequest& record) { m_records[key] = record; }
    // The zooms the project manager was told, in order.
    const std::vector<float>& ZoomsSet() const { return m_zoomsSet; }
    RecordingWindow& DialogLoader() { return m_dialogs; }
    // The project manager's requests, and an answer to one more of them.
    RecordingWindow& ProjectManager() { return m_projects; }
    void SetProjectAnswer(UINT message, std::function<LRESULT(WPARAM, LPARAM)> answer)
    {
        m_projectAnswers[message] = std::move(answer);
    }
    // A further hub answer of a test; none again with an empty answer.
    void SetHubAnswer(UINT message, std::function<LRESULT(WPARAM, LPARAM)> answer)
    {
        if (answer)
            m_hubAnswers[message] = std::move(answer);
        else
            m_hubAnswers.erase(message);
    }
    const RecordingWindow& UndoRedo() const { return m_undo; }
    CSevaWorkspace& Workspace() { return m_workspace; }
    CSevaMainFrame* Frame() const { return m_frame; }

    // Opens the screen as the project manager does (1036, then the frame's 6025 to the view), in a
    // maximized window; its view, null when it did not open.
    CSevaScreenView* Open(ScreenFileRequest record)
    {
        LRESULT result = 0;
        m_workspace.HandleComponentMessage(WM_CORE_OPEN_SCREEN_EX, kLoadLetter,
                                           reinterpret_cast<LPARAM>(&record), &result);
        auto* view = dynamic_cast<CSevaScreenView*>(m_frame->GetActiveScreenView());
        if (result != 1 || view == nullptr)
            return nullptr;
        ::ShowWindow(view->GetParentFrame()->GetSafeHwnd(), SW_MAXIMIZE);
        view->SendMessage(WM_CORE_FRAME_VIEW_REQUEST_6025, 0, reinterpret_cast<LPARAM>(&record));
        return view;
    }
    // Puts a screen that is not open into the screen-object cache (1118); the workspace's answer.
    LRESULT Cache(ScreenFileRequest record)
    {
        LRESULT result = 0;
        m_workspace.HandleComponentMessage(WM_CORE_LOAD_SCREEN_OBJECTS, kLoadLetter,
                                           reinterpret_cast<LPARAM>(&record), &result);
        return result;
    }
    // The frame's 6025 with the view's own record at another zoom; the view's answer.
    static LRESULT SetZoom(CSevaScreenView& view, float zoom)
    {
        ScreenFileRequest record = view.GetScreenDocument()->GetScreenRecord();
        record.m_ZoomFactor = zoom;
        return view.SendMessage(WM_CORE_FRAME_VIEW_REQUEST_6025, 0, reinterpret_cast<LPARAM>(&record));
    }
    // An object of the record in the library, as a list item; null when the library refused it.
    static CObjectGroupItem* CreateObject(FigureRecord& record)
    {
        auto item = std::make_unique<CObjectGroupItem>();
        ObjectPacket packet(&record, item.get());
        uint32_t reference = 0;
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                       reinterpret_cast<LPARAM>(&reference)) != 1)
            return nullptr;
        return item.release();
    }

private:
    int32_t LibraryCount() const { return m_designsInstalled ? 4 : m_undoInstalled ? 3 : 2; }
    const int32_t* FreeOrder() const
    {
        return m_designsInstalled ? m_freeOrderWithDesigns : m_undoInstalled ? m_freeOrderWithUndo : m_freeOrder;
    }
    // The core's start: the installed part designs, then each kind's standard design as its default.
    static bool LoadDesigns()
    {
        CString designs = InstalledFile("Lib\\Parts").c_str();
        return SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), 0) == 1 &&
               SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RESET_KIND_DESIGNS, 0, 0) == 1;
    }
    LRESULT AnswerProjectManager(UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto answer = m_projectAnswers.find(message);
        if (answer != m_projectAnswers.end())
            return answer->second(wParam, lParam);
        switch (message)
        {
        case WM_PM_GET_CURRENT_SCREEN_SIZE:
        case WM_PM_GET_SCREEN_DIMENSIONS:
            reinterpret_cast<int32_t*>(lParam)[0] = m_width;
            reinterpret_cast<int32_t*>(lParam)[1] = m_height;
            return 1;
        case WM_PM_GET_SCREEN_ZOOM:
            *reinterpret_cast<float*>(lParam) = 1.0f;
            return 1;
        case WM_PM_GET_SCREEN_BACKGROUND:
            *reinterpret_cast<uint32_t*>(lParam) = m_backgrounds[static_cast<uint32_t>(wParam)];
            return 1;
        case WM_PM_SET_ZOOM_FACTOR:
            m_zoomsSet.push_back(*reinterpret_cast<float*>(lParam));
            return 1;
        case WM_PM_GET_SCREEN_RECORD: {
            auto found = m_records.find(static_cast<uint32_t>(wParam));
            if (found == m_records.end() || lParam == 0)
                return 0;
            reinterpret_cast<ScreenFileRequest*>(lParam)->CopyFrom(found->second);
            return 1;
        }
        }
        return 0;
    }
    LRESULT AnswerSerializer(UINT message, LPARAM lParam)
    {
        auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
        if (message != WM_SER_LOAD_SCREEN)
            return 0;
        for (const std::shared_ptr<FigureRecord>& object : m_screens[record->m_OwnerKey])
        {
            object->m_OwnerKey = record->m_OwnerKey;
            if (CObjectGroupItem* item = CreateObject(*object))
                record->m_Objects.InsertAt(item, object->m_TypeCode >= kFirstPartType ? 1 : 0, -1);
        }
        return 1;
    }

    const SeriesLibrary m_series[4] = {{"Seva\\SevaScreenEntities.dll", SLOT_SCREEN_ENTITIES},
                                       {"Seva\\SevaGridFrameManager.dll", SLOT_GRID_FRAME},
                                       {"Seva\\SevaUndoRedoManager.dll", SLOT_UNDO_REDO},
                                       {"Seva\\SevaRepresentationManager.dll", SLOT_REPRESENTATION}};
    const int32_t m_freeOrder[2] = {1, 0};
    const int32_t m_freeOrderWithUndo[3] = {2, 1, 0};
    const int32_t m_freeOrderWithDesigns[4] = {3, 2, 1, 0};
    int m_width;
    int m_height;
    bool m_designsInstalled;
    bool m_undoInstalled;
    WorkspaceHost m_host;
    SevaProjectTest::InstalledProjectDatabase m_database;
    RecordingWindow m_projects;
    RecordingWindow m_serializer;
    RecordingWindow m_undo;
    RecordingWindow m_dialogs;
    RecordingWindow m_core;
    ComponentLibraries m_libraries;
    CSevaWorkspace m_workspace;
    CSevaMainFrame* m_frame = nullptr;
    std::map<uint32_t, Records> m_screens;
    std::map<uint32_t, uint32_t> m_backgrounds;
    std::map<uint32_t, ScreenFileRequest> m_records;
    std::vector<float> m_zoomsSet;
    std::map<UINT, std::function<LRESULT(WPARAM, LPARAM)>> m_projectAnswers;
    std::map<UINT, std::function<LRESULT(WPARAM, LPARAM)>> m_hubAnswers;
};
