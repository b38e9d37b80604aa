// A screen of an older project stored by the workspace's screen step as the screen list sends it (the
// load and the store with the version serializer's letter, then the release), through the installed
// screen-object library, the installed format-4.70 library as the version serializer and the installed
// current serializer. While the workspace has the project manager convert the project, the store writes
// the file where it stands, with the bytes the ordinary save writes, and a refused store writes nothing.
// Outside a conversion the same letter keeps the ordinary save, which replaces the file whole or not at
// all.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CSevaWorkspace.h"
#include "ComponentLibraries.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "InstalledBaseScreen.h"
#include "MessageBoxAnswerer.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "TempFolder.h"
#include "WorkspaceHost.h"

namespace SevaConversionStoreTests
{
const SeriesLibrary kLibraries[] = {
    {"Seva\\SevaScreenEntities.dll", SLOT_SCREEN_ENTITIES},
    {"Seva\\SevaSerialization_470.dll", SLOT_SERIALIZER},
    {"Seva\\SevaSerialization.dll", SLOT_CURRENT_SERIALIZER},
};
const int32_t kOrder[] = {2, 1, 0};
constexpr WPARAM kVersionLetter = 'V';
using InstalledBaseScreen::CreateBitButton;
using InstalledBaseScreen::kScreenKey;
using InstalledBaseScreen::PrepareScreen;

SeriesTable ScreenLibraries()
{
    SeriesTable series = {};
    series.name = "Seva";
    series.folder = "Seva\\";
    series.libraries = kLibraries;
    series.libraryCount = 3;
    series.freeOrder = kOrder;
    return series;
}

// The file system's number of the file: a file replaced by another has a new one.
uint64_t FileNumber(const std::string& path)
{
    HANDLE file = ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    BY_HANDLE_FILE_INFORMATION information = {};
    const BOOL known = ::GetFileInformationByHandle(file, &information);
    ::CloseHandle(file);
    return known ? (static_cast<uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow : 0;
}

class SevaConversionStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        // The libraries ask the process's hub what the workspace's stand-in does not answer.
        m_host.SetHubExtra([this](UINT message, WPARAM wParam, LPARAM lParam)
                           { return ::SendMessageA(m_host.Process().HubWindow(), message, wParam, lParam); });
        m_host.Register(SLOT_PROJECT_MANAGER, m_projects);
        m_host.Register(SLOT_PICTURE_MANAGER, m_pictures);
        m_libraries = std::make_unique<ComponentLibraries>(ScreenLibraries(), InstallationFolder().c_str());
        ASSERT_TRUE(m_libraries->Load());
        ASSERT_EQ(m_workspace.CreatePreviewDocument(), 1);
        WriteOlderScreen();
    }
    void TearDown() override
    {
        m_workspace.DeletePreviewDocument();
        m_libraries.reset();
        m_host.Unregister(m_projects);
        m_host.Unregister(m_pictures);
    }

