// The screen list's pasted copies and library screens as the editor and the library dialog reach them
// through slot 2: copies with their own files, the library folder's screens, their import and renaming,
// the conversion of closed screens, and the version serializers' loading.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "CProjectManagerWnd.h"
#include "CScreenListWnd.h"
#include "CStringArray.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/LibraryScreenRename.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "PlainFileName.h"
#include "ProjectManagerFixture.h"
#include "RecordingWindow.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SevaProjectManagerSeries.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "UiText.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ProgramFolderLibrary.h"

namespace ScreenListLibraryTests
{
// Requests carry their structures as an address in LPARAM, so whatever is pointed to must outlive
// the call. The tests below pass locals for that reason.
template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// Succeeds for folders as well as files, because GetFileAttributesA answers for both; the new
// library screen test relies on this to see that the library folder is made.
bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The project database of a panel 800 x 600 with base screens "B", popups "R", screen files ".BSC" and
// library files ".SLB" in the sub-folder "SEVA".
LRESULT AnswerDatabase(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The cast is made before the message is known. The text cases alone write through it; the
    // size case casts lParam again, to a pair of int32_t.
    auto* text = reinterpret_cast<CString*>(lParam);
    switch (message)
    {
    // Kind 0 gives "B", kind 1 gives "R", and all other kinds give "SLB".
    case WM_PDB_GET_KIND_TEXT:
        *text = wParam == 0 ? "B" : wParam == 1 ? "R" : "SLB";
        return 1;
    case WM_PDB_GET_SCREEN_EXTENSION:
        *text = "BSC";
        return 1;
    case WM_PDB_GET_LIBRARY_EXTENSION:
        *text = "SLB";
        return 1;
    case WM_PDB_GET_LIBRARY_SUBFOLDER:
        *text = "SEVA";
        return 1;
    case WM_PDB_GET_SCREEN_SIZE:
        // Width goes to element 0 and height to element 1. Kind 1, the popup, gets 400 x 300 and
        // all other kinds 800 x 600, so a library screen is given the full panel size.
        reinterpret_cast<int32_t*>(lParam)[0] = wParam == 1 ? 400 : 800;
        reinterpret_cast<int32_t*>(lParam)[1] = wParam == 1 ? 300 : 600;
        return 1;
    }
    // Unlisted messages answer 0 and leave the caller's buffer alone. A test that needs one more
    // answer wraps this function and passes the rest on, as the number limit test does.
    return 0;
}

// Runs the real screen list against recording doubles for the database, core, picture manager and
// hub. Project and library have separate temporary folders, so a file written to the wrong one
// shows up.
class ScreenListLibrary : public ProjectManagerFixture
{
protected:
    // The doubles go into their slots before the sub-handlers are created, so a request sent
    // during creation already finds one. The project folder is set last, because List() needs the
    // screen list that CreateSubHandlers makes.
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        PutDouble(SLOT_PROJECT_DB, m_database);
        PutDouble(SLOT_CORE, m_core);
        PutDouble(SLOT_PICTURE_MANAGER, m_pictures);
        PutDouble(SLOT_HUB, m_hub);
        ::CreateDirectoryA(LibraryFolder().c_str(), nullptr);
        // The core agrees to everything by default, so loads and stores succeed without real
        // files. Tests of a failing core set a script or change this answer to 0.
        m_core.SetUnscriptedAnswer(1);
        m_window.CreateSubHandlers();
        List().SetProjectFolder(m_project.Path().c_str());
    }
    CScreenListWnd& List() { return *m_window.ScreenList(); }
    // Joins the root the hub double hands out with the "SEVA" the database double answers; the
    // three must agree. The folder scan test compares a full path as text, so the separators count
    // too.
    std::string LibraryFolder() const { return m_libraryRoot.Path() + "\\SEVA\\"; }
    // Lists a screen and returns its key, which is read from the record after AddScreen has filled
    // it in. No file is written, so a test that needs one on disk writes it itself.
    uint32_t AddProjectScreen(int32_t kind, int32_t number, const char* title, const char* fileName)
    {
        ScreenFileRequest record;
        record.m_ScreenKind = kind;
        record.m_ScreenNumber = number;
        record.m_Title = title;
        record.m_FileName = fileName;
        EXPECT_TRUE(List().AddScreen(record, FALSE));
        return record.m_OwnerKey;
    }
    // A section is a run of consecutive positions in the order, starting at GetSectionStart. Each
    // position holds a key, which is looked up for its title, so the result follows the list's own
    // order.
    std::vector<CString> Titles(ScreenListSection section)
    {
        std::vector<CString> titles;
        const CObjectGroupList& order = List().ScreenOrder();
        for (int i = 0; i < order.GetSectionSize(section); ++i)
            titles.push_back(
                List().LookupScreen(order.GetObjectReference(order.GetSectionStart(section) + i))->m_Title);
        return titles;
    }

    TempFolder m_project;
    TempFolder m_libraryRoot;
    // The database double has a fixed script. The core and picture doubles below start without
    // one, and tests give them a script or a default answer as needed.
    RecordingWindow m_database{AnswerDatabase};
    RecordingWindow m_core;
    RecordingWindow m_pictures;
    // Hands out the library root without its sub-folder, which comes from the database double. The
    // path is read when the message arrives, through the captured fixture, and other hub messages
    // answer 1.
    RecordingWindow m_hub{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                          {
                              if (message != WM_HUB_GET_LIBRARY_FOLDER)
                                  return 1;
                              *reinterpret_cast<CString*>(lParam) = m_libraryRoot.Path().c_str();
                              return 1;
                          }};
};

