/*
 * Exercises the owner's side of the slot table and the reading side in one process. The tests
 * write through ComponentSlotTable and read back through the free functions GetSlotWindow,
 * SendToSlot and PostToSlot, which take no table and must find the open one themselves. Each test
 * gets its own folder for the backing file. Writes count only between CreateSlotTable and
 * CloseSlotTable, so the tests open the table first and close it last. Made-up handles serve where
 * handles are merely compared; a real window stands in the slot where messages must arrive.
 */
#include "ComponentSlotTable.h"

#include <gtest/gtest.h>
#include <string>

#include "MessageBoxAnswerer.h"
#include "TempFolder.h"
#include "TestWindowClass.h"

namespace ComponentSlotTableTests
{
// The value names no real window. Tests using it therefore also rest on the table storing a handle
// without asking whether such a window exists.
HWND FakeWindow(uint32_t value)
{
    return SlotEntryToWindow(value);
}

// A table owned by this test process in a folder of its own.
class ComponentSlotTableTest : public ::testing::Test
{
protected:
    std::string BackingFile() const { return m_folder.File(std::string(SlotTableName()) + ".IPC"); }

    // Must stay declared before m_table, whose initializer reads this folder's path. Members are
    // destroyed in reverse order, so the table also goes before its folder does.
    TempFolder m_folder;
    ComponentSlotTable m_table{m_folder.Path().c_str()};
};

// A window that counts the messages it gets and answers wParam + 1000.
class RecordingWindow
{
public:
    // The user data is set only after creation, so messages sent while the window is being made
    // reach Proc without an object. Proc passes those to DefWindowProcA and reads the pointer for
    // kTestMessage only.
    RecordingWindow()
    {
        m_window = CreateTestWindow("SlotTableTestRecorder", &RecordingWindow::Proc, HWND_MESSAGE, 0);
        SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~RecordingWindow() { DestroyWindow(m_window); }

    HWND Handle() const { return m_window; }
    int Received() const { return m_received; }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == kTestMessage)
        {
            auto* self = reinterpret_cast<RecordingWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
            ++self->m_received;
            // The offset keeps a real answer apart from the 0 that SendToSlot gives for an empty
            // slot, even when wParam is 0.
            return wParam + 1000;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }

public:
    static constexpr UINT kTestMessage = WM_APP + 7;

private:
    HWND m_window = nullptr;
    int m_received = 0;
};

// Empties this thread's message queue and returns. PeekMessageA answers 0 on an empty queue, where
// GetMessageA would wait.
void PumpPostedMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

TEST_F(ComponentSlotTableTest, BackingFileIsHiddenSystemExclusiveAndGoneAfterClose)
{
    ASSERT_TRUE(m_table.CreateSlotTable());

    WIN32_FILE_ATTRIBUTE_DATA data = {};
    ASSERT_TRUE(GetFileAttributesExA(BackingFile().c_str(), GetFileExInfoStandard, &data));
    // 128 bytes hold 32 entries of four bytes, in line with index 32 being the first one refused
    // past the end.
    EXPECT_EQ(128u, data.nFileSizeLow);
    EXPECT_EQ(0u, data.nFileSizeHigh);
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
              data.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));

    // This request itself shares reading and writing, so a sharing violation can only come from
    // the way the table holds the file.
    HANDLE other = CreateFileA(BackingFile().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(INVALID_HANDLE_VALUE, other) << "the backing file must be held without sharing";
    EXPECT_EQ(DWORD(ERROR_SHARING_VIOLATION), GetLastError());
    if (other != INVALID_HANDLE_VALUE)
        CloseHandle(other);

    EXPECT_TRUE(m_table.CloseSlotTable());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(BackingFile().c_str()));
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_HUB)) << "readers see no table after close";
}

TEST_F(ComponentSlotTableTest, LeftoverBackingFileIsOverwritten)
{
    // Windows refuses CREATE_ALWAYS on an existing hidden or system file unless the call names
    // those attributes too, so a leftover with them is a case of its own.
    const DWORD leftoverAttributes[] = {FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM};
    for (DWORD attributes : leftoverAttributes)
    {
        // 500 bytes are more than the table's 128, so a leftover that was not cut down shows in
        // the size check. The non-zero filler would show as a handle in SLOT_CORE.
        m_folder.Write(std::string(SlotTableName()) + ".IPC", std::string(500, 'x'));
        SetFileAttributesA(BackingFile().c_str(), attributes);

        ASSERT_TRUE(m_table.CreateSlotTable()) << "leftover attributes " << attributes;
        EXPECT_EQ(nullptr, GetSlotWindow(SLOT_CORE)) << "a leftover's bytes must not show as handles";
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        ASSERT_TRUE(GetFileAttributesExA(BackingFile().c_str(), GetFileExInfoStandard, &data));
        EXPECT_EQ(128u, data.nFileSizeLow) << "leftover attributes " << attributes;
        m_table.CloseSlotTable();
    }
}