    // Base screen 3 with one bit button, stored by the version serializer.
    void WriteOlderScreen()
    {
        const uint32_t reference = CreateBitButton();
        ASSERT_NE(reference, 0u);
        ScreenFileRequest older;
        PrepareScreen(older, m_older.File("B0003.scr"));
        older.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 1, -1);
        ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&older)), 1);
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(&older));
        m_olderBytes = TempFolder::Read(m_older.File("B0003.scr"));
        ASSERT_FALSE(m_olderBytes.empty());
    }

    LRESULT Ask(UINT message, WPARAM wParam, void* lParam)
    {
        LRESULT result = 0;
        EXPECT_TRUE(m_workspace.HandleComponentMessage(message, wParam, reinterpret_cast<LPARAM>(lParam), &result));
        return result;
    }

    // The loaded button gets the name given before it is stored, so the stored file differs from the
    // older one.
    void RenameLoadedButton(const CString& name)
    {
        ScreenObjectRecord cached;
        cached.m_OwnerKey = kScreenKey;
        ASSERT_EQ(Ask(WM_CORE_GET_SCREEN_OBJECTS, 0, &cached), 1);
        const uint32_t reference = cached.m_Objects.GetObjectReference(0);
        cached.m_Objects.RemoveAll();
        BitButtonRecord button;
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&button)), 1);
        button.m_KindName = name;
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, reference, reinterpret_cast<LPARAM>(&button)), 1);
    }

    // One screen as the screen list converts it: loaded and stored with the letter, then released.
    LRESULT StoreScreen(const std::string& path, WPARAM storeLetter)
    {
        ScreenFileRequest working;
        PrepareScreen(working, path);
        bool stored = Ask(WM_CORE_LOAD_SCREEN_OBJECTS, kVersionLetter, &working) == 1;
        if (stored)
        {
            RenameLoadedButton(m_storedName);
            stored = Ask(WM_CORE_PREVIEW_SCREEN_REQUEST, storeLetter, &working) == 1;
        }
        Ask(WM_CORE_RELEASE_SCREEN_OBJECTS, 0, &working);
        return stored ? 1 : 0;
    }

    // The project manager's conversion of the opened project stores the one screen of the path.
    LRESULT ConvertProject(const std::string& path, WPARAM storeLetter)
    {
        m_converted = [this, path, storeLetter] { return StoreScreen(path, storeLetter); };
        ProjectOpenRecord record;
        return m_workspace.ConvertProjectFormat(record);
    }

    LRESULT AnswerProjects(UINT message)
    {
        return message == WM_PM_CONVERT_PROJECT_FORMAT && m_converted ? m_converted() : 0;
    }

    WorkspaceHost m_host;
    RecordingWindow m_projects{[this](UINT message, WPARAM, LPARAM) { return AnswerProjects(message); }};
    RecordingWindow m_pictures{[](UINT, WPARAM, LPARAM) -> LRESULT { return 1; }};
    std::unique_ptr<ComponentLibraries> m_libraries;
    CSevaWorkspace m_workspace;
    MessageBoxAnswerer m_boxes;
    TempFolder m_older;
    TempFolder m_saved;
    TempFolder m_working;
    std::string m_olderBytes;
    CString m_storedName = "Converted";
    std::function<LRESULT()> m_converted;
};

// The file the ordinary save writes outside a conversion is the reference: the conversion's store
// writes the same bytes; only the version serializer's letter inside a conversion keeps the file in
// its place, and no file is left beside it either way.
TEST_F(SevaConversionStore, TheConversionsStoreWritesTheOrdinarySavesBytesWhereTheFileStands)
{
    const std::string saved = m_saved.Write("B0003.scr", m_olderBytes);
    ASSERT_EQ(StoreScreen(saved, kVersionLetter), 1);
    const std::string savedBytes = TempFolder::Read(saved);
    ASSERT_NE(savedBytes, m_olderBytes) << "the renamed button is stored";

    struct Case
    {
        const char* name;
        bool converting;
        WPARAM letter;
        bool inPlace;
    };
    const Case cases[] = {
        {"the conversion's store", true, kVersionLetter, true},
        {"another letter inside the conversion", true, 0, false},
        {"the letter outside a conversion", false, kVersionLetter, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = m_working.Write("B0003.scr", m_olderBytes);
        const uint64_t before = FileNumber(path);
        ASSERT_NE(before, 0u);
        ASSERT_EQ(c.converting ? ConvertProject(path, c.letter) : StoreScreen(path, c.letter), 1);
        EXPECT_EQ(TempFolder::Read(path), savedBytes);
        EXPECT_EQ(FileNumber(path) == before, c.inPlace);
        EXPECT_EQ(TempFolder::FilesIn(m_working.Path()), std::vector<std::string>{"B0003.scr"});
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A name too long for the file makes the current serializer refuse the store before it writes: the
// conversion's store answers 0 as the ordinary save does, and neither writes a byte.
TEST_F(SevaConversionStore, ARefusedConversionStoreAnswersZeroAndWritesNothing)
{
    m_storedName = CString('x', 300);
    const std::string saved = m_saved.Write("B0003.scr", m_olderBytes);
    EXPECT_EQ(StoreScreen(saved, kVersionLetter), 0);
    const std::string working = m_working.Write("B0003.scr", m_olderBytes);
    EXPECT_EQ(ConvertProject(working, kVersionLetter), 0);
    for (const std::string& path : {saved, working})
    {
        EXPECT_EQ(TempFolder::Read(path), m_olderBytes) << path;
        EXPECT_EQ(TempFolder::FilesIn(path.substr(0, path.rfind('\\') + 1)), std::vector<std::string>{"B0003.scr"});
    }
    EXPECT_EQ(m_boxes.Count(), 2u) << "each refusal named the part once";
}
} // namespace SevaConversionStoreTests