TEST(PlainFileNameTest, RefusesSeparatorsDrivesAndParentSteps)
{
    struct Case
    {
        const char* name;
        bool plain;
    };
    // Single dots are accepted anywhere, as in "a.b.c", but two in a row are refused even inside a
    // name, as in "a..b". "C:x" holds no separator, yet Windows reads it as a path on drive C, so
    // the colon alone rules it out.
    for (const Case& entry : {Case{"Main.SLB", true}, Case{"a.b.c", true}, Case{"", false}, Case{"..", false},
                              Case{"a..b", false}, Case{"..\\x", false}, Case{"sub\\x", false},
                              Case{"sub/x", false}, Case{"C:x", false}, Case{"\\\\server", false}})
        EXPECT_EQ(IsPlainFileName(entry.name), entry.plain) << entry.name;
}

// Each copy is named after its source with the count of that number's copies, and takes the lowest
// free number of its kind, stored under that number's own file as a renumbering stores it: the project
// can be saved with it at once.
TEST_F(ScreenListLibrary, CopiesCountPerKindAndNumberAndTakeTheLowestFreeNumbers)
{
    // Base and popup share number 3 on purpose: a count kept by number alone would name the
    // popup's copy "Copy(2) Of 3 Pop".
    m_project.Write("B0003.BSC", "base three");
    m_project.Write("R0003.BSC", "popup three");
    uint32_t base = AddProjectScreen(SCREEN_KIND_BASE, 3, "Main", "B0003.BSC");
    uint32_t popup = AddProjectScreen(SCREEN_KIND_POPUP, 3, "Pop", "R0003.BSC");
    // The popup stands between the second and third base copies. The base copies take 1 and 2,
    // skip the source's 3 and take 4, while the popup's numbers start again at 1.
    uint32_t keys[] = {base, base, popup, base};
    // WPARAM is the address of the key array and LPARAM the number of keys in it. A key may be
    // repeated, and each mention makes one more copy.
    EXPECT_EQ(Send(WM_PM_COPY_SCREEN, reinterpret_cast<WPARAM>(keys), 4), 1);
    // The first copy has no count and later ones show it in brackets. The 3 is the source's
    // number, not the copy's.
    EXPECT_EQ(Titles(ClosedBaseScreens),
              (std::vector<CString>{"Main", "Copy Of 3 Main", "Copy(2) Of 3 Main", "Copy(3) Of 3 Main"}));
    EXPECT_EQ(Titles(ClosedPopupScreens), (std::vector<CString>{"Pop", "Copy Of 3 Pop"}));
    const struct
    {
        int32_t kind;
        int32_t number;
        const char* title;
        const char* file;
    } copies[] = {{SCREEN_KIND_BASE, 1, "Copy Of 3 Main", "B0001.BSC"},
                  {SCREEN_KIND_BASE, 2, "Copy(2) Of 3 Main", "B0002.BSC"},
                  {SCREEN_KIND_BASE, 4, "Copy(3) Of 3 Main", "B0004.BSC"},
                  {SCREEN_KIND_POPUP, 1, "Copy Of 3 Pop", "R0001.BSC"}};
    for (const auto& copy : copies)
    {
        SCOPED_TRACE(copy.title);
        // WPARAM is the number and LPARAM the kind. The answer is the screen's key, or 0 when no
        // screen has that number.
        const auto key = static_cast<uint32_t>(Send(WM_PM_FIND_SCREEN, copy.number, copy.kind));
        const ScreenFileRequest* record = List().LookupScreen(key);
        ASSERT_NE(record, nullptr) << "found by its number";
        EXPECT_EQ(record->m_Title, copy.title);
        EXPECT_EQ(record->m_FileName, copy.file);
        EXPECT_EQ(record->m_ScreenFlags & SCREEN_FLAG_PROVISIONAL, 0u) << "no number left to give";
    }
    EXPECT_EQ(Send(WM_PM_FIND_SCREEN, 3, SCREEN_KIND_BASE), base) << "the source keeps its number";
    EXPECT_EQ(TempFolder::Read(m_project.File("B0003.BSC")), "base three");
    EXPECT_EQ(List().IsModified(), 1);
    // The core double writes no files, so the storing is seen in its recorded messages. Four
    // copies mean 4 loads, 4 stores and 2 x 4 = 8 releases.
    EXPECT_EQ(m_core.Count(WM_CORE_PREVIEW_SCREEN_REQUEST), 4) << "each copy stored under its number";
    EXPECT_EQ(m_core.Count(WM_CORE_LOAD_SCREEN_OBJECTS), 4) << "each source read once";
    EXPECT_EQ(m_core.Count(WM_CORE_RELEASE_SCREEN_OBJECTS), 8) << "each copy's objects and its source's leave the cache";
}

