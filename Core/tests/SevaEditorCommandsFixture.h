// What the editor-command tests share: the Seva workspace built in-process with scripted
// components in the slots, a main window that can hold real MDI screen windows, a stand-in for the
// main frame and its active document, and an item that records what an update handler asked.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "CCmdUI.h"
#include "Screens/CScreenDocBase.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "CSevaWorkspace.h"
#include "EditorCommandIds.h"
#include "GeometryRule.h"
#include "ObjectFileName.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "TestWindowClass.h"
#include "UserSettings.h"
#include "WorkspaceFixture.h"

namespace SevaEditorCommandsFixture
{
// Runs a real CSevaWorkspace whose neighbours are scripted: fake components sit in the slots, log
// the messages they get and answer from a table, while a hub hook and a fake frame supply the
// rest. SetUp fills the slots first, then builds the workspace and hands it the frame. A test
// scripts answers, fires a command with Run or asks an item's state with Update, and then reads
// the logs, the frame's public fields or the returned item. Answers are looked up when a message
// arrives, so a test can change a component's state between two commands.
struct Call
{
    UINT message;
    WPARAM wParam;
    // Kept as the raw number. Where a message passes a pointer here, the record behind it may be
    // gone once the call has returned, so tests read records inside a handler and use the log for
    // counts and plain values.
    LPARAM lParam;
};

// A component in a slot: answers by message (1 unless told otherwise) and keeps every call.
class FakeComponent
{
public:
    using Handler = std::function<LRESULT(WPARAM, LPARAM)>;

    FakeComponent()
    {
        // The script holds this, so a component has to stay where it was built; the fixture keeps
        // them as members and hands out pointers.
        m_window.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Logged before the answer is looked up, so messages without a scripted answer are
                // counted too.
                m_calls.push_back({message, wParam, lParam});
                auto found = m_answers.find(message);
                return found != m_answers.end() ? found->second(wParam, lParam) : m_defaultAnswer;
            });
    }
    HWND Handle() const { return m_window.Handle(); }
    RecordingWindow& Window() { return m_window; }
    void Answer(UINT message, LRESULT answer)
    {
        // The value is copied into the handler. An answer that must follow a test's variable needs
        // a lambda capturing it by reference.
        m_answers[message] = [answer](WPARAM, LPARAM) { return answer; };
    }
    // Scripting a message again replaces its former handler, which is how tests switch a
    // component's state midway.
    void Answer(UINT message, Handler answer) { m_answers[message] = std::move(answer); }
    // Writes value through lParam and answers 1.
    void AnswerInt(UINT message, int32_t value)
    {
        // Fits just those messages that pass an int32_t pointer in lParam, since it is written
        // through without a check.
        m_answers[message] = [value](WPARAM, LPARAM lParam)
        {
            *reinterpret_cast<int32_t*>(lParam) = value;
            return LRESULT(1);
        };
    }
    void SetDefaultAnswer(LRESULT answer) { m_defaultAnswer = answer; }
    int Count(UINT message) const
    {
        int count = 0;
        for (const Call& call : m_calls)
            count += call.message == message ? 1 : 0;
        return count;
    }
    // Returns the oldest match, so a repeated command needs Clear first to show its own call. The
    // pointer leads into m_calls and may dangle after the next logged message or Clear; null means
    // the message never came.
    const Call* Find(UINT message) const
    {
        for (const Call& call : m_calls)
            if (call.message == message)
                return &call;
        return nullptr;
    }
    // Drops the log but keeps the scripted answers.
    void Clear() { m_calls.clear(); }

private:
    RecordingWindow m_window;
    std::map<UINT, Handler> m_answers;
    std::vector<Call> m_calls;
    LRESULT m_defaultAnswer = 1;
};

