// The installed serializer libraries loaded two at once: each has its own window in its own slot,
// answers through it, and leaves the slot when freed.
#include <gtest/gtest.h>

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/FileFormatQuery.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "ExpectedBytes.h"

TEST(SerializationLibraries, BothLoadAtOnceEachInItsSlotWithItsOwnState)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    HINSTANCE current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    HINSTANCE version470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
    ASSERT_NE(current, nullptr);
    ASSERT_NE(version470, nullptr);
    HWND currentWindow = GetSlotWindow(SLOT_CURRENT_SERIALIZER);
    ASSERT_NE(currentWindow, nullptr);
    ASSERT_NE(GetSlotWindow(SLOT_SERIALIZER), nullptr);
    EXPECT_NE(currentWindow, GetSlotWindow(SLOT_SERIALIZER));

    ProjectSettings library;
    library.m_ProjectFolder = "C:\\Library\\";
    for (int slot : {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER})
    {
        EXPECT_EQ(SendToSlot(slot, WM_SER_ENTER_LIBRARY_SCREEN, 2, reinterpret_cast<LPARAM>(&library)), 1)
            << slot;
        EXPECT_EQ(SendToSlot(slot, WM_SER_LEAVE_LIBRARY_SCREEN, 1, 0), 0) << slot;
        EXPECT_EQ(SendToSlot(slot, WM_SER_NATIVE_TAGS_RESERVED, 0, 0), 1) << slot;
        EXPECT_EQ(SendToSlot(slot, WM_SER_SAVE_PROJECT_FILE, 0, 0), 0) << slot << ": a null bundle answers 0";
    }
    // The current format's serializer takes the current owner's slot when the hub asks it to.
    EXPECT_NE(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_COMPONENT_CLAIM_CURRENT_SLOT, 0, SLOT_CURRENT_OWNER), 0);
    EXPECT_EQ(GetSlotWindow(SLOT_CURRENT_OWNER), currentWindow);

    AfxFreeLibrary(version470);
    EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), nullptr);
    EXPECT_EQ(GetSlotWindow(SLOT_CURRENT_SERIALIZER), currentWindow) << "the other library stays";
    AfxFreeLibrary(current);
    EXPECT_EQ(GetSlotWindow(SLOT_CURRENT_SERIALIZER), nullptr);
    EXPECT_EQ(GetSlotWindow(SLOT_CURRENT_OWNER), nullptr);
}

// The Rask current-format serializer in the Rask core's load list: its own window in slot 5, beside the
// Seva version serializer, and the current owner's slot when the hub asks for it.
TEST(SerializationLibraries, TheRaskCurrentSerializerHasSlot5)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    HINSTANCE current = AfxLoadLibrary(InstalledFile("Rask\\RaskSerialization.dll").c_str());
    ASSERT_NE(current, nullptr);
    HWND window = GetSlotWindow(SLOT_CURRENT_SERIALIZER);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), nullptr);
    EXPECT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_NATIVE_TAGS_RESERVED, 0, 0), 0) << "a Seva request";
    EXPECT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, 0), 0) << "a null bundle answers 0";
    EXPECT_NE(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_COMPONENT_CLAIM_CURRENT_SLOT, 0, SLOT_CURRENT_OWNER), 0);
    EXPECT_EQ(GetSlotWindow(SLOT_CURRENT_OWNER), window);
    AfxFreeLibrary(current);
    EXPECT_EQ(GetSlotWindow(SLOT_CURRENT_SERIALIZER), nullptr);
    EXPECT_EQ(GetSlotWindow(SLOT_CURRENT_OWNER), nullptr);
}

TEST(SerializationLibraries, BothReadTheVersionOfAUserProtocolFile)
{
    SlotTableProcess process;
    HINSTANCE current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    HINSTANCE version470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
    ASSERT_NE(current, nullptr);
    ASSERT_NE(version470, nullptr);
    TempFolder folder;
    // No commands; the info block: its size, flag byte 5, version 4.50 as minor, second minor, major.
    const std::string protocol =
        ExpectedBytes().I32(4).I32(12 + 4).U8(5).U8(0).U8(0).U8(0).U8(0x50).U8(0).U8(4).U8(0).PaddedText("P").Bytes();
    const std::string path = folder.Write("P.upf", protocol);
    for (int slot : {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER})
    {
        FileFormatQuery query;
        query.m_Kind = 3;
        query.m_Path = path.c_str();
        EXPECT_EQ(SendToSlot(slot, WM_SER_READ_FILE_VERSION, 0, reinterpret_cast<LPARAM>(&query)), 1) << slot;
        EXPECT_STREQ(query.m_VersionText, "4.5000") << slot;
    }
    AfxFreeLibrary(version470);
    AfxFreeLibrary(current);
}

// The Rask version serializer of format 4.70: its window in slot 19 beside the Rask current serializer,
// without the Seva requests its series lacks, and its 1100 writes the open project's 40-byte default
// screen library file, once however often it is asked.
TEST(SerializationLibraries, TheRaskVersionSerializerAnswersItsSeriesRequestsInSlot19)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    TempFolder project;
    RecordingWindow projectManager;
    projectManager.SetScript(
        [&project](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            auto* text = reinterpret_cast<CString*>(lParam);
            if (message == WM_PM_GET_PROJECT_FOLDER)
                *text = project.Path().c_str();
            else if (message == WM_PM_GET_PROJECT_NAME)
                *text = "Line4";
            return 1;
        });
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projectManager.Handle());
    HINSTANCE current = AfxLoadLibrary(InstalledFile("Rask\\RaskSerialization.dll").c_str());
    HINSTANCE version470 = AfxLoadLibrary(InstalledFile("Rask\\RaskSerialization_470.dll").c_str());
    ASSERT_NE(current, nullptr);
    ASSERT_NE(version470, nullptr);
    ASSERT_NE(GetSlotWindow(SLOT_SERIALIZER), nullptr);
    EXPECT_NE(GetSlotWindow(SLOT_SERIALIZER), GetSlotWindow(SLOT_CURRENT_SERIALIZER));
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_NATIVE_TAGS_RESERVED, 0, 0), 0) << "a Seva request";
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN_LIBRARY, 0, 0), 1) << pass;
    const std::string written = TempFolder::Read(project.File("Line4.U2F"));
    ASSERT_EQ(written.size(), 40u);
    EXPECT_EQ(written.substr(0, 12), ExpectedBytes().U32(36).U32(40).U32(40).Bytes());
    AfxFreeLibrary(version470);
    EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), nullptr);
    AfxFreeLibrary(current);
}
