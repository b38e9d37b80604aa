// The packer as the system uses it: the built library loaded from the installation folder, its
// window in SLOT_ARCHIVE, the requests sent with SendToSlot, the slot empty again once it is freed.
#include <gtest/gtest.h>
#include <windows.h>

#include "Contracts/Archive/ArchiveMessages.h"
#include "Contracts/Archive/FileListRecord.h"
#include "Contracts/Archive/FileListRecord.h"
#include "FolderSnapshot.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "StoredArchive.h"
#include "TempFolder.h"

namespace
{
std::string PluginPath()
{
    return InstalledFile("PLUGINS\\Baskel.dll");
}

// Passes the record by address, so it must stay alive until the answer is back; the callers keep
// it on their stack for that time.
LRESULT Send(UINT message, FileListRecord& record)
{
    return SendToSlot(SLOT_ARCHIVE, message, 0, reinterpret_cast<LPARAM>(&record));
}

// Fills a record in place: its copy constructor leaves the target folder behind.
void Fill(FileListRecord& record, const std::vector<std::string>& files, const std::string& target = "")
{
    // Adds to the list without clearing it, so a record is meant to be filled once. Requests that
    // carry their destination in the list leave the target at its empty default.
    for (const std::string& file : files)
        record.m_Files.Add(file.c_str());
    record.m_Target = target.c_str();
}
} // namespace

// Loads the library anew for each test, so every request starts with a freshly created window. The
// library is freed in TearDown, before the members are destroyed, which means m_process outlives
// it.
class ArchiveWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here skips the test body, but TearDown still runs; hence its check for a
        // null library.
        ASSERT_TRUE(m_process.IsReady());
        m_library = AfxLoadLibrary(PluginPath().c_str());
        ASSERT_NE(nullptr, m_library) << PluginPath();
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    SlotTableProcess m_process;
    HINSTANCE m_library = nullptr;
    TempFolder m_project;
    TempFolder m_target;
};

TEST_F(ArchiveWndTest, TheWindowHoldsSlot6WhileTheLibraryIsLoaded)
{
    HWND window = GetSlotWindow(SLOT_ARCHIVE);
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(IsWindow(window));

    // Freed inside the test to watch the window disappear. The handle is then set to null, or
    // TearDown would free the library a second time.
    ASSERT_TRUE(AfxFreeLibrary(m_library));
    m_library = nullptr;
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_ARCHIVE));
    // Checked on the handle saved earlier: an empty slot alone would not show that the window
    // itself was destroyed.
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(0, SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_EXTRACT, 0, 0)) << "an empty slot answers 0";
}

TEST_F(ArchiveWndTest, PacksAProjectFolderAndUnpacksItAsTheProjectManagerAsks)
{
    FileListRecord pack;
    Fill(pack,
         {WriteNestedFile(m_project.Path(), "Project.dat", "PN=demo"),
          WriteNestedFile(m_project.Path(), "LIB\\screen0001.dat", "screen")},
         m_project.File("demo.pj"));
    pack.m_BaseFolder = m_project.Path().c_str();
    pack.m_ModelCode = 52;
    ASSERT_NE(0, Send(WM_ARCHIVE_PACK, pack));

    FileListRecord unpack;
    // The target "work\" does not exist yet and ends in a backslash; extraction has to create it
    // as well as LIB below it.
    Fill(unpack, {m_project.File("demo.pj")}, m_target.File("work\\"));
    ASSERT_NE(0, Send(WM_ARCHIVE_EXTRACT, unpack));
    FolderSnapshot expected;
    // Snapshots list folders apart from files, so a stray or missing folder fails the comparison
    // even when the files are right.
    expected.folders = {"work", "work\\LIB"};
    expected.files = {{"work\\Project.dat", "PN=demo"}, {"work\\LIB\\screen0001.dat", "screen"}};
    EXPECT_EQ(expected, FolderSnapshot::Of(m_target.Path()));
}

TEST_F(ArchiveWndTest, PacksTagFilesIntoTheLastListedArchiveAndUnpacksThemIntoTheSecondEntry)
{
    // As the serializer lists them: host files (station 7 has none), the internal file, the archive.
    FileListRecord pack;
    // WM_ARCHIVE_PACK_LIST gets no target: the last entry names the archive to write and those
    // before it are the files. The missing demo.Host7.tag must not turn the answer into 0.
    Fill(pack,
         {WriteNestedFile(m_project.Path(), "demo.Host0.tag", "host 0"), m_project.File("demo.Host7.tag"),
          WriteNestedFile(m_project.Path(), "demo.Qen.tag", "internal"), m_project.Path() + "\\demo.tgz"});
    ASSERT_NE(0, Send(WM_ARCHIVE_PACK_LIST, pack));

    FileListRecord unpack;
    // Here the list holds exactly the archive and then the destination folder, and the target is
    // again left empty.
    Fill(unpack, {m_project.File("demo.tgz"), m_target.Path()});
    ASSERT_NE(0, Send(WM_ARCHIVE_UNPACK_TO_FOLDER, unpack));
    FolderSnapshot expected;
    // Two files and no folders: the skipped station leaves no empty file behind, and the names
    // carry no part of the project path.
    expected.files = {{"demo.Host0.tag", "host 0"}, {"demo.Qen.tag", "internal"}};
    EXPECT_EQ(expected, FolderSnapshot::Of(m_target.Path()));
}

