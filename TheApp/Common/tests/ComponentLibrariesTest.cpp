// Two component libraries loaded into one process find each other through the slot table only.
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "InstallationFolder.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "fixtures/PeerComponentMessages.h"

namespace
{
// One of the peer libraries: SlotPeerA answers in SLOT_SCREEN_ENTITIES, SlotPeerB in SLOT_PROJECT_MANAGER.
class PeerLibrary
{
public:
    explicit PeerLibrary(const char* name) : m_module(LoadLibraryA((TestProgramFolder() + name).c_str())) {}
    ~PeerLibrary()
    {
        Terminate();
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }

    bool IsLoaded() const { return m_module != nullptr; }
    int Initialize() { return Call("InitializeComponent"); }
    int Terminate() { return Call("TerminateComponent"); }

private:
    int Call(const char* function)
    {
        auto entry = reinterpret_cast<int (*)()>(GetProcAddress(m_module, function));
        return entry != nullptr ? entry() : 0;
    }

    HMODULE m_module;
};
} // namespace

TEST(ComponentLibraries, TwoLibrariesRegisterInTheirSlotsAndAnswerEachOther)
{
    SlotTableProcess host;
    ASSERT_TRUE(host.IsReady());
    PeerLibrary first("SlotPeerA.dll");
    PeerLibrary second("SlotPeerB.dll");
    ASSERT_TRUE(first.IsLoaded() && second.IsLoaded());
    ASSERT_TRUE(first.Initialize());
    ASSERT_TRUE(second.Initialize());

    HWND firstWindow = GetSlotWindow(SLOT_SCREEN_ENTITIES);
    HWND secondWindow = GetSlotWindow(SLOT_PROJECT_MANAGER);
    ASSERT_NE(nullptr, firstWindow);
    ASSERT_NE(nullptr, secondWindow);
    EXPECT_NE(firstWindow, secondWindow);

    EXPECT_EQ(PeerAnswer(7, SLOT_PROJECT_MANAGER, SLOT_SCREEN_ENTITIES),
              SendToSlot(SLOT_SCREEN_ENTITIES, WM_PEER_ASK, 7, 0));
    EXPECT_EQ(PeerAnswer(9, SLOT_SCREEN_ENTITIES, SLOT_PROJECT_MANAGER),
              SendToSlot(SLOT_PROJECT_MANAGER, WM_PEER_ASK, 9, 0));

    EXPECT_EQ(1, second.Terminate());
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_PROJECT_MANAGER));
    EXPECT_EQ(0, SendToSlot(SLOT_SCREEN_ENTITIES, WM_PEER_ASK, 7, 0)) << "the peer's slot is empty now";
    EXPECT_EQ(1, first.Terminate());
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_SCREEN_ENTITIES));
}

// Each library holds its own view of the table between requests: closing the table lets every view go
// (its file is deleted), and after the table is made again the libraries register in it and find each
// other through it.
TEST(ComponentLibraries, LibrariesFindEachOtherThroughATableMadeAgain)
{
    PeerLibrary first("SlotPeerA.dll");
    PeerLibrary second("SlotPeerB.dll");
    ASSERT_TRUE(first.IsLoaded() && second.IsLoaded());
    for (int round = 0; round < 2; ++round)
    {
        auto host = std::make_unique<SlotTableProcess>();
        ASSERT_TRUE(host->IsReady());
        ASSERT_TRUE(first.Initialize()) << round;
        ASSERT_TRUE(second.Initialize()) << round;
        EXPECT_EQ(PeerAnswer(round, SLOT_PROJECT_MANAGER, SLOT_SCREEN_ENTITIES),
                  SendToSlot(SLOT_SCREEN_ENTITIES, WM_PEER_ASK, round, 0));
        EXPECT_EQ(PeerAnswer(round, SLOT_SCREEN_ENTITIES, SLOT_PROJECT_MANAGER),
                  SendToSlot(SLOT_PROJECT_MANAGER, WM_PEER_ASK, round, 0));
        EXPECT_EQ(1, first.Terminate()) << round;
        EXPECT_EQ(1, second.Terminate()) << round;

        std::string backingFile = host->Folder() + SlotTableName() + ".IPC";
        host->Table().CloseSlotTable();
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(backingFile.c_str())) << round;
    }
}