// With every number of the kind taken the copy is not made, and a box says why.
TEST_F(ScreenListLibrary, ACopyWithNoFreeNumberIsNotMadeAndTheUserIsTold)
{
    // Limits the numbers to 2, so the two screens listed below use up the whole range.
    RecordingWindow database([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_PDB_GET_SCREEN_NUMBER_LIMIT)
            return AnswerDatabase(message, wParam, lParam);
        *reinterpret_cast<int32_t*>(lParam) = 2;
        return 1;
    });
    // Replaces the double from SetUp after the list has been created, which works because the list
    // reaches the database through the slot when it copies.
    PutDouble(SLOT_PROJECT_DB, database);
    m_project.Write("B0001.BSC", "one");
    uint32_t one = AddProjectScreen(SCREEN_KIND_BASE, 1, "One", "B0001.BSC");
    // This screen's file is never written; being listed with number 2 is enough to make the number
    // taken.
    AddProjectScreen(SCREEN_KIND_BASE, 2, "Two", "B0002.BSC");
    // Has to exist before the copy is sent, so that the box is answered and its text recorded
    // instead of waiting for a user.
    MessageBoxAnswerer boxes;
    EXPECT_EQ(Send(WM_PM_COPY_SCREEN, reinterpret_cast<WPARAM>(&one), 1), 0);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, static_cast<LPCSTR>(MessageBoxText(TXT_MSG_NO_FREE_SCREEN_NUMBER)));
    EXPECT_EQ(List().GetScreenCount(), 2);
    // Adding screens with FALSE has not marked the list as modified, and the refused copy does not
    // either.
    EXPECT_EQ(List().IsModified(), 0);
}

// A copy whose source cannot be read is not made and stops the paste; copies made before stay.
TEST_F(ScreenListLibrary, ACopyWithoutItsFileIsTakenOutAgain)
{
    // the core reads a screen's objects only from a file that is there
    m_core.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_CORE_LOAD_SCREEN_OBJECTS)
            return 1;
        // The path tested is the one the list put into the record. A bare file name would be
        // looked up in the current folder, so this passes only if the list has added the project
        // folder.
        return Exists(static_cast<LPCSTR>(reinterpret_cast<ScreenFileRequest*>(lParam)->m_FilePath)) ? 1 : 0;
    });
    m_project.Write("B0001.BSC", "one");
    uint32_t good = AddProjectScreen(SCREEN_KIND_BASE, 1, "One", "B0001.BSC");
    uint32_t missing = AddProjectScreen(SCREEN_KIND_BASE, 2, "Two", "B0002.BSC");
    // This takes number 4, so with 1, 2 and 4 in use the first copy gets 3 and the next one would
    // get 5. Its file name steps out of the project folder.
    uint32_t escaping = AddProjectScreen(SCREEN_KIND_BASE, 4, "Four", "..\\B0004.BSC");
    // The unreadable screen stands between two readable ones: the first copy is made and stays,
    // the second fails, and the third is not tried. The answer is 0 although one copy was made.
    uint32_t keys[] = {good, missing, good};
    EXPECT_EQ(Send(WM_PM_COPY_SCREEN, reinterpret_cast<WPARAM>(keys), 3), 0);
    EXPECT_EQ(Titles(ClosedBaseScreens), (std::vector<CString>{"One", "Two", "Four", "Copy Of 1 One"}));
    EXPECT_EQ(List().GetScreenCount(), 4);
    EXPECT_NE(Send(WM_PM_FIND_SCREEN, 3, SCREEN_KIND_BASE), 0) << "the first copy, number 3";
    // Number 5 is free again, so neither the failed copy nor the untried third one is left in the
    // list.
    EXPECT_EQ(Send(WM_PM_FIND_SCREEN, 5, SCREEN_KIND_BASE), 0);
    EXPECT_EQ(Send(WM_PM_COPY_SCREEN, reinterpret_cast<WPARAM>(&escaping), 1), 0);
    // A null key array is refused even though the count says 1.
    EXPECT_EQ(Send(WM_PM_COPY_SCREEN, 0, 1), 0);
    EXPECT_EQ(List().GetScreenCount(), 4);
}

TEST_F(ScreenListLibrary, TheFolderScanListsTheVisibleLibraryFiles)
{
    // Takes away the folder SetUp made, to scan while there is none.
    TempFolder::RemoveTree(LibraryFolder());
    List().ScanLibraryFolder();
    EXPECT_EQ(List().GetScreenCount(), 0) << "a missing folder lists nothing";
    ::CreateDirectoryA(LibraryFolder().c_str(), nullptr);
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the scan. "Pump.v2.SLB" shows that just the last extension is cut from the
    // title, and "Notes.TXT" that other extensions are passed over.
    for (const char* name : {"Valve.SLB", "Pump.v2.SLB", "Notes.TXT"})
        std::ofstream(LibraryFolder() + name) << "x";
    List().ScanLibraryFolder();
    std::vector<CString> titles = Titles(ClosedLibraryScreens);
    // The file system promises no order for a folder's entries, so the titles are sorted before
    // they are compared.
    std::sort(titles.begin(), titles.end(),
              [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
    EXPECT_EQ(titles, (std::vector<CString>{"Pump.v2", "Valve"}));
    CString name = "valve";
    // The message takes the address of a pointer to the name, one level more than the name itself.
    // The pointer keeps aiming at the same CString, so assigning to it changes the next question.
    const CString* named = &name;
    EXPECT_EQ(Send(WM_PM_LIBRARY_SCREEN_EXISTS, 0, Ptr(&named)), 1) << "names compare without case";
    name = "Notes";
    EXPECT_EQ(Send(WM_PM_LIBRARY_SCREEN_EXISTS, 0, Ptr(&named)), 0);
    EXPECT_EQ(Send(WM_PM_LIBRARY_SCREEN_EXISTS, 0, 0), 0);
    // Searches by file name with its extension, unlike the message above, which takes the title. 0
    // means no such screen.
    uint32_t key = List().FindLibraryScreen("Valve.SLB");
    ASSERT_NE(key, 0u);
    ScreenFileRequest record;
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_RECORD, key, Ptr(&record)), 1);
    // The record handed out holds the full path, whereas the list's own record keeps the bare file
    // name, as the rename test shows.
    EXPECT_EQ(record.m_FilePath, CString((LibraryFolder() + "Valve.SLB").c_str()));
    EXPECT_EQ(record.m_Width, 800);
}

