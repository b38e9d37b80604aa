// A project with a screen through the installed project database: a new project gets a base screen by
// the screen list's new-screen request as the core sends it, is saved, closed and opened again. The
// screen's file takes the name the database gives the current series, and the reopened project lists
// the screen. The core and the screen's editor frame are the test's windows: the frame writes the
// screen through the serializer, as the editor's document does. Then the same with the real core's
// workspace (this program's) and its frame: a part placed on the open screen through the installed
// screen-object library is written by the project's save through the frame (6029) and loads again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CFile.h"
#include "CSevaWorkspace.h"
#include "CWinApp.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "CoreResources.h"
#include "Frame/CSevaMainFrame.h"
#include "InstalledProjectDatabase.h"
#include "Panes/CScreenListView.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Screens/CDocumentEx.h"
#include "SevaProjectSequenceFixture.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace SevaProjectScreenTests
{
using namespace SevaProjectTest;

constexpr int32_t kModel = 52; // the fixture's project
constexpr int32_t kScreenNumber = 1;
constexpr int32_t kBaseScreen = 0; // the screen kind of base screens

class SevaProjectScreen : public SevaProjectSequence
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_installed.Load(kModel));
        m_database.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                             { return m_installed.Forward(message, wParam, lParam); });
        SevaProjectSequence::SetUp();
        for (auto& [slot, window] :
             {std::pair<int, RecordingWindow*>{SLOT_CORE, &m_core}, {SLOT_DIALOG_LOADER, &m_sheet}})
            m_process.Table().RegisterSlot(slot, window->Handle());
    }
    void TearDown() override
    {
        SevaProjectSequence::TearDown();
        m_process.Table().RegisterSlot(SLOT_CORE, nullptr);
    }

    std::string ScreenFileName() const
    {
        CString prefix, extension;
        m_installed.Forward(WM_PDB_GET_KIND_TEXT, kBaseScreen, reinterpret_cast<LPARAM>(&prefix));
        m_installed.Forward(WM_PDB_GET_SCREEN_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
        CString name;
        name.Format("%s%04d.%s", static_cast<LPCSTR>(prefix), kScreenNumber, static_cast<LPCSTR>(extension));
        return static_cast<LPCSTR>(name);
    }
    LRESULT Count(WPARAM selection)
    {
        int32_t count = -1;
        Send(WM_PM_GET_SCREEN_COUNT, selection, reinterpret_cast<LPARAM>(&count));
        return count;
    }

    InstalledProjectDatabase m_installed;
    // The screen properties sheet: the engineer takes base screen 1 at the panel's size.
    RecordingWindow m_sheet{[](UINT, WPARAM code, LPARAM lParam) -> LRESULT
                            {
                                if (code != DLG_SCREEN_PROP_PSHEET)
                                    return 0;
                                auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
                                record->m_ScreenKind = kBaseScreen;
                                record->m_ScreenNumber = kScreenNumber;
                                int32_t size[2] = {0, 0};
                                SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, kBaseScreen,
                                           reinterpret_cast<LPARAM>(size));
                                record->m_Width = size[0];
                                record->m_Height = size[1];
                                return 1;
                            }};
    // The editor frame of the open screen: unsaved until it has written the screen.
    int32_t m_frameModified = 1;
    RecordingWindow m_frame{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                            {
                                switch (message)
                                {
                                case WM_CORE_FRAME_IS_MODIFIED:
                                    *reinterpret_cast<int32_t*>(lParam) = m_frameModified;
                                    return 1;
                                case WM_CORE_FRAME_SCREEN_REQUEST_6029:
                                {
                                    const LRESULT written =
                                        SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, lParam);
                                    if (written == 1)
                                        m_frameModified = 0;
                                    return written;
                                }
                                }
                                return 0;
                            }};
    RecordingWindow m_core{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                           {
                               if (message != WM_CORE_OPEN_SCREEN)
                                   return 0;
                               reinterpret_cast<ScreenFileRequest*>(lParam)->m_Window =
                                   static_cast<uint32_t>(reinterpret_cast<UINT_PTR>(m_frame.Handle()));
                               return 1;
                           }};
};