TEST_F(ComponentSlotTableTest, CloseDeletesLeftoversButNotFilesHeldOpen)
{
    std::string leftover = m_folder.Write("4242.IPC", "old");
    SetFileAttributesA(leftover.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    std::string held = m_folder.Write("4343.IPC", "running");
    std::string unrelated = m_folder.Write("4444.INI", "kept");
    // Share mode 0 keeps others from deleting the file, as with a table that another process still
    // has open. The handle must stay open until the checks are done.
    HANDLE holder =
        CreateFileA(held.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, holder);

    ASSERT_TRUE(m_table.CreateSlotTable());
    m_table.CloseSlotTable();

    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(leftover.c_str()));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(held.c_str()));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(unrelated.c_str()));
    CloseHandle(holder);
}

TEST_F(ComponentSlotTableTest, WritesAreRefusedWhileTheTableIsNotOpen)
{
    EXPECT_FALSE(m_table.RegisterSlot(SLOT_HUB, FakeWindow(0x1234)));
    EXPECT_FALSE(m_table.UnregisterSlot(FakeWindow(0x1234)));
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_HUB));
    EXPECT_EQ(0, SendToSlot(SLOT_HUB, RecordingWindow::kTestMessage, 0, 0));

    // Closed again, the table takes no write either: the owner's view went with it.
    ASSERT_TRUE(m_table.CreateSlotTable());
    // Stored before the close so that the later reads and the refused UnregisterSlot deal with a
    // handle the table once really held.
    ASSERT_TRUE(m_table.RegisterSlot(SLOT_HUB, FakeWindow(0x1234)));
    m_table.CloseSlotTable();
    EXPECT_FALSE(m_table.RegisterSlot(SLOT_HUB, FakeWindow(0x5678)));
    EXPECT_FALSE(m_table.UnregisterSlot(FakeWindow(0x1234)));
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_HUB));
}

TEST_F(ComponentSlotTableTest, IndexOutsideTheTableIsRefused)
{
    ASSERT_TRUE(m_table.CreateSlotTable());
    // One below the range, the first index past it, and one far outside. Reads with such an index
    // must answer null, just as writes must be refused.
    for (int slot : {-1, 32, 1000})
    {
        EXPECT_FALSE(m_table.RegisterSlot(slot, FakeWindow(0x1234))) << "slot " << slot;
        EXPECT_EQ(nullptr, GetSlotWindow(slot)) << "slot " << slot;
    }
    // A valid slot still works after the refusals.
    EXPECT_TRUE(m_table.RegisterSlot(SLOT_CURRENT_OWNER, FakeWindow(0x1234)));
    EXPECT_EQ(FakeWindow(0x1234), GetSlotWindow(SLOT_CURRENT_OWNER));
    m_table.CloseSlotTable();
}

TEST_F(ComponentSlotTableTest, SecondWindowReplacesTheFirstAndOutlivesItsUnregistration)
{
    ASSERT_TRUE(m_table.CreateSlotTable());
    EXPECT_TRUE(m_table.RegisterSlot(SLOT_CURRENT_SERIALIZER, FakeWindow(0x1111)));
    EXPECT_TRUE(m_table.RegisterSlot(SLOT_CURRENT_SERIALIZER, FakeWindow(0x2222)));
    EXPECT_EQ(FakeWindow(0x2222), GetSlotWindow(SLOT_CURRENT_SERIALIZER));

    // The table is searched by handle, and 0x1111 was overwritten by 0x2222. Nothing matches, so
    // the call answers false, and a component leaving late cannot remove its successor.
    EXPECT_FALSE(m_table.UnregisterSlot(FakeWindow(0x1111)));
    EXPECT_EQ(FakeWindow(0x2222), GetSlotWindow(SLOT_CURRENT_SERIALIZER));
    m_table.CloseSlotTable();
}

TEST_F(ComponentSlotTableTest, UnregisteringClearsEverySlotOfTheWindowOnly)
{
    ASSERT_TRUE(m_table.CreateSlotTable());
    // One handle in two slots: a search that stopped at the first match would leave the second
    // slot filled.
    m_table.RegisterSlot(SLOT_CURRENT_SERIALIZER, FakeWindow(0x5555));
    m_table.RegisterSlot(SLOT_CURRENT_OWNER, FakeWindow(0x5555));
    m_table.RegisterSlot(SLOT_ARCHIVE, FakeWindow(0x6666));

    EXPECT_TRUE(m_table.UnregisterSlot(FakeWindow(0x5555)));
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_CURRENT_SERIALIZER));
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_CURRENT_OWNER));
    EXPECT_EQ(FakeWindow(0x6666), GetSlotWindow(SLOT_ARCHIVE));
    EXPECT_FALSE(m_table.UnregisterSlot(FakeWindow(0x5555))) << "a handle found nowhere answers 0";
    m_table.CloseSlotTable();
}