TEST_F(ArchiveWndTest, ReadsTheTransferArchiveRequestThroughTheSameLayout)
{
    // Sets the fields one by one and sends the record without the helpers. The archive has the
    // extension .pkg, so packing and extracting must not depend on the name's ending.
    FileListRecord request;
    request.m_Files.Add(WriteNestedFile(m_project.Path(), "USRDAT\\PROJECT\\PROJECT.O2F", "o2f").c_str());
    request.m_Target = m_target.File("transfer.pkg").c_str();
    request.m_BaseFolder = m_project.Path().c_str();
    request.m_ModelCode = 52;
    ASSERT_NE(0, SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_PACK, 0, reinterpret_cast<LPARAM>(&request)));

    FileListRecord unpack;
    Fill(unpack, {m_target.File("transfer.pkg")}, m_target.File("out"));
    ASSERT_NE(0, Send(WM_ARCHIVE_EXTRACT, unpack));
    // Reading at the full nested path checks the content and the two folder levels together, since
    // the file would not be found if either were lost.
    EXPECT_EQ("o2f", TempFolder::Read(m_target.File("out\\USRDAT\\PROJECT\\PROJECT.O2F")));
}

TEST_F(ArchiveWndTest, RequestsThatCannotBeCarriedOutAnswerZeroAndWriteNothing)
{
    std::string good = WriteNestedFile(m_project.Path(), "a.txt", "a");
    // With one entry named a.txt, local header and name take 35 bytes and the directory record
    // another 51, so the end record cannot start before byte 86. Cutting at 40 bytes removes it.
    std::string damaged = m_project.Write("damaged.pj", StoredArchive({{"a.txt", "a"}}).substr(0, 40));
    // The harmless ok.txt comes first on purpose. Extraction that judged names one at a time would
    // already have written it before meeting the second entry, and the snapshot would show it.
    std::string slip = m_project.Write("slip.pj", StoredArchive({{"ok.txt", "ok"}, {"../../evil.txt", "x"}}));
    // Each row leaves out or spoils one thing its message needs. "unpack without a folder", for
    // example, lists an archive path but no second entry, and "extract without a target" has a
    // list but an empty target.
    struct Case
    {
        const char* what;
        UINT message;
        std::vector<std::string> files;
        std::string target;
    } const cases[] = {
        {"pack list without entries", WM_ARCHIVE_PACK_LIST, {}, ""},
        {"pack without a target", WM_ARCHIVE_PACK, {good}, ""},
        {"pack of a missing file", WM_ARCHIVE_PACK, {m_project.File("gone.txt")}, m_target.File("x.pj")},
        {"unpack without a folder", WM_ARCHIVE_UNPACK_TO_FOLDER, {good}, ""},
        {"extract without a list", WM_ARCHIVE_EXTRACT, {}, m_target.Path()},
        {"extract without a target", WM_ARCHIVE_EXTRACT, {good}, ""},
        {"extract of a missing archive", WM_ARCHIVE_EXTRACT, {m_project.File("none.pj")}, m_target.Path()},
        {"extract of a truncated archive", WM_ARCHIVE_EXTRACT, {damaged}, m_target.Path()},
        {"extract of a text file", WM_ARCHIVE_EXTRACT, {good}, m_target.Path()},
        {"unpack of an archive leaving the folder", WM_ARCHIVE_UNPACK_TO_FOLDER, {slip, m_target.Path()}, ""},
    };
    // EXPECT is used instead of ASSERT so that one failing row does not hide the rest, and the
    // row's text is added to the message to tell them apart.
    for (const Case& c : cases)
    {
        // A new record per row, because Fill appends and would otherwise carry files over from the
        // row before.
        FileListRecord record;
        Fill(record, c.files, c.target);
        EXPECT_EQ(0, Send(c.message, record)) << c.what;
        // Looks at the target after each request, so the first row reported is the one that wrote
        // something.
        EXPECT_EQ(FolderSnapshot(), FolderSnapshot::Of(m_target.Path())) << c.what;
    }
    // A null record must be answered like any other bad request, without being read.
    EXPECT_EQ(0, SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_EXTRACT, 0, 0)) << "no record";
}