constexpr WPARAM kMergeWithoutGroup = 1;

// The real core: this program's workspace in the core's slot, with the main frame its screen frames open in.
class SevaProjectScreenFrame : public SevaProjectScreen
{
protected:
    void SetUp() override
    {
        SevaProjectScreen::SetUp();
        m_process.Table().RegisterSlot(SLOT_CORE, m_workspaceCore.Handle());
        m_mainFrame = new CSevaMainFrame;
        ASSERT_TRUE(m_mainFrame->LoadFrame(IDR_SEVA_FRAME));
        AfxGetApp()->m_pMainWnd = m_mainFrame;
        ASSERT_EQ(m_workspace.CreateDocTemplates(), 1);
    }
    void TearDown() override
    {
        // The windows go before the libraries their documents hold objects of.
        m_workspace.DeleteDocumentManager();
        AfxGetApp()->m_pMainWnd = nullptr;
        if (m_mainFrame != nullptr)
            m_mainFrame->DestroyWindow();
        SevaProjectScreen::TearDown();
    }

    CDocumentEx* ActiveDocument()
    {
        return dynamic_cast<CDocumentEx*>(m_mainFrame->GetActiveScreenDocument());
    }

    // A bit button placed through the installed library; its reference.
    static uint32_t PlaceButton(uint32_t screenKey)
    {
        BitButtonRecord button;
        button.m_OwnerKey = screenKey;
        button.m_StartPoint = CPoint(20, 30);
        button.m_EndPoint = CPoint(120, 70);
        CObjectGroupItem item;
        ObjectPacket packet(&button, &item);
        uint32_t reference = 0;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                   reinterpret_cast<LPARAM>(&reference));
        return reference;
    }
    static ObjectTextRecord Describe(uint32_t reference)
    {
        ObjectTextRecord text;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_QUERY_OBJECT, reference, reinterpret_cast<LPARAM>(&text));
        return text;
    }

    CSevaWorkspace m_workspace;
    CSevaMainFrame* m_mainFrame = nullptr;
    RecordingWindow m_workspaceCore{[this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                                    {
                                        LRESULT result = 0;
                                        m_workspace.HandleComponentMessage(message, wParam, lParam, &result);
                                        return result;
                                    }};
};

TEST_F(SevaProjectScreen, ANewProjectsScreenIsWrittenUnderTheSeriesNameAndListedWhenReopened)
{
    const std::string folder = WithSlash(m_old.m_ProjectFolder);
    ASSERT_EQ(ApplyAndShow(25, m_old), 1);
    ASSERT_EQ(Send(WM_PM_NEW_SCREEN, kBaseScreen), 1);
    EXPECT_NE(Send(WM_PM_FIND_SCREEN, kScreenNumber, kBaseScreen), 0);
    ASSERT_EQ(Send(WM_PM_SAVE_PROJECT, 0), 1);
    EXPECT_EQ(m_frameModified, 0) << "the project's save wrote the open screen";
    const std::string screenFile = ScreenFileName();
    EXPECT_EQ(screenFile, "B0001.SCS");
    EXPECT_TRUE(Exists(folder + screenFile)) << screenFile;

    ASSERT_EQ(Send(WM_PM_CLOSE_PROJECT), 1);
    ASSERT_EQ(ApplyAndShow(26, m_old), 1);
    EXPECT_EQ(Count(PM_COUNT_BASE_SCREENS), 1);
    EXPECT_NE(Send(WM_PM_FIND_SCREEN, kScreenNumber, kBaseScreen), 0) << "the reopened project lists it";
    ExpectNoMessageBox();
}