// The list and the disk stay in step: a rename the file system refuses, or a name that would leave the
// library folder, keeps the old name and answers 0.
TEST_F(ScreenListLibrary, ARenameKeepsListAndDiskInStep)
{
    // Each file contains its own original name, so its contents later tell which file ended up
    // under which name.
    for (const char* name : {"Old.SLB", "Taken.SLB"})
        std::ofstream(LibraryFolder() + name) << name;
    List().ScanLibraryFolder();
    uint32_t key = List().FindLibraryScreen("Old.SLB");
    struct Case
    {
        const char* newName;
        LRESULT answer;
    };
    // The accepted name comes last, so it also proves that the five refusals before it left "Old"
    // in place. "Taken" fails because that file exists, the others because they are empty or are
    // paths rather than names.
    for (const Case& entry : {Case{"Taken", 0}, Case{"..\\Out", 0}, Case{"sub/Out", 0}, Case{"C:Out", 0},
                              Case{"", 0}, Case{"New", 1}})
    {
        // The new name carries no extension; the list adds ".SLB" to form the file name.
        LibraryScreenRename rename{key, entry.newName};
        EXPECT_EQ(Send(WM_PM_RENAME_LIBRARY_SCREEN, 0, Ptr(&rename)), entry.answer) << entry.newName;
    }
    EXPECT_EQ(List().LookupScreen(key)->m_Title, "New");
    EXPECT_EQ(List().LookupScreen(key)->m_FilePath, "New.SLB");
    EXPECT_EQ(TempFolder::Read(LibraryFolder() + "New.SLB"), "Old.SLB");
    EXPECT_EQ(TempFolder::Read(LibraryFolder() + "Taken.SLB"), "Taken.SLB");
    // This is where "..\\Out" would have landed, one level above the library folder.
    EXPECT_FALSE(Exists(m_libraryRoot.Path() + "Out.SLB"));

    ::DeleteFileA((LibraryFolder() + "New.SLB").c_str());
    // The file was deleted behind the list's back, so the rename fails on disk and the entry must
    // keep its title "New".
    LibraryScreenRename vanished{key, "Again"};
    EXPECT_EQ(Send(WM_PM_RENAME_LIBRARY_SCREEN, 0, Ptr(&vanished)), 0) << "the file is missing";
    EXPECT_EQ(List().LookupScreen(key)->m_Title, "New");
    LibraryScreenRename unknown{99, "Any"};
    EXPECT_EQ(Send(WM_PM_RENAME_LIBRARY_SCREEN, 0, Ptr(&unknown)), 0);
    EXPECT_EQ(Send(WM_PM_RENAME_LIBRARY_SCREEN, 0, 0), 0);
}

