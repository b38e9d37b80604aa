// The part library read from "PartLib\PartLib.ini" under a program folder: the lines that make
// entries, the type codes the hub gives the kind names, the part files found in each kind's folder,
// and the library lent to a visitor through the core's pass-through.
#include <gtest/gtest.h>

#include <string>

#include "Contracts/Core/PartLibraryVisitor.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "CoreResources.h"
#include "Frame/CSevaMainFrame.h"
#include "Frame/PartLibraryLoader.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Records/Editor/PartLibrary.h"
#include "TextSplitter.h"
#include "WorkspaceFixture.h"

namespace
{
// Loads part libraries from a program folder built in the test's own directory, and from the
// installed one, and compares the entries with the index lines and the files on disk. The loader
// gets its help through messages: the hub splits the index lines and turns kind names into type
// codes, the project database names the library's folder and the extension of part files. SetUp
// must have registered both before a load, while each test writes its own index and part files.
// The last test has the main frame load a library and lend it to a visitor.
class PartLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_host.SetHubExtra(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_HUB_SPLIT_TEXT)
                {
                    // The target array travels as an integer in m_Value and is cast back to its
                    // address. The splitting is done by the real TextSplitter, so the results for
                    // blanks and extra fields are its own.
                    auto* request = reinterpret_cast<TextSplitRequest*>(lParam);
                    TextSplitter::Split(request->m_Text, request->m_Delimiters, request->m_TrimFlag == 1, FALSE,
                                        *reinterpret_cast<CStringArray*>(static_cast<uintptr_t>(request->m_Value)));
                    return 1;
                }
                if (message != WM_HUB_CHECK_RESERVED_NAME)
                    return 0;
                // Works on an upper-case copy, so the case in the index does not matter:
                // "BitButton" is compared as "BITBUTTON" and gets 501. An unknown name is still
                // answered with 1, and HUB_NOT_RESERVED goes into lParam.
                CString name = TextAt(wParam);
                name.MakeUpper();
                *reinterpret_cast<int32_t*>(lParam) = name == "BITBUTTON"      ? 501
                                                      : name == "LAMP"         ? 507
                                                      : name == "PRINTCOMMAND" ? 530
                                                                               : HUB_NOT_RESERVED;
                return 1;
            });
        m_database.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // The extension comes without a dot and the folder with its closing backslash.
                if (message == WM_PDB_GET_LIBRARY_EXTENSION)
                    TextAt(lParam) = "SVL";
                else if (message == WM_PDB_GET_PART_LIBRARY_FOLDER)
                    TextAt(lParam) = "PartLib\\";
                else
                    return 0;
                return 1;
            });
        m_host.Register(SLOT_PROJECT_DB, m_database);
        m_program = m_host.Folder() + "Program\\";
        CreateDirectoryA(m_program.c_str(), nullptr);
        CreateDirectoryA((m_program + "PartLib").c_str(), nullptr);
    }

    void WriteIndex(const std::string& text) { WriteTextFile(m_program + "PartLib\\PartLib.ini", text); }
    // Creating a folder that is already there just fails, so several files can be added to one
    // kind.
    void AddPartFile(const std::string& kind, const std::string& name)
    {
        CreateDirectoryA((m_program + "PartLib\\" + kind).c_str(), nullptr);
        WriteTextFile(m_program + "PartLib\\" + kind + "\\" + name, "part");
    }

    WorkspaceHost m_host;
    RecordingWindow m_database;
    std::string m_program;
};

TEST_F(PartLibraryTest, EachLineOfTwoFieldsIsAnEntryWithItsKindsPartFiles)
{
    // Mixes both kinds of line end. Three of the six lines have exactly two fields: BitButton, the
    // Lamp line with blanks, and Gauge.
    WriteIndex("BitButton : Bit buttons\r\n"
               "\r\n"
               "a comment without a colon\r\n"
               "Lamp:Lamps:spare\r\n"
               "  Lamp  :  Lamps  \n"
               "Gauge : Gauges\n");
    AddPartFile("BitButton", "Start.SVL");
    AddPartFile("BitButton", "stop.svl");
    AddPartFile("BitButton", "notes.txt");
    // A folder, and the extension stands in the middle of its name, yet it is the third item
    // counted for BitButton.
    CreateDirectoryA((m_program + "PartLib\\BitButton\\Old.SVL.d").c_str(), nullptr);
    AddPartFile("Lamp", "Green.SVL");

    PartLibrary library;
    ASSERT_TRUE(PartLibraryLoader::Load(library, m_program.c_str()));
    EXPECT_STREQ(library.folder, (m_program + "PartLib\\").c_str());
    ASSERT_EQ(library.GetCount(), 3) << "the empty line, the comment and the three-field line are skipped";

    const PartLibraryEntry* buttons = library.GetEntry(0);
    EXPECT_STREQ(buttons->kindName, "BitButton");
    EXPECT_STREQ(buttons->caption, "Bit buttons");
    EXPECT_EQ(buttons->typeCode, 501);
    ASSERT_EQ(buttons->files.GetSize(), 3) << "the part files, whatever their case, and the folder named so";
    const PartLibraryEntry* lamps = library.GetEntry(1);
    EXPECT_STREQ(lamps->kindName, "Lamp") << "blanks around the colon go";
    EXPECT_STREQ(lamps->caption, "Lamps");
    EXPECT_EQ(lamps->typeCode, 507);
    EXPECT_EQ(lamps->files.GetSize(), 1);
    const PartLibraryEntry* gauges = library.GetEntry(2);
    EXPECT_EQ(gauges->typeCode, HUB_NOT_RESERVED) << "a kind that names no part kind";
    EXPECT_EQ(gauges->files.GetSize(), 0) << "its folder is missing: the entry comes without files";

    // Loading does not clear the library, so 3 + 3 entries remain; a caller who wants only the
    // current index must start with an empty one.
    ASSERT_TRUE(PartLibraryLoader::Load(library, m_program.c_str()));
    EXPECT_EQ(library.GetCount(), 6) << "a second load appends";
}