TEST_F(SevaProjectScreenFrame, AnOpenScreenSavedThroughItsFrameLoadsAgainWithItsObjects)
{
    ASSERT_EQ(ApplyAndShow(25, m_old), 1);
    ASSERT_EQ(Send(WM_PM_NEW_SCREEN, kBaseScreen), 1);
    const uint32_t key = static_cast<uint32_t>(Send(WM_PM_FIND_SCREEN, 1, kBaseScreen));
    ASSERT_NE(key, 0u);
    HWND frame = nullptr;
    ASSERT_EQ(Send(WM_PM_GET_SCREEN_WINDOW, key, reinterpret_cast<LPARAM>(&frame)), 1);
    HWND active = nullptr;
    ::SendMessageA(m_mainFrame->GetSafeHwnd(), WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0,
                   reinterpret_cast<LPARAM>(&active));
    ASSERT_EQ(frame, active) << "the screen list keeps the window of the frame that opened";
    CDocumentEx* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetScreenKey(), key);

    const uint32_t button = PlaceButton(key);
    ASSERT_NE(button, 0u);
    CObjectGroupList placed;
    placed.SetLayout(CScreenDocBase::ListLayout());
    placed.InsertAt(new CObjectGroupItem(button, 0, ""), 1, -1);
    ASSERT_EQ(::SendMessageA(frame, WM_CORE_FRAME_MERGE_OBJECTS, kMergeWithoutGroup,
                             reinterpret_cast<LPARAM>(&placed)),
              1);

    ASSERT_EQ(Send(WM_PM_SAVE_PROJECT, 0), 1);
    int32_t modified = -1;
    ::SendMessageA(frame, WM_CORE_FRAME_IS_MODIFIED, 0, reinterpret_cast<LPARAM>(&modified));
    EXPECT_EQ(modified, 0) << "the save wrote the open screen";

    ScreenFileRequest stored;
    ASSERT_EQ(Send(WM_PM_GET_SCREEN_RECORD, key, reinterpret_cast<LPARAM>(&stored)), 1);
    ASSERT_TRUE(Exists(static_cast<LPCSTR>(stored.m_FilePath))) << static_cast<LPCSTR>(stored.m_FilePath);
    ScreenFileRequest loaded(stored);
    loaded.m_OwnerKey = key + 1000; // a second copy of the screen's objects
    loaded.m_Objects.RemoveAll();
    loaded.m_Objects.SetLayout(CScreenDocBase::ListLayout());
    ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded)),
              1);
    ASSERT_EQ(loaded.m_Objects.GetObjectCount(), 1);
    EXPECT_EQ(Describe(loaded.m_Objects.GetObjectReference(0)).m_TypeCode, Describe(button).m_TypeCode);
    // Written again, the loaded screen is the file the frame wrote.
    loaded.m_FilePath = m_root.File("again.SCS").c_str();
    ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded)),
              1);
    EXPECT_EQ(TempFolder::Read(m_root.File("again.SCS")),
              TempFolder::Read(static_cast<LPCSTR>(stored.m_FilePath)));
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, reinterpret_cast<LPARAM>(&loaded.m_Objects));
    loaded.m_Objects.RemoveAll();
    ExpectNoMessageBox();
}