TEST_F(ScreenListLibrary, AnImportListsTheFileOnceAndBringsItsPicturesAlong)
{
    TempFolder source;
    source.Write("Panel.SLB", "panel");
    // The pictures lie beside the screen file being imported. The library already holds a
    // "Back.SBP" with other contents, so that one needs a decision, while "Logo.SBP" can simply be
    // copied.
    source.Write("Logo.SBP", "logo");
    source.Write("Back.SBP", "new back");
    std::ofstream(LibraryFolder() + "Back.SBP") << "old back";
    m_pictures.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            // The picture manager names the pictures the loaded screen uses, without extension.
            // The third name steps out of the folder, and the import still has to answer 1 with it
            // in the list.
            if (message == WM_PIC_GET_COLLECTED_NAMES)
                for (const char* name : {"Logo", "Back", "..\\Escape"})
                    reinterpret_cast<CStringArray*>(lParam)->Add(name);
            return 1;
        });
    MessageBoxAnswerer boxes;
    // Answers the box about the existing "Back.SBP". Cancel keeps that one picture but does not
    // stop the import, which still answers 1.
    boxes.Queue(IDCANCEL);
    CString chosen = (source.Path() + "Panel.SLB").c_str();
    ScreenFileRequest dialog;
    EXPECT_EQ(Send(WM_PM_IMPORT_SCREEN_FILE, reinterpret_cast<WPARAM>(&chosen), Ptr(&dialog)), 1);
    ASSERT_EQ(dialog.Entries().GetSize(), 1) << "the dialog is offered the new library screen";
    // The record stores its entries as integers that are really addresses, so they are widened to
    // uintptr_t before becoming pointers again.
    const auto* offered =
        reinterpret_cast<const ScreenViewInfo*>(static_cast<uintptr_t>(dialog.Entries()[0]));
    const CObjectGroupList& order = List().ScreenOrder();
    EXPECT_EQ(offered->m_ScreenKey, order.GetObjectReference(order.GetSectionStart(ClosedLibraryScreens)));
    EXPECT_EQ(offered->m_ScreenKind, static_cast<uint32_t>(SCREEN_KIND_LIBRARY));
    EXPECT_EQ(offered->m_Title, "Panel");
    EXPECT_EQ(offered->m_FileName, "Panel.SLB");
    EXPECT_EQ(offered->m_Offered, 1);
    EXPECT_EQ(TempFolder::Read(LibraryFolder() + "Panel.SLB"), "panel");
    EXPECT_EQ(TempFolder::Read(LibraryFolder() + "Logo.SBP"), "logo");
    EXPECT_EQ(TempFolder::Read(LibraryFolder() + "Back.SBP"), "old back") << "kept after Cancel";
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(Titles(ClosedLibraryScreens), (std::vector<CString>{"Panel"}));

    boxes.Queue(IDOK);
    // Same path, new contents: the second import must replace the library file and reuse its
    // entry. The dialog record is passed again with its first entry still in it, so a second one
    // would be noticed.
    source.Write("Panel.SLB", "panel two");
    EXPECT_EQ(Send(WM_PM_IMPORT_SCREEN_FILE, reinterpret_cast<WPARAM>(&chosen), Ptr(&dialog)), 1);
    EXPECT_EQ(Titles(ClosedLibraryScreens), (std::vector<CString>{"Panel"})) << "one entry for one file";
    EXPECT_EQ(dialog.Entries().GetSize(), 1) << "a replaced library screen is offered already";
    // The entry is the caller's to delete. Its address is then removed from the record so that
    // nothing there points to freed memory.
    delete offered;
    dialog.Entries().RemoveAll();
    EXPECT_EQ(TempFolder::Read(LibraryFolder() + "Panel.SLB"), "panel two");
    EXPECT_EQ(TempFolder::Read(LibraryFolder() + "Back.SBP"), "new back") << "overwritten after OK";
    EXPECT_EQ(m_pictures.Count(WM_PIC_BEGIN_COLLECTING_NAMES), 2);

    // No script is set on the core here, so from now on it refuses the load as well.
    m_core.SetUnscriptedAnswer(0);
    source.Write("Broken.SLB", "?");
    CString broken = (source.Path() + "Broken.SLB").c_str();
    // No dialog record is passed this time. The 0 comes after the file has been copied and listed,
    // so a failed answer does not mean that the library is unchanged.
    EXPECT_EQ(Send(WM_PM_IMPORT_SCREEN_FILE, reinterpret_cast<WPARAM>(&broken)), 0) << "the load's answer";
    EXPECT_EQ(Titles(ClosedLibraryScreens).size(), 2u) << "copied and listed before the load";
}

TEST_F(ScreenListLibrary, AnImportThatCannotCopyListsNothing)
{
    TempFolder source;
    // Three ways to have nothing to copy: a file that does not exist, a folder path that ends in a
    // separator and so has an empty file name, and ".." as the file name.
    for (std::string path : {source.Path() + "Missing.SLB", source.Path(), source.Path() + ".."})
    {
        CString chosen = path.c_str();
        EXPECT_EQ(Send(WM_PM_IMPORT_SCREEN_FILE, reinterpret_cast<WPARAM>(&chosen)), 0) << path;
    }
    EXPECT_EQ(Send(WM_PM_IMPORT_SCREEN_FILE), 0);
    EXPECT_EQ(List().GetScreenCount(), 0);
}

TEST_F(ScreenListLibrary, ConvertingFromAnArchiveFitsTheSizesAndStopsAtTheFirstFailure)
{
    uint32_t base = AddProjectScreen(SCREEN_KIND_BASE, 1, "One", "B0001.BSC");
    uint32_t popup = AddProjectScreen(SCREEN_KIND_POPUP, 1, "Pop", "R0001.BSC");
    // The popup limit is 400 x 300, so 500 x 200 is too wide but low enough. Each side is limited
    // on its own: the width drops to 400 and the height stays 200 instead of being scaled along.
    List().LookupScreen(popup)->m_Width = 500;
    List().LookupScreen(popup)->m_Height = 200;
    // The character is passed on as WPARAM of each screen's load request, so the two '.' recorded
    // below also show that both screens were loaded.
    EXPECT_EQ(List().ConvertClosedScreensQuiet('.'), 1);
    EXPECT_EQ(List().LookupScreen(base)->m_Width, 800);
    EXPECT_EQ(List().LookupScreen(base)->m_Height, 600);
    EXPECT_EQ(List().LookupScreen(popup)->m_Width, 400) << "never wider than the panel";
    EXPECT_EQ(List().LookupScreen(popup)->m_Height, 200);
    EXPECT_EQ(m_core.WParamsOf(WM_CORE_LOAD_SCREEN_OBJECTS), (std::vector<WPARAM>{'.', '.'}));

    // Drops the calls recorded by the first run, so the count below covers the second run alone.
    m_core.Clear();
    m_core.SetScript([](UINT message, WPARAM, LPARAM)
                     { return message == WM_CORE_LOAD_SCREEN_OBJECTS ? 0 : 1; });
    EXPECT_EQ(List().ConvertClosedScreensQuiet('/'), 0);
    // The base screen is tried first, and its failed load ends the run.
    EXPECT_EQ(m_core.Count(WM_CORE_LOAD_SCREEN_OBJECTS), 1) << "the popup is not tried";
}