// The main frame and its active document as the commands see them.
class FakeFrame : public CSevaEditorCommands::Frame
{
public:
    void GetViewOptions(EditorViewOptions& options) override { options = m_options; }
    void SetViewOptions(const EditorViewOptions& options) override { m_options = options; }
    BOOL IsShowAllOverlayScreens() override { return m_overlay; }
    void SetShowAllOverlayScreens(BOOL show) override { m_overlay = show; }
    void Redraw() override { ++m_redraws; }
    void ShowPane(UINT pane) override { m_panes.push_back(pane); }
    BOOL GetCurrentScreenNumber(int32_t& number) override
    {
        // Written even when the result is FALSE; a negative number stands for no screen shown.
        number = m_currentScreen;
        return m_currentScreen >= 0;
    }
    void ApplySettings(int reason) override { m_appliedSettings.push_back(reason); }
    // 7 is a marker: the user-settings test looks for it in the dialog's record and again in the
    // workspace's settings after OK.
    void FillViewLayout(ProjectFlagsSetting& settings) override { settings.m_OrderedIndex.m_field3 = 7; }
    CScreenDocBase* GetActiveScreenDocument() override { return m_document; }
    float GetZoom(CScreenDocBase&) override { return m_zoom; }
    int32_t GetScreenNumber(CScreenDocBase&) override { return m_screenNumber; }
    int GetSelectionState(CScreenDocBase&) override { return m_selectionState; }
    void UpdateViews(CScreenDocBase&) override { ++m_viewUpdates; }
    void ShowPreview(CScreenDocBase& document, const CString& title) override
    {
        m_previewTitle = title;
        m_previewDocument = &document;
    }

    EditorViewOptions m_options;
    BOOL m_overlay = FALSE;
    int m_redraws = 0;
    std::vector<UINT> m_panes;
    int32_t m_currentScreen = -1;
    std::vector<int> m_appliedSettings;
    // Not owned. Null, meaning no active document, until ShowDocument points it at the fixture's
    // document.
    CScreenDocBase* m_document = nullptr;
    float m_zoom = 1.0f;
    int32_t m_screenNumber = 0;
    int m_selectionState = 0;
    int m_viewUpdates = 0;
    CString m_previewTitle;
    CScreenDocBase* m_previewDocument = nullptr;
};

// Records what an update handler asked of its item; -1 while it asked nothing.
class RecordingCmdUI : public CCmdUI
{
public:
    void Enable(BOOL on) override
    {
        CCmdUI::Enable(on);
        // Any nonzero BOOL becomes 1, so tests can tell enabled, disabled and untouched apart by
        // exact value.
        m_enabled = on ? 1 : 0;
    }
    void SetCheck(int check) override { m_checked = check; }

    int m_enabled = -1;
    int m_checked = -1;
};

inline LRESULT CALLBACK ScreenWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // An MDI child has to end in this procedure instead of DefWindowProc, or the client's
    // activation and sizing of its children breaks.
    return DefMDIChildProcA(window, message, wParam, lParam);
}

// Object references are the test's own: the screen-object library reports reference / 10 as the type.
constexpr uint32_t ObjectOfType(int32_t type, uint32_t serial = 0)
{
    // Type 2 with serial 1 gives 21, and 21 / 10 is 2 again. A serial above 9 would spill into the
    // type.
    return static_cast<uint32_t>(type) * 10 + serial;
}

class SevaEditorCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so tests may rely on a ready
        // host.
        ASSERT_TRUE(m_host.IsReady());
        m_host.SetHubExtra(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                switch (message)
                {
                // Makes m_main the main window, so what the workspace sends there lands in its
                // log.
                case WM_HUB_GET_MAIN_WINDOW:
                    *reinterpret_cast<HWND*>(lParam) = m_main.Handle();
                    return 1;
                case WM_HUB_IS_TAG_EDITOR_STARTED:
                    *reinterpret_cast<int32_t*>(lParam) = m_tagEditorStarted;
                    return 1;
                case WM_HUB_ANNOUNCE_TAG_FILES:
                    ++m_tagFileAnnouncements;
                    return 1;
                }
                return 0;
            });
        // Reads m_activeChild when asked, so it reports null until OpenScreenWindow has run.
        m_main.Answer(WM_CORE_MAIN_GET_ACTIVE_SCREEN,
                      [this](WPARAM, LPARAM lParam)
                      {
                          *reinterpret_cast<HWND*>(lParam) = m_activeChild;
                          return LRESULT(1);
                      });
        m_entities.Answer(WM_SE_GET_TYPE_CODES,
                          [](WPARAM, LPARAM lParam)
                          {
                              auto* request = reinterpret_cast<SelectionListRecord*>(lParam);
                              CObjectGroupItem item;
                              // GetAt fails past the last object and ends the loop. Each code goes
                              // to its object's index: references 21 and 52 give 2 and 5.
                              for (int index = 0; request->m_Objects.GetAt(index, item); ++index)
                                  request->m_Values.SetAt(index, item.GetReference() / 10);
                              return LRESULT(1);
                          });
        // Starts offline. The default answer of 1 would report success but leave the caller's
        // number unwritten.
        m_online.AnswerInt(WM_ONLINE_IS_ACTIVE, 0);
        // m_main is missing because it is reached through the hub, and m_projectDb because the
        // test that needs it registers it itself.
        const std::pair<int, FakeComponent*> slots[] = {
            {SLOT_CORE, &m_core},
            {SLOT_SCREEN_ENTITIES, &m_entities},
            {SLOT_PROJECT_MANAGER, &m_projectManager},
            {SLOT_CURRENT_SERIALIZER, &m_serializer},
            {SLOT_PICTURE_MANAGER, &m_pictures},
            {SLOT_MESSAGE_MANAGER, &m_messages},
            {SLOT_DEVICE_MANAGER, &m_devices},
            {SLOT_GRID_FRAME, &m_grid},
            {SLOT_DIALOG_LOADER, &m_dialogs},
            {SLOT_ONLINE, &m_online},
            {SLOT_SCRIPT_MANAGER, &m_scripts},
            {SLOT_PROTOCOL_MANAGER, &m_protocols},
            {SLOT_USER_MANAGER, &m_security},
            {SLOT_SOUND_MANAGER, &m_media},
        };
        for (const auto& [slot, component] : slots)
        {
            m_host.Register(slot, component->Window());
            m_slots[slot] = component;
        }
        // Built after the slots are filled, so any request made during construction would find its
        // component.
        m_workspace = std::make_unique<CSevaWorkspace>();
        m_workspace->EditorCommands().SetFrame(&m_frame);
    }
    void TearDown() override
    {
        // The workspace goes first, while the windows, components and frame it works with still
        // exist.
        m_workspace.reset();
        // Destroying the client also destroys its child windows, so m_activeChild needs no call of
        // its own.
        if (m_client != nullptr)
            DestroyWindow(m_client);
    }

    // A real MDI client in the main window with one screen window in it.
    void OpenScreenWindow()
    {
        CLIENTCREATESTRUCT client = {nullptr, 1};
        m_client = CreateWindowExA(0, "MDICLIENT", "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, m_main.Handle(),
                                   nullptr, GetModuleHandleA(nullptr), &client);
        // A failed ASSERT leaves just this helper; the calling test carries on.
        ASSERT_NE(m_client, nullptr);
        const char* screenClass = RegisterTestWindowClass("EditorCommandsTestScreen", &ScreenWindowProc);
        m_activeChild = CreateMDIWindowA(screenClass, "Screen", 0, 0, 0, 200, 100, m_client,
                                         GetModuleHandleA(nullptr), 0);
        ASSERT_NE(m_activeChild, nullptr);
        ASSERT_EQ(m_workspace->CountScreenWindows(), 1);
    }
    void ShowDocument() { m_frame.m_document = &m_document; }
    void Select(std::initializer_list<uint32_t> references)
    {
        // Adds to the present selection; a test that wants a fresh one calls RemoveAll first.
        for (uint32_t reference : references)
            m_document.GetSelection().InsertAt(new CObjectGroupItem(reference, 0, ""), 0, -1);
    }

    // Goes straight to the command's handler without asking the update rule, so a command runs
    // even where Update would report it disabled.
    BOOL Run(UINT command) { return m_workspace->OnCmdMsg(command, CN_COMMAND, nullptr, nullptr); }
    RecordingCmdUI Update(UINT command)
    {
        RecordingCmdUI ui;
        ui.m_nID = command;
        m_workspace->OnCmdMsg(command, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        // Returned by value; a handler that leaves the item alone shows as -1 in both fields.
        return ui;
    }
    void GoOnline(int32_t state = 1) { m_online.AnswerInt(WM_ONLINE_IS_ACTIVE, state); }

    WorkspaceHost m_host;
    FakeComponent m_main;
    FakeComponent m_core, m_entities, m_projectManager, m_serializer, m_pictures, m_messages, m_devices,
        m_grid, m_dialogs, m_online, m_scripts, m_protocols, m_security, m_media, m_projectDb;
    FakeFrame m_frame;
    CScreenDocBase m_document;
    // Declared after the components and the frame, so it would be destroyed before them even
    // without the reset in TearDown.
    std::unique_ptr<CSevaWorkspace> m_workspace;
    HWND m_client = nullptr;
    HWND m_activeChild = nullptr;
    std::map<int, FakeComponent*> m_slots;
    int32_t m_tagEditorStarted = 0;
    int m_tagFileAnnouncements = 0;
};
} // namespace SevaEditorCommandsFixture