// A screen file of zeros: the open fails without a window, the screen list keeps no window for the
// screen, and the file stays as it was.
TEST_F(SevaProjectScreenFrame, ADamagedScreenFileOpensNoWindow)
{
    ASSERT_EQ(ApplyAndShow(25, m_old), 1);
    ASSERT_EQ(Send(WM_PM_NEW_SCREEN, kBaseScreen), 1);
    const uint32_t key = static_cast<uint32_t>(Send(WM_PM_FIND_SCREEN, 1, kBaseScreen));
    ASSERT_EQ(Send(WM_PM_SAVE_PROJECT, 0), 1);
    HWND frame = nullptr;
    ASSERT_EQ(Send(WM_PM_GET_SCREEN_WINDOW, key, reinterpret_cast<LPARAM>(&frame)), 1);
    ::SendMessageA(frame, WM_CLOSE, 0, 0);
    ASSERT_FALSE(::IsWindow(frame)) << "an unmodified screen closes";

    ScreenFileRequest stored;
    ASSERT_EQ(Send(WM_PM_GET_SCREEN_RECORD, key, reinterpret_cast<LPARAM>(&stored)), 1);
    const std::string path = static_cast<LPCSTR>(stored.m_FilePath);
    const std::string zeros(TempFolder::Read(path).size(), '\0');
    ASSERT_FALSE(zeros.empty());
    {
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeWrite | CFile::modeCreate));
        file.Write(zeros.data(), static_cast<UINT>(zeros.size()));
    }

    EXPECT_NE(Send(WM_PM_OPEN_SCREEN, 0, key), 1);
    EXPECT_EQ(m_mainFrame->MDIGetActive(), nullptr) << "no window is left for the screen";
    HWND kept = reinterpret_cast<HWND>(1);
    Send(WM_PM_GET_SCREEN_WINDOW, key, reinterpret_cast<LPARAM>(&kept));
    EXPECT_EQ(kept, nullptr);
    EXPECT_EQ(TempFolder::Read(path), zeros);
}