TEST_F(ComponentSlotTableTest, SlotZeroSetsAndClearsTheCoreWindow)
{
    ASSERT_TRUE(m_table.CreateSlotTable());
    RecordingWindow core;
    // The same window in another slot must not count as the core window; only SLOT_CORE sets it.
    m_table.RegisterSlot(SLOT_SCREEN_ENTITIES, core.Handle());
    EXPECT_EQ(nullptr, m_table.GetCoreWindow());

    m_table.RegisterSlot(SLOT_CORE, core.Handle());
    ASSERT_NE(nullptr, m_table.GetCoreWindow());
    EXPECT_EQ(core.Handle(), m_table.GetCoreWindow()->GetSafeHwnd());

    // One call takes the window out of both slots and must also drop the core window object, or
    // GetCoreWindow would go on naming a window no longer in the table.
    m_table.UnregisterSlot(core.Handle());
    EXPECT_EQ(nullptr, m_table.GetCoreWindow());
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_SCREEN_ENTITIES));
    m_table.CloseSlotTable();
}

TEST_F(ComponentSlotTableTest, RequestsReachOnlyTheWindowInTheSlot)
{
    ASSERT_TRUE(m_table.CreateSlotTable());
    RecordingWindow window;
    ASSERT_NE(nullptr, window.Handle());
    m_table.RegisterSlot(SLOT_MESSAGE_MANAGER, window.Handle());

    EXPECT_EQ(0, SendToSlot(SLOT_PRINT_MANAGER, RecordingWindow::kTestMessage, 5, 0));
    EXPECT_FALSE(PostToSlot(SLOT_PRINT_MANAGER, RecordingWindow::kTestMessage, 5, 0));
    // Pumped before counting, so that a message posted by mistake would have arrived.
    PumpPostedMessages();
    EXPECT_EQ(0, window.Received()) << "an empty slot sends nothing";

    // The handler's answer comes back through SendToSlot: 5 + 1000 = 1005.
    EXPECT_EQ(1005, SendToSlot(SLOT_MESSAGE_MANAGER, RecordingWindow::kTestMessage, 5, 0));
    EXPECT_EQ(1, window.Received());
    EXPECT_TRUE(PostToSlot(SLOT_MESSAGE_MANAGER, RecordingWindow::kTestMessage, 6, 0));
    EXPECT_EQ(1, window.Received()) << "a post does not run the handler at once";
    PumpPostedMessages();
    EXPECT_EQ(2, window.Received());
    m_table.CloseSlotTable();
}

TEST_F(ComponentSlotTableTest, BackingFileThatCannotBeCreatedShowsTheSettingsFileErrorText)
{
    // The settings file spells a line break as a backslash and an n, and the box must show real
    // line breaks. Without a settings file the box still appears, with empty text.
    struct Case
    {
        const char* settings; // null: no settings file
        const char* shown;
    } cases[] = {
        {"[CCODE]\r\nErrMsg1=The editor is running.\\nClose it first.\\n\r\n",
         "The editor is running.\nClose it first.\n"},
        {nullptr, ""},
    };
    // Holding the backing file open without sharing is what makes CreateSlotTable fail in both
    // rounds.
    HANDLE holder = CreateFileA(BackingFile().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, holder);
    for (const Case& c : cases)
    {
        CreateDirectoryA(m_folder.File("CONFIGURATIONDATA").c_str(), nullptr);
        // Removes the first round's file, since the second case needs a folder without one. In the
        // second round the directory already exists, and the failed CreateDirectoryA does no harm.
        DeleteFileA(m_folder.File("CONFIGURATIONDATA\\VQ.INI").c_str());
        if (c.settings != nullptr)
            m_folder.Write("CONFIGURATIONDATA\\VQ.INI", c.settings);
        // Made anew each round and before the call that shows the box, so the count of 1 covers
        // this round alone.
        MessageBoxAnswerer answerer;

        EXPECT_FALSE(m_table.CreateSlotTable());

        ASSERT_EQ(1u, answerer.Count()) << "settings " << (c.settings ? c.settings : "(none)");
        EXPECT_EQ(c.shown, answerer.Last().text);
        EXPECT_EQ(UINT(MB_ICONERROR), answerer.Last().type & MB_ICONMASK);
        EXPECT_FALSE(m_table.RegisterSlot(SLOT_HUB, FakeWindow(0x1234))) << "no table, no writes";
        EXPECT_EQ(nullptr, GetSlotWindow(SLOT_HUB));
    }
    CloseHandle(holder);
}
} // namespace ComponentSlotTableTests