// A serializer library planted in the current folder (often a project folder) is never loaded; only the
// series folder's file by its full path is.
TEST(ProgramFolderLibraryTest, LoadsOnlyFromTheGivenProgramFolder)
{
    TempFolder series;
    TempFolder current;
    // One library is copied under two names. A copy that fails to load can therefore be blamed on
    // its place and not on its contents.
    std::string fixture = TestProgramFolder() + "ModuleFixtureA.dll";
    // Asserted rather than expected: if the copy were missing, the refusals below would pass for
    // the wrong reason.
    ASSERT_TRUE(::CopyFileA(fixture.c_str(), current.File("Planted.dll").c_str(), FALSE));
    ASSERT_TRUE(::CopyFileA(fixture.c_str(), series.File("Version45.dll").c_str(), FALSE));
    // The current folder belongs to the whole process, so it is put back at the end. Windows also
    // refuses to remove a folder that is still the current one, which would leave the temporary
    // folder behind.
    char previous[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, previous);
    ::SetCurrentDirectoryA(current.Path().c_str());
    {
        // The file lies in the current folder and not in the series folder. Loading by bare name
        // could find it there, so the load must use the full path and fail.
        ProgramFolderLibrary planted(series.Path().c_str(), "Planted.dll");
        EXPECT_FALSE(planted.IsLoaded());
        // Checks the process as well as the object: the library must not have been mapped at all.
        EXPECT_EQ(::GetModuleHandleA("Planted.dll"), nullptr);
        ProgramFolderLibrary escaping(series.Path().c_str(), "..\\Planted.dll");
        EXPECT_FALSE(escaping.IsLoaded());
        // With an empty folder the joined path would be the bare name again, which Windows would
        // look for in the current folder.
        ProgramFolderLibrary relative("", "Planted.dll");
        EXPECT_FALSE(relative.IsLoaded());
        // Freed at the end of this block, before the temporary folder goes; Windows does not
        // delete the file of a library that is still loaded.
        ProgramFolderLibrary installed(series.Path().c_str(), "Version45.dll");
        EXPECT_TRUE(installed.IsLoaded());
        EXPECT_NE(::GetModuleHandleA("Version45.dll"), nullptr);
    }
    EXPECT_EQ(::GetModuleHandleA("Version45.dll"), nullptr) << "freed with the object";
    ::SetCurrentDirectoryA(previous);
    EXPECT_EQ(ProgramFolderLibrary::Subfolder("Seva"),
              CString((TestProgramFolder() + "Seva\\").c_str()));
}

// The progress window shows each screen and a step for it; a cancel between screens leaves the rest
// unconverted.
TEST_F(ScreenListLibrary, ConversionsReportTheirProgressAndStopWhenTheUserCancels)
{
    // The file names are empty because the core double accepts each load without looking for a
    // file.
    for (int32_t number : {1, 2, 3})
        AddProjectScreen(SCREEN_KIND_BASE, number, "Screen", "");
    int asked = 0;
    RecordingWindow progress(
        [&asked](UINT, WPARAM code, LPARAM lParam) -> LRESULT
        {
            // The answer to this code is written through lParam. The first two questions get 0 and
            // the third gets 1, so two screens are converted and the third is not. The fourth
            // question onwards gets 0 again.
            if (code == 1027)
                *reinterpret_cast<int*>(lParam) = ++asked == 3 ? 1 : 0;
            return 1;
        });
    EXPECT_EQ(List().ConvertScreensWithProgress(progress.Handle()), 0);
    EXPECT_EQ(m_core.WParamsOf(WM_CORE_LOAD_SCREEN_OBJECTS), (std::vector<WPARAM>{'V', 'V'}));
    // Progress messages all arrive as WM_USER and differ in WPARAM, so they are counted by that
    // code.
    std::vector<WPARAM> cancelledCodes = progress.WParamsOf(WM_USER);
    EXPECT_EQ(std::count(cancelledCodes.begin(), cancelledCodes.end(), 1038), 2);

    // The counter behind the cancel is not reset: it stands at 3, so the next question is the
    // fourth and this run goes through all three screens, including the two converted before.
    m_core.Clear();
    progress.Clear();
    EXPECT_EQ(List().ConvertClosedScreens(progress.Handle(), '/'), 1);
    std::vector<WPARAM> codes = progress.WParamsOf(WM_USER);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1038), 3) << "one step a screen";
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1025), 3) << "each screen named on the first line";
    EXPECT_EQ(m_core.Count(WM_CORE_PREVIEW_SCREEN_REQUEST), 3);
}