TEST_F(PartLibraryTest, AMissingIndexLeavesTheLibraryAsItWas)
{
    PartLibrary library;
    library.Append(std::make_unique<PartLibraryEntry>());
    // SetUp makes the PartLib folder but no index in it; the load reports failure and the entry
    // added before it stays.
    EXPECT_FALSE(PartLibraryLoader::Load(library, m_program.c_str()));
    EXPECT_EQ(library.GetCount(), 1);
}

TEST_F(PartLibraryTest, AssigningCopiesTheEntriesDeeply)
{
    PartLibrary source;
    source.folder = "C:\\Lib\\";
    auto entry = std::make_unique<PartLibraryEntry>();
    entry->kindName = "Lamp";
    entry->files.Add("Green.SVL");
    source.Append(std::move(entry));
    PartLibrary target;
    // The two entries put in beforehand must go, so assigning replaces the list where loading adds
    // to it.
    target.Append(std::make_unique<PartLibraryEntry>());
    target.Append(std::make_unique<PartLibraryEntry>());
    target = source;
    ASSERT_EQ(target.GetCount(), 1);
    EXPECT_STREQ(target.folder, "C:\\Lib\\");
    EXPECT_NE(target.GetEntry(0), source.GetEntry(0));
    // Changing the source afterwards shows whether the file list was shared: the target would then
    // count 2 files.
    source.entries[0]->files.Add("Red.SVL");
    EXPECT_EQ(target.GetEntry(0)->files.GetSize(), 1);
}

TEST_F(PartLibraryTest, TheInstalledLibraryListsItsKindsAndTheirPartFiles)
{
    PartLibrary library;
    // The entries come from the installed index, but the type codes still come from this fixture's
    // hub.
    ASSERT_TRUE(PartLibraryLoader::Load(library, InstallationFolder().c_str()));
    ASSERT_EQ(library.GetCount(), 4);
    EXPECT_STREQ(library.GetEntry(0)->kindName, "BitButton");
    EXPECT_EQ(library.GetEntry(0)->typeCode, 501);
    EXPECT_EQ(library.GetEntry(0)->files.GetSize(), 2);
    EXPECT_STREQ(library.GetEntry(1)->caption, "Lamps");
    EXPECT_EQ(library.GetEntry(2)->files.GetSize(), 1);
    // the library dialog copies library screens into the folder of kind 530, empty as installed
    EXPECT_EQ(library.GetEntry(3)->typeCode, 530);
    EXPECT_EQ(library.GetEntry(3)->files.GetSize(), 0);
}

// Records what the library held during the visit.
class CountingVisitor : public PartLibraryVisitor
{
public:
    void Visit(PartLibrary* library) override
    {
        ++m_visits;
        // -1 cannot be a real count, so a visit without a library differs from one with an empty
        // library.
        m_count = library != nullptr ? library->GetCount() : -1;
    }
    int m_visits = 0;
    int m_count = -1;
};

TEST_F(PartLibraryTest, TheFrameReadsTheInstalledLibraryAndLendsItThroughThePassThrough)
{
    auto* frame = new CSevaMainFrame;
    ASSERT_TRUE(frame->LoadFrame(IDR_SEVA_FRAME));
    frame->LoadPartLibrary();
    const PartLibrary& library = frame->GetPartLibrary();
    // The program folder already ends in a backslash, so the name is simply appended.
    std::string expected = std::string(static_cast<LPCSTR>(PartLibraryLoader::ProgramFolder())) + "PartLib\\";
    EXPECT_STREQ(library.folder, expected.c_str()) << "beside the test program";
    CountingVisitor visitor;
    // The visitor's address is passed as a plain number. The visit is over when the call returns,
    // which matters because the visitor lives on this test's stack.
    frame->PassThrough(reinterpret_cast<LPARAM>(&visitor));
    EXPECT_EQ(visitor.m_visits, 1);
    EXPECT_EQ(visitor.m_count, library.GetCount());
    // Zero means no visitor: the call does nothing and the count stays at 1.
    frame->PassThrough(0);
    EXPECT_EQ(visitor.m_visits, 1);
    frame->DestroyWindow();
}
} // namespace
