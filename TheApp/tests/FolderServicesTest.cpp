// The hub's folder and file services, sent as requests with paths in a test's own folders. The
// hub's program folder is the folder of the test's slot table.
#include "ComponentSlotTable.h"
#include "FolderServices.h"
#include "Contracts/Hub/WorkingFolderMarks.h"
#include "HubTestFixture.h"
#include "MessageBoxAnswerer.h"
#include "TempFolder.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace FolderServicesTests
{
// Works with two folders: the tests name paths below m_files, while the hub derives its own
// folders from ProgramFolder(). Requests go through the fixture's Send, and most outcomes are read
// back from the disk with plain Windows calls, so a wrong answer and a wrong effect show up
// separately.
class FolderServicesTest : public HubTest
{
protected:
    // The tests append relative names directly, as in Root() + "a.dat", so they count on this path
    // ending with a backslash.
    std::string Root() const { return m_files.Path(); }

    // Writes a file, making the folders on its path.
    void Write(const std::string& relativePath, const std::string& bytes)
    {
        // The text before the last backslash is the folder: "sub\\b.dat" gives the root plus
        // "sub", and "a.dat" gives the root itself. CreateFileA makes no folders, so they have to
        // be there first.
        std::string path = Root() + relativePath;
        FolderServices::CreateFolderPath(path.substr(0, path.rfind('\\')).c_str());
        // CREATE_ALWAYS empties a file that is already there, so writing the same path again
        // replaces its bytes. The copy test needs this for its second round.
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        // A failed assertion leaves this helper alone, not the test that called it. The test then
        // goes on and fails at its own checks.
        ASSERT_NE(INVALID_HANDLE_VALUE, file) << path;
        DWORD written = 0;
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        // The file was opened without any sharing, so the hub could neither read nor delete it
        // before this handle is closed.
        CloseHandle(file);
    }
    bool Exists(const std::string& relativePath) const
    {
        // True for files and folders alike; a test that has to tell them apart asks
        // FolderServices::IsFolder.
        return GetFileAttributesA((Root() + relativePath).c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    LRESULT SendPath(UINT message, const std::string& path)
    {
        // The message carries the address of this local text, which therefore has to live until
        // the hub has answered.
        CString text(path.c_str());
        return Send(message, 0, reinterpret_cast<LPARAM>(&text));
    }
    std::string FolderOf(UINT message, LRESULT* answer = nullptr)
    {
        // The starting text shows whether the hub wrote to the CString: a request that leaves it
        // alone returns "unchanged", which differs from an empty folder text.
        CString folder("unchanged");
        LRESULT result = Send(message, 0, reinterpret_cast<LPARAM>(&folder));
        if (answer != nullptr)
            *answer = result;
        return std::string(folder);
    }

    // The test framework builds a new fixture object for each test, so names such as "tree" or
    // "source" can recur between tests.
    TempFolder m_files;
};

TEST_F(FolderServicesTest, ProgramSubFoldersEndWithABackslash)
{
    // The expected paths are built from the test's program folder. The test itself makes neither
    // folder, and the requests are judged by the text they return.
    EXPECT_EQ(ProgramFolder() + "CONFIGURATIONDATA\\", FolderOf(WM_HUB_GET_CONFIG_FOLDER));
    EXPECT_EQ(ProgramFolder() + "Lib\\", FolderOf(WM_HUB_GET_LIBRARY_FOLDER));
}

// Without a program folder the user is told (message text 1); the folder requests that only name a
// folder still answer 1 and leave the text, those that must make one answer 0.
TEST_F(FolderServicesTest, AnUnknownProgramFolderIsReportedOnce)
{
    FakeStrings strings(m_process.Table());
    strings.m_messageTexts[TXT_MSG_PROGRAM_PATH_UNREADABLE] = "The program folder could not be determined.";
    // An empty program folder needs a slot table of its own, and with it a second host and hub,
    // since the fixture's hub already knows its folder.
    ComponentSlotTable noFolder("");
    FakeHubHost host(noFolder);
    CHubWnd hub(&host);
    hub.Initialize();
    // The requests below go straight to this window, so nothing after this point makes sense
    // without it.
    ASSERT_NE(nullptr, hub.GetSafeHwnd());
    // Has to exist before the first request: a message box left open would keep SendMessage from
    // returning.
    MessageBoxAnswerer answerer;

    const struct
    {
        UINT message;
        LRESULT answer;
    } cases[] = {{WM_HUB_GET_CONFIG_FOLDER, 1},
                 {WM_HUB_GET_LIBRARY_FOLDER, 1},
                 {WM_HUB_GET_TEMP_FOLDER, 0},
                 {WM_HUB_GET_COMPARE_FOLDER, 0}};
    for (const auto& c : cases)
    {
        CString folder("unchanged");
        // Counting anew for each request proves one box per request: if two boxes were counted
        // before the third case, exactly three are expected after it.
        size_t boxes = answerer.Count();
        EXPECT_EQ(c.answer, hub.SendMessage(c.message, 0, reinterpret_cast<LPARAM>(&folder))) << c.message;
        EXPECT_STREQ("unchanged", folder) << c.message;
        ASSERT_EQ(boxes + 1, answerer.Count()) << c.message;
        EXPECT_EQ("The program folder could not be determined.", answerer.Last().text);
    }
    // The window goes while the host and its slot table still exist, and while the object is still
    // a complete CHubWnd. Left to the base class destructor, it would be destroyed after the
    // derived part is gone.
    hub.DestroyWindow();
}

TEST_F(FolderServicesTest, TheTempFolderAndItsCompareFolderAreMadeOnFirstUse)
{
    LRESULT answer = 0;
    // This has to come before the temp folder request, which makes both Temp and Temp\Compare;
    // asked later, the compare folder could no longer be refused.
    EXPECT_EQ("unchanged", FolderOf(WM_HUB_GET_COMPARE_FOLDER, &answer))
        << "the temp folder is not there yet";
    EXPECT_EQ(0, answer);

    EXPECT_EQ(ProgramFolder() + "Temp\\", FolderOf(WM_HUB_GET_TEMP_FOLDER, &answer));
    EXPECT_EQ(1, answer);
    EXPECT_TRUE(FolderServices::IsFolder((ProgramFolder() + "Temp\\Compare").c_str()));

    // With Compare taken away, the hub meets a Temp folder that exists but is incomplete. Both
    // requests still have to answer 1, and Compare has to be back at the end.
    RemoveDirectoryA((ProgramFolder() + "Temp\\Compare").c_str());
    EXPECT_EQ(ProgramFolder() + "Temp\\", FolderOf(WM_HUB_GET_TEMP_FOLDER, &answer)) << "an existing folder";
    EXPECT_EQ(1, answer);
    EXPECT_EQ(ProgramFolder() + "Temp\\Compare\\", FolderOf(WM_HUB_GET_COMPARE_FOLDER, &answer));
    EXPECT_EQ(1, answer);
    EXPECT_TRUE(FolderServices::IsFolder((ProgramFolder() + "Temp\\Compare").c_str()));
}

TEST_F(FolderServicesTest, FilesAndFoldersAreFoundBySizeAndKind)
{
    // The two sizes differ on purpose: "*.dat" has to give the 5 bytes of a.dat, and a search that
    // went down into "sub" would bring in the single byte of b.dat.
    Write("a.dat", "12345");
    Write("sub\\b.dat", "1");
    // A folder counts as found, with answer 1 and size 0. A missing path gets answer 0 and leaves
    // the size at the 99 the loop starts with.
    const struct
    {
        std::string path;
        LRESULT exists;
        int32_t isFolder;
        LRESULT sizeAnswer;
        uint32_t size;
    } cases[] = {
        {Root() + "a.dat", 1, 0, 1, 5},
        {Root() + "*.dat", 1, 0, 1, 5},
        {Root() + "sub", 1, 1, 1, 0},
        {Root() + "missing.dat", 0, 0, 0, 99},
    };
    for (const auto& c : cases)
    {
        CString path(c.path.c_str());
        EXPECT_EQ(c.exists, Send(WM_HUB_PATH_EXISTS, reinterpret_cast<WPARAM>(&path), 0)) << c.path;
        // Neither 0 nor 1, so the check below proves that the hub wrote the flag. It does so for
        // the missing path as well, where the request answers 1 and the flag becomes 0.
        int32_t isFolder = -1;
        EXPECT_EQ(1, Send(WM_HUB_IS_FOLDER, &path, &isFolder));
        EXPECT_EQ(c.isFolder, isFolder) << c.path;
        uint32_t size = 99;
        EXPECT_EQ(c.sizeAnswer, Send(WM_HUB_GET_FILE_SIZE, &path, &size)) << c.path;
        EXPECT_EQ(c.size, size) << c.path;
    }
    // The casts give the two nulls the pointer types of the calls above. Null pointers are
    // answered with 0.
    EXPECT_EQ(0, Send(WM_HUB_IS_FOLDER, static_cast<CString*>(nullptr), static_cast<int32_t*>(nullptr)));
}

TEST_F(FolderServicesTest, FolderSizeSumsTheTree)
{
    FakeStrings strings(m_process.Table());
    strings.m_uiTexts[TXT_UI_PATH_SEPARATOR] = "\\";
    // The sizes 3, 5 and 7 make a skipped level recognizable: without "two" the sum would be 8,
    // and without any subfolder 3, instead of 15.
    Write("tree\\a.dat", "123");
    Write("tree\\one\\b.dat", "12345");
    Write("tree\\one\\two\\c.dat", "1234567");
    CString folder((Root() + "tree\\").c_str());
    uint32_t size = 0;
    EXPECT_EQ(1, Send(WM_HUB_GET_FOLDER_SIZE, &folder, &size));
    EXPECT_EQ(15u, size);
}

// The sum is counted in 64 bits; the answer is its low 32 bits. The large file is sparse.
TEST_F(FolderServicesTest, FolderSizeAbove4GiBAnswersItsLow32Bits)
{
    Write("big\\small.dat", "1234567");
    HANDLE file = CreateFileA((Root() + "big\\large.dat").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    LARGE_INTEGER length;
    // This is 4294967396 bytes. With the 7 bytes of small.dat the sum is 2^32 + 107, whose low 32
    // bits are 107. The shift needs a 64-bit operand, since an int cannot be shifted by 32.
    length.QuadPart = (1LL << 32) + 100;
    DWORD ignored = 0;
    // Marked sparse before it grows, so that the length takes up hardly any disk space. The result
    // is not checked: without sparse files the next step either finds room for the full length or
    // fails and skips the test.
    DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &ignored, nullptr);
    // SetEndOfFile cuts or extends at the current file position, so the position has to be moved
    // first; && keeps that order and stops after a failed move.
    bool sized = SetFilePointerEx(file, length, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    // Closed before the skip, so that no open handle stays behind in the test's folder on either
    // way out.
    CloseHandle(file);
    if (!sized)
        GTEST_SKIP() << "no room for a 4 GiB file here";

    CString folder((Root() + "big\\").c_str());
    uint32_t size = 0;
    EXPECT_EQ(1, Send(WM_HUB_GET_FOLDER_SIZE, &folder, &size));
    EXPECT_EQ(107u, size);
}

TEST_F(FolderServicesTest, DeletingAFolderTakesItsWholeTree)
{
    // Files on three levels: a folder can be removed only when it is empty, so the hub has to
    // clear "two" before "one" and "one" before "gone".
    Write("gone\\a.dat", "1");
    Write("gone\\one\\b.dat", "2");
    Write("gone\\one\\two\\c.dat", "3");
    EXPECT_EQ(1, SendPath(WM_HUB_DELETE_FOLDER, Root() + "gone"));
    EXPECT_FALSE(Exists("gone"));

    EXPECT_EQ(0, SendPath(WM_HUB_DELETE_FOLDER, Root() + "gone")) << "a folder that cannot be listed";
}

TEST_F(FolderServicesTest, EntriesMarkedOnlyHiddenStayWithTheirFolder)
{
    Write("kept\\visible.dat", "1");
    Write("kept\\hidden.dat", "2");
    // Setting the attributes replaces the whole set, so the archive mark of a new file goes too.
    // Hidden together with archive is a different case: the lock files marked so further down are
    // deleted.
    SetFileAttributesA((Root() + "kept\\hidden.dat").c_str(), FILE_ATTRIBUTE_HIDDEN);
    DWORD attributes = GetFileAttributesA((Root() + "kept\\hidden.dat").c_str());
    // Compared for equality, not for the one bit, because any further attribute would turn this
    // into another case.
    if (attributes != FILE_ATTRIBUTE_HIDDEN)
        GTEST_SKIP() << "the file system keeps no hidden mark alone (" << attributes << ")";
    // The visible file goes and the hidden one stays, so the folder cannot be removed and the
    // answer is 0. A failed deletion is therefore not undone.
    EXPECT_EQ(0, SendPath(WM_HUB_DELETE_FOLDER, Root() + "kept\\"));
    EXPECT_FALSE(Exists("kept\\visible.dat"));
    EXPECT_TRUE(Exists("kept\\hidden.dat"));
    SetFileAttributesA((Root() + "kept\\hidden.dat").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(FolderServicesTest, DeletingTreeFilesKeepsTheFolders)
{
    Write("tree\\a.dat", "1");
    Write("tree\\one\\b.dat", "2");
    EXPECT_EQ(1, SendPath(WM_HUB_DELETE_TREE_FILES, Root() + "tree"));
    EXPECT_FALSE(Exists("tree\\a.dat"));
    EXPECT_FALSE(Exists("tree\\one\\b.dat"));
    // Both files are gone, yet the subfolder that held one of them remains. This is the difference
    // from WM_HUB_DELETE_FOLDER.
    EXPECT_TRUE(FolderServices::IsFolder((Root() + "tree\\one").c_str()));
}

TEST_F(FolderServicesTest, EmptyAndRootPathsAreNeverDeleted)
{
    // Covers blanks, single separators of both kinds, drives with and without a separator, and a
    // network share with and without a closing backslash. Both deleting requests have to refuse
    // each of them.
    for (const char* path :
         {"", "  ", "\\", "/", "C:", "C:\\", "c:/", "Z:\\", "\\\\server\\share", "\\\\server\\share\\"})
    {
        EXPECT_EQ(0, SendPath(WM_HUB_DELETE_FOLDER, path)) << '"' << path << '"';
        EXPECT_EQ(0, SendPath(WM_HUB_DELETE_TREE_FILES, path)) << '"' << path << '"';
    }
    // One level below a root is an ordinary folder. This is asked of the check itself rather than
    // by a delete request, so nothing on a real drive can be touched.
    EXPECT_FALSE(FolderServices::IsEmptyOrRoot("C:\\Projects"));
    EXPECT_FALSE(FolderServices::IsEmptyOrRoot("\\\\server\\share\\Projects"));
}

// A link inside the tree is left alone, and what it points at survives.
TEST_F(FolderServicesTest, DeletingNeverFollowsALinkOutOfTheFolder)
{
    Write("outside\\precious.dat", "keep me");
    Write("tree\\a.dat", "1");
    std::string link = Root() + "tree\\link";
    // Making a link can fail for lack of a privilege or of support in the file system; the test
    // then has nothing to examine and is skipped.
    if (!CreateSymbolicLinkA(link.c_str(), (Root() + "outside").c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY))
        GTEST_SKIP() << "no directory links on this file system";
    DWORD attributes = GetFileAttributesA(link.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        GTEST_SKIP() << "no link was made, or it is not reported as a reparse point";

    EXPECT_EQ(1, SendPath(WM_HUB_DELETE_TREE_FILES, link)) << "named directly";
    EXPECT_TRUE(Exists("outside\\precious.dat"));
    // The answers are left unchecked here; what counts is the disk. The link keeps "tree" from
    // becoming empty, so it is still there for the request that names it directly.
    SendPath(WM_HUB_DELETE_TREE_FILES, Root() + "tree");
    SendPath(WM_HUB_DELETE_FOLDER, Root() + "tree");
    EXPECT_TRUE(Exists("outside\\precious.dat"));
    EXPECT_FALSE(Exists("tree\\a.dat"));

    EXPECT_EQ(1, SendPath(WM_HUB_DELETE_FOLDER, link)) << "named directly, only the link goes";
    EXPECT_FALSE(Exists("tree\\link"));
    EXPECT_TRUE(Exists("outside\\precious.dat"));
}

TEST_F(FolderServicesTest, CopyingIntoAMissingNestedFolderMakesIt)
{
    Write("source\\a.dat", "alpha");
    Write("source\\one\\b.dat", "beta");
    Write("source\\one\\two\\c.dat", "gamma");
    CString source((Root() + "source").c_str());
    // Neither new1 nor new2 exists, so the hub has to make the whole chain. The source is given
    // without a closing backslash and the destination with one.
    CString destination((Root() + "new1\\new2\\copy\\").c_str());
    EXPECT_EQ(1, Send(WM_HUB_COPY_FOLDER, &source, &destination));
    EXPECT_EQ("alpha", TempFolder::Read(Root() + "new1\\new2\\copy\\a.dat"));
    EXPECT_EQ("beta", TempFolder::Read(Root() + "new1\\new2\\copy\\one\\b.dat"));
    EXPECT_EQ("gamma", TempFolder::Read(Root() + "new1\\new2\\copy\\one\\two\\c.dat"));

    Write("source\\a.dat", "changed");
    EXPECT_EQ(1, Send(WM_HUB_COPY_FOLDER, &source, &destination));
    EXPECT_EQ("changed", TempFolder::Read(Root() + "new1\\new2\\copy\\a.dat")) << "copies overwrite";
}

TEST_F(FolderServicesTest, CopyingWithoutPathsOrDestinationFails)
{
    Write("source\\a.dat", "alpha");
    // A file cannot contain a folder, so "blocker\\copy" can never be made and the copy has no
    // place to go.
    Write("blocker", "a file where the destination's folder would be");
    CString source((Root() + "source").c_str());
    CString empty;
    CString blocked((Root() + "blocker\\copy").c_str());
    EXPECT_EQ(0, Send(WM_HUB_COPY_FOLDER, &source, &empty));
    EXPECT_EQ(0, Send(WM_HUB_COPY_FOLDER, &empty, &source));
    EXPECT_EQ(0, Send(WM_HUB_COPY_FOLDER, &source, &blocked));
}

// Working folders ("~*") whose working file no editor holds go; a held one stays; a left-over project
// package stops the scan with 1 and is kept for recovery.
class CleanTempFilesTest : public FolderServicesTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the next line already needs a running hub. That request also
        // makes the Temp folder in which the working folders are placed.
        FolderServicesTest::SetUp();
        m_temp = FolderOf(WM_HUB_GET_TEMP_FOLDER);
    }
    void MakeWorkingFolder(const std::string& name, const std::vector<std::string>& files)
    {
        // Makes just the last folder of the name, so for a nested name such as "~session\\USRDAT"
        // the outer folder has to be made before.
        CreateDirectoryA((m_temp + name).c_str(), nullptr);
        for (const std::string& file : files)
        {
            // The files stay empty: the clean-up is tested by their names and by whether somebody
            // holds them, not by their content.
            HANDLE handle = CreateFileA((m_temp + name + "\\" + file).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
            CloseHandle(handle);
        }
    }
    // Holds the file open as a running editor does: for writing, sharing only reading.
    HANDLE Hold(const std::string& path)
    {
        // While this handle is open, another open for writing and a deletion both fail with a
        // sharing violation. The caller closes it.
        return CreateFileA((m_temp + path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    bool IsThere(const std::string& name)
    {
        return FolderServices::IsFolder((m_temp + name).c_str()) != FALSE;
    }

    std::string m_temp;
};

TEST_F(CleanTempFilesTest, AbandonedWorkingFoldersGoAndHeldOnesStay)
{
    MakeWorkingFolder("~held", {"work.tmp"});
    MakeWorkingFolder("~abandoned", {"work.tmp", "Screen1.dat"});
    MakeWorkingFolder("~nothing", {"Screen1.dat"});
    MakeWorkingFolder("kept", {"work.tmp"});
    // Held before the scan starts; a free "work.tmp" is what makes "~abandoned" go.
    HANDLE held = Hold("~held\\work.tmp");
    ASSERT_NE(INVALID_HANDLE_VALUE, held);

    EXPECT_EQ(0, Send(WM_HUB_CLEAN_TEMP_FILES));
    CloseHandle(held);
    EXPECT_TRUE(IsThere("~held"));
    EXPECT_FALSE(IsThere("~abandoned"));
    EXPECT_TRUE(IsThere("~nothing")) << "no working file, nothing to tell";
    EXPECT_TRUE(IsThere("kept")) << "no working folder";
}

// A session's working folder whose deletion fails part-way (a file of it still held, sharing no
// deletion) keeps its "*.tmp" to the last, so that the next start's clean-up takes what is left.
TEST_F(CleanTempFilesTest, AWorkingFolderWhoseDeletionFailsPartWayKeepsItsWorkingFileForTheNextStart)
{
    MakeWorkingFolder("~session", {"~LineSVA.tmp", "a.dat", "z.dat", "~Other.tmp"});
    MakeWorkingFolder("~session\\USRDAT", {"PROJECT.DAT"});
    // Sharing reading alone refuses deletion, so z.dat stops the folder's removal while the files
    // around it can still go.
    HANDLE held = CreateFileA((m_temp + "~session\\z.dat").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);

    // The answer is 0, but the deletion goes on past the held file: a.dat and the USRDAT subfolder
    // are gone afterwards.
    EXPECT_EQ(0, SendPath(WM_HUB_DELETE_FOLDER, m_temp + "~session"));
    CloseHandle(held);
    EXPECT_FALSE(FolderServices::PathExists((m_temp + "~session\\a.dat").c_str()));
    EXPECT_FALSE(IsThere("~session\\USRDAT"));
    for (const char* kept : {"~session\\z.dat", "~session\\~LineSVA.tmp", "~session\\~Other.tmp"})
        EXPECT_TRUE(FolderServices::PathExists((m_temp + kept).c_str())) << kept;

    // The "*.tmp" files that were kept make this an abandoned folder. Without them it would be
    // like "~nothing" in the test above, which the clean-up leaves in place.
    EXPECT_EQ(0, Send(WM_HUB_CLEAN_TEMP_FILES));
    EXPECT_FALSE(IsThere("~session")) << "the next start takes the rest";
}

TEST_F(CleanTempFilesTest, ALeftOverProjectPackageIsKeptAndReported)
{
    MakeWorkingFolder("~package", {"work.tmp", "Line1.t2f"});
    MakeWorkingFolder("~held", {"work.tmp", "Line2.t2f"});
    MakeWorkingFolder("~later", {"work.tmp"});
    HANDLE held = Hold("~held\\work.tmp");

    // The working file in "~package" is free, as in "~abandoned" above; the package beside it
    // makes the difference and turns the answer into 1.
    EXPECT_EQ(1, Send(WM_HUB_CLEAN_TEMP_FILES));
    CloseHandle(held);
    EXPECT_TRUE(IsThere("~package"));
    EXPECT_TRUE(IsThere("~held"));
    EXPECT_FALSE(IsThere("~later")) << "the scan goes on past a package";
}

// A conversion's copies (its mark beside the older project's files, a transfer file among them) are no
// unsaved work; the working folder of an editor ended by force goes with its copies folder, which is
// judged with it, never by its own marker (a held working folder keeps its copies folder), and goes by
// itself once its working folder is gone. A conversion that still runs holds its mark: its copies stay,
// whatever other "*.tmp" they hold.
TEST_F(CleanTempFilesTest, AConversionsCopiesAndAForcedEndsWorkingFolderGoWithTheirCopiesFolders)
{
    MakeWorkingFolder("~conversion", {CONVERSION_MARK_FILE, "Line.VQT", "Line.t2f"});
    MakeWorkingFolder("~converting", {"~A.tmp", CONVERSION_MARK_FILE, "Line.VQT"});
    MakeWorkingFolder("~edited", {"~LineSVA.tmp", "Line.SCS"});
    MakeWorkingFolder("~edited_ORG", {"~LineSVA.tmp", "Line.SCS"});
    MakeWorkingFolder("~held", {"~LineSVA.tmp"});
    MakeWorkingFolder("~held_ORG", {"~LineSVA.tmp", "Line.SCS"});
    MakeWorkingFolder("~lonely_ORG", {"~LineSVA.tmp", "Line.SCS"});
    // Hidden together with archive, unlike the file marked hidden alone that stops a deletion, so
    // these lock files do not keep their folders.
    for (const char* lock : {"~edited\\~LineSVA.tmp", "~edited_ORG\\~LineSVA.tmp", "~held_ORG\\~LineSVA.tmp"})
        ASSERT_TRUE(SetFileAttributesA((m_temp + lock).c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE))
            << lock; // as the editor's lock file is made
    // Only the working folder's own file is held. The one in "~held_ORG" is free, so judged by
    // itself that folder would go.
    HANDLE held = Hold("~held\\~LineSVA.tmp");
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    // As the conversion holds its mark: for reading, sharing only reading.
    HANDLE mark = CreateFileA((m_temp + "~converting\\" + CONVERSION_MARK_FILE).c_str(), GENERIC_READ,
                              FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, mark);

    EXPECT_EQ(0, Send(WM_HUB_CLEAN_TEMP_FILES)) << "nothing to recover";
    CloseHandle(held);
    CloseHandle(mark);
    for (const char* gone : {"~conversion", "~edited", "~edited_ORG", "~lonely_ORG"})
        EXPECT_FALSE(IsThere(gone)) << gone;
    EXPECT_TRUE(IsThere("~held"));
    EXPECT_TRUE(FolderServices::PathExists((m_temp + "~held_ORG\\Line.SCS").c_str())) << "a held folder's copies";
    EXPECT_TRUE(IsThere("~converting")) << "a running conversion's copies";
}
} // namespace FolderServicesTests