TEST_F(ScreenListLibrary, TheLibraryDialogOpensOrHandsBackTheChosenScreens)
{
    for (const char* name : {"Pump.SLB", "Valve.SLB"})
        std::ofstream(LibraryFolder() + name) << name;
    List().ScanLibraryFolder();
    RecordingWindow dialogs(ChooseLastOfferedScreen);
    PutDouble(SLOT_DIALOG_LOADER, dialogs);
    ScreenListRecord chosen;
    EXPECT_EQ(Send(WM_PM_CHOOSE_LIBRARY_SCREENS, 0, Ptr(&chosen)), 1);
    // Asserted because the next line reads element 0.
    ASSERT_EQ(chosen.Selection().GetSize(), 1);
    auto* entry = reinterpret_cast<ScreenViewInfo*>(static_cast<uintptr_t>(chosen.Selection().GetAt(0)));
    CString expected = (LibraryFolder() + "Pump.SLB").c_str();
    CString other = (LibraryFolder() + "Valve.SLB").c_str();
    // Which screen is offered last depends on the order in which the scan found the files, so
    // either one is accepted. The name here is a full path, unlike the bare "Panel.SLB" the import
    // offers.
    EXPECT_TRUE(entry->m_FileName == expected || entry->m_FileName == other) << entry->m_FileName;
    EXPECT_EQ(chosen.Entries().GetSize(), 2) << "the caller owns the offered entries";
    // Frees the offered entries, so the chosen entry must have been read before this.
    CScreenListWnd::DeleteDialogEntries(chosen);

    // Runs the same dialog without a record to fill, so the chosen screen is opened by the list
    // itself and moves to the open section.
    EXPECT_EQ(Send(WM_PM_OPEN_LIBRARY_SCREENS_DIALOG), 1);
    EXPECT_EQ(dialogs.WParamsOf(WM_DLGLOADER_RUN_DIALOG), (std::vector<WPARAM>{57, 57}));
    const CObjectGroupList& order = List().ScreenOrder();
    ASSERT_EQ(order.GetSectionSize(OpenLibraryScreens), 1);
    const ScreenFileRequest* opened =
        List().LookupScreen(order.GetObjectReference(order.GetSectionStart(OpenLibraryScreens)));
    // The list's record must hold the bare name again, for instance "Valve.SLB" for the title
    // "Valve", because later calls add the library folder to it.
    EXPECT_EQ(opened->m_FilePath, opened->m_Title + ".SLB") << "the file name comes back after the open";
    EXPECT_EQ(m_core.WParamsOf(WM_CORE_OPEN_SCREEN_EX), (std::vector<WPARAM>{'R'}));
    EXPECT_EQ(m_core.Count(WM_CORE_RELEASE_SCREEN_OBJECTS), 1);
}

// A dialog-57 double that names the new library screen and keeps what it was offered.
struct NewLibraryScreenDialog
{
    LRESULT operator()(UINT, WPARAM code, LPARAM lParam)
    {
        auto& record = *reinterpret_cast<ScreenFileRequest*>(lParam);
        m_codes.push_back(code);
        m_letters.push_back(record.m_TypeCode);
        m_offered.push_back(record.Entries().GetSize());
        m_kinds.push_back(record.m_ScreenKind);
        m_sizes.push_back({record.m_Width, record.m_Height});
        // Written whatever the answer is, so a cancelled run also returns a name and the caller
        // has to go by the answer.
        record.m_FilePath = m_name;
        return m_answer;
    }
    CString m_name;
    // 1 accepts the name; the test below uses 2 for a cancelled dialog.
    LRESULT m_answer = 1;
    std::vector<WPARAM> m_codes;
    std::vector<int32_t> m_letters;
    std::vector<int> m_offered;
    std::vector<int32_t> m_kinds;
    std::vector<std::pair<int32_t, int32_t>> m_sizes;
};

// SetUp's library folder is removed first, which RemoveDirectoryA can do because it is still
// empty, so the folder found at the end was made by the request itself.
TEST_F(ScreenListLibrary, ANewLibraryScreenOpensAnEditorIsListedOpenAndMakesItsFolder)
{
    ::RemoveDirectoryA(LibraryFolder().c_str());
    NewLibraryScreenDialog dialog;
    dialog.m_name = "Mixer";
    // The lambda refers to the dialog object instead of copying it, so the recorded values can be
    // read here and a later change of m_answer takes effect.
    RecordingWindow dialogs([&dialog](UINT m, WPARAM w, LPARAM l) { return dialog(m, w, l); });
    PutDouble(SLOT_DIALOG_LOADER, dialogs);
    // A project screen that must not appear among the offered ones; the 0 recorded for the first
    // run shows that it does not.
    AddProjectScreen(SCREEN_KIND_BASE, 1, "Main", "B0001.BSC");
    int32_t next = 0;
    // Looks at the next key without using it up, so the new screen must receive exactly this one.
    ASSERT_EQ(Send(WM_PM_PEEK_NEXT_SCREEN_KEY, 0, Ptr(&next)), 1);

    EXPECT_EQ(Send(WM_PM_NEW_LIBRARY_SCREEN), 1);
    EXPECT_EQ(dialog.m_codes, (std::vector<WPARAM>{57}));
    EXPECT_EQ(dialog.m_letters, (std::vector<int32_t>{'P'}));
    EXPECT_EQ(dialog.m_kinds, (std::vector<int32_t>{SCREEN_KIND_LIBRARY}));
    EXPECT_EQ(dialog.m_sizes, (std::vector<std::pair<int32_t, int32_t>>{{800, 600}})) << "the panel size of kind 2";
    EXPECT_EQ(dialog.m_offered, (std::vector<int>{0})) << "only library screens are offered";
    ASSERT_EQ(Titles(OpenLibraryScreens), (std::vector<CString>{"Mixer"}));
    const CObjectGroupList& order = List().ScreenOrder();
    const uint32_t key = order.GetObjectReference(order.GetSectionStart(OpenLibraryScreens));
    EXPECT_EQ(key, static_cast<uint32_t>(next)) << "the key given before the editor opened";
    const ScreenFileRequest* listed = List().LookupScreen(key);
    EXPECT_EQ(listed->m_FilePath, "Mixer.SLB");
    EXPECT_EQ(listed->m_ScreenFlags & SCREEN_FLAG_NEW, SCREEN_FLAG_NEW) << "not stored yet";
    EXPECT_EQ(m_core.Count(WM_CORE_OPEN_SCREEN), 1);
    EXPECT_EQ(m_core.WParamsOf(WM_CORE_RECALC_MAIN_FRAME), (std::vector<WPARAM>{key}));
    EXPECT_TRUE(Exists(LibraryFolder())) << "the library folder is made";

    // The dialog still fills in "Mixer", so it is the answer alone that keeps a second entry from
    // being listed and a second editor from being opened.
    dialog.m_answer = 2;
    EXPECT_EQ(Send(WM_PM_NEW_LIBRARY_SCREEN), 2) << "a cancelled dialog lists nothing";
    EXPECT_EQ(dialog.m_offered.back(), 1) << "the open library screen is offered";
    EXPECT_EQ(Titles(OpenLibraryScreens).size() + Titles(ClosedLibraryScreens).size(), 1u);
    EXPECT_EQ(m_core.Count(WM_CORE_OPEN_SCREEN), 1);
}