// The screen list pane of the main frame lists a new screen of the installed project manager with the
// thumbnail the manager drew of it, labelled with its number.
TEST_F(SevaProjectScreenFrame, TheScreenListShowsANewScreenWithItsThumbnail)
{
    ASSERT_EQ(ApplyAndShow(25, m_old), 1);
    ASSERT_EQ(Send(WM_PM_NEW_SCREEN, kBaseScreen), 1);
    ASSERT_EQ(Send(WM_PM_SAVE_PROJECT, 0), 1); // the manager draws a screen's thumbnail from its file
    auto* screens = dynamic_cast<CScreenListView*>(m_mainFrame->GetPaneView(CSevaMainFrame::PaneView::ScreenList));
    ASSERT_NE(screens, nullptr);
    ASSERT_EQ(screens->SendMessage(WM_CORE_PANE_VIEW_REFRESH, 1, 0), 1);
    ASSERT_EQ(screens->GetListCtrl().GetItemCount(), 1);
    const CString label = screens->GetListCtrl().GetItemText(0, 0);
    EXPECT_EQ(label.Find(std::to_string(kScreenNumber).c_str()), 0) << static_cast<LPCSTR>(label);
    EXPECT_EQ(screens->GetThumbnails().GetImageCount(), 1);
    const auto* record = reinterpret_cast<const PaneItemRecord*>(screens->GetListCtrl().GetItemData(0));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_Kind, CScreenListView::kBaseScreenItem);
    EXPECT_EQ(record->m_ScreenKey, static_cast<uint32_t>(Send(WM_PM_FIND_SCREEN, kScreenNumber, kBaseScreen)));
    ExpectNoMessageBox();
}
// The screen properties sheet run again on an open base screen and an open popup, as the screen list's
// command runs it: the values its General and Options pages set (a title, the background, the input
// order and the screen option; the popup's size, style and percentage) are what the sheet shows when it
// is opened again, after OK and after the project is saved, closed and opened again, on the closed
// screens (as the project tree opens it) and on the base screen opened again (as its view does).
TEST_F(SevaProjectScreenFrame, TheScreenPropertiesSetOnTheSheetComeBackAfterTheProjectIsReopened)
{
    constexpr int32_t kPopup = 1;
    const auto describe = [](const ScreenFileRequest& r)
    {
        return std::string(static_cast<LPCSTR>(r.m_Title)) + " size " + std::to_string(r.m_Width) + "x" +
               std::to_string(r.m_Height) + " background " + std::to_string(r.m_BackgroundColor) + " input " +
               std::to_string(r.m_InputFormat) + " option " + std::to_string(r.m_ScreenOptionByte) + " style " +
               std::to_string(r.m_PopupMode) + " " + static_cast<LPCSTR>(r.m_ZoomText);
    };
    // What the sheet shows of the screen, opened by the screen list's command (for the open screen's frame,
    // or else the screen's key) and left with Cancel.
    const auto shownBy = [&](WPARAM frame, LPARAM key)
    {
        std::string shown = "no sheet";
        m_sheet.SetScript(
            [&](UINT, WPARAM code, LPARAM lParam) -> LRESULT
            {
                if (code == DLG_SCREEN_PROP_PSHEET)
                    shown = describe(*reinterpret_cast<ScreenFileRequest*>(lParam));
                return 0;
            });
        Send(WM_PM_SCREEN_LIST_COMMAND, frame, key);
        return shown;
    };
    const auto read = [&](int32_t kind) { return shownBy(0, Send(WM_PM_FIND_SCREEN, kScreenNumber, kind)); };
    ASSERT_EQ(ApplyAndShow(25, m_old), 1);
    std::vector<std::string> made;
    std::vector<std::string> applied;
    for (int32_t kind : {kBaseScreen, kPopup})
    {
        m_sheet.SetScript(
            [kind](UINT, WPARAM code, LPARAM lParam) -> LRESULT
            {
                if (code != DLG_SCREEN_PROP_PSHEET)
                    return 0;
                auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
                record->m_ScreenKind = kind;
                record->m_ScreenNumber = kScreenNumber;
                record->m_Width = kind == kPopup ? 320 : 800;
                record->m_Height = kind == kPopup ? 160 : 480;
                return 1;
            });
        ASSERT_EQ(Send(WM_PM_NEW_SCREEN, static_cast<WPARAM>(kind)), 1) << kind;
        made.push_back(read(kind));
        m_sheet.SetScript(
            [kind](UINT, WPARAM code, LPARAM lParam) -> LRESULT
            {
                if (code != DLG_SCREEN_PROP_PSHEET)
                    return 0;
                auto* record = reinterpret_cast<ScreenFileRequest*>(lParam);
                record->m_Title = kind == kPopup ? "Pump" : "Boiler room";
                record->m_BackgroundColor = kind == kPopup ? 0x005F87AF : 0x00AF875F; // colours of the palette
                if (kind == kPopup)
                {
                    record->m_Width = 240;
                    record->m_Height = 136;
                    record->m_PopupMode = 1;
                    record->m_ZoomText = "80%";
                }
                else
                {
                    record->m_InputFormat = 1;
                    record->m_ScreenOptionByte = 1;
                }
                return 1;
            });
        const uint32_t key = static_cast<uint32_t>(Send(WM_PM_FIND_SCREEN, kScreenNumber, kind));
        ASSERT_NE(key, 0u) << kind;
        EXPECT_EQ(Send(WM_PM_SCREEN_LIST_COMMAND, 0, key), 1) << kind;
        applied.push_back(read(kind));
        EXPECT_NE(applied.back(), made.back()) << kind << ": the sheet's values after OK";
    }
    ASSERT_EQ(Send(WM_PM_SAVE_PROJECT, 0), 1);
    ASSERT_EQ(Send(WM_PM_CLOSE_PROJECT), 1);
    ASSERT_EQ(ApplyAndShow(26, m_old), 1);
    // the core's project start gives the workspace the document that loads a closed screen
    ASSERT_EQ(m_workspace.CreatePreviewDocument(), 1);
    EXPECT_EQ(read(kBaseScreen), applied[0]) << "the base screen, closed";
    EXPECT_EQ(read(kPopup), applied[1]) << "the popup, closed";
    const uint32_t baseKey = static_cast<uint32_t>(Send(WM_PM_FIND_SCREEN, kScreenNumber, kBaseScreen));
    ASSERT_EQ(Send(WM_PM_OPEN_SCREEN, 0, baseKey), 1);
    HWND frame = nullptr;
    ASSERT_EQ(Send(WM_PM_GET_SCREEN_WINDOW, baseKey, reinterpret_cast<LPARAM>(&frame)), 1);
    EXPECT_EQ(shownBy(reinterpret_cast<WPARAM>(frame), 0), applied[0]) << "the base screen, open";
    ExpectNoMessageBox();
}
} // namespace SevaProjectScreenTests