// Naming an existing library screen again (the dialog has asked whether to open it) opens it from
// its file, or brings its editor to the front when it is open; nothing is emptied or stored, and no
// second entry is listed.
TEST_F(ScreenListLibrary, ANewLibraryScreenUnderAnExistingNameOpensThatScreenAsStored)
{
    std::ofstream(LibraryFolder() + "Valve.SLB") << "Valve";
    List().ScanLibraryFolder();
    NewLibraryScreenDialog dialog;
    // Capitals on purpose: the stored "Valve" must be found without regard to case and keep its
    // own spelling in the list.
    dialog.m_name = "VALVE";
    RecordingWindow dialogs([&dialog](UINT m, WPARAM w, LPARAM l) { return dialog(m, w, l); });
    PutDouble(SLOT_DIALOG_LOADER, dialogs);

    EXPECT_EQ(Send(WM_PM_NEW_LIBRARY_SCREEN), 1);
    EXPECT_EQ(m_core.Count(WM_CORE_LOAD_SCREEN_OBJECTS), 1) << "read from its file";
    EXPECT_EQ(m_core.WParamsOf(WM_CORE_OPEN_SCREEN_EX), (std::vector<WPARAM>{'R'}));
    EXPECT_EQ(m_core.Count(WM_CORE_OPEN_SCREEN), 0) << "no empty editor";
    EXPECT_EQ(Titles(OpenLibraryScreens), (std::vector<CString>{"Valve"}));
    EXPECT_TRUE(Titles(ClosedLibraryScreens).empty());

    const CObjectGroupList& order = List().ScreenOrder();
    const uint32_t key = order.GetObjectReference(order.GetSectionStart(OpenLibraryScreens));
    RecordingWindow frame([](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
    // The core double opens no real editor, so the frame's handle is put into the record by hand.
    // It fits in 32 bits because Windows keeps the significant part of a window handle within
    // them.
    List().LookupScreen(key)->m_Window = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(frame.Handle()));
    // The name is the same as before, but the record now has a window, so the request goes to that
    // frame and the load count stays at 1.
    EXPECT_EQ(Send(WM_PM_NEW_LIBRARY_SCREEN), 1);
    EXPECT_EQ(frame.Count(WM_CORE_FRAME_BRING_TO_TOP), 1) << "the open editor comes to the front";
    EXPECT_EQ(frame.Count(WM_CORE_FRAME_CLEAR_OBJECTS), 0);
    EXPECT_EQ(frame.Count(WM_CORE_FRAME_SCREEN_REQUEST_6029), 0) << "nothing is stored";
    EXPECT_EQ(m_core.Count(WM_CORE_LOAD_SCREEN_OBJECTS), 1);
    EXPECT_EQ(Titles(OpenLibraryScreens), (std::vector<CString>{"Valve"}));
}

// A screen's size goes back as set; a key no screen has answers 0, on which the asker takes its own
// fall-back size.
TEST_F(ScreenListLibrary, AScreensDimensionsAreItsRecordsSize)
{
    const uint32_t base = AddProjectScreen(SCREEN_KIND_BASE, 4, "Main", "B0004.BSC");
    const int32_t set[2] = {640, 480};
    EXPECT_EQ(Send(WM_PM_SET_SCREEN_SIZE, base, reinterpret_cast<LPARAM>(set)), 1);
    // Starts with values different from those set, so an answer of 1 that wrote nothing would be
    // noticed.
    int32_t size[2] = {320, 240};
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_DIMENSIONS, base, reinterpret_cast<LPARAM>(size)), 1);
    EXPECT_EQ(size[0], 640);
    EXPECT_EQ(size[1], 480);
    EXPECT_EQ(Send(WM_PM_GET_SCREEN_DIMENSIONS, base + 1000, reinterpret_cast<LPARAM>(size)), 0);
}
} // namespace ScreenListLibraryTests
