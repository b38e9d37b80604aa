/*
 * Times the serializer on project-wide files and prints the figures beside plain copies of the
 * same files. Small windows registered in the process's slots answer for the neighbouring
 * managers, and requests go to whatever sits in SLOT_SERIALIZER, so the caller must have filled
 * that slot first. The screen list and message runs repeat their work, report medians in
 * milliseconds and delete their files. The project lists run takes single readings in seconds and
 * leaves its files in the folder, where the rebuild run expects them; that last run empties the
 * folder. File names are appended straight to the folder, so it must end with a separator.
 */
#include "ProjectListsBench.h"

#include <windows.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "bench/BenchClock.h"
#include "bench/FlushedCopy.h"
#include "bench/RepeatedTiming.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format470/CProjectDatFile.h"
#include "RecordingWindow.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/SecurityGroupRecord.h"
#include "Records/Scripts/ScriptItemList.h"
#include "Records/Values/CPictureEntry.h"
#include "Records/Values/CPictureLibrary.h"
#include "Records/Values/CPictureLibraryList.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SideFiles/PictureLibraryFiles.h"
#include "SideFiles/ScreensFile.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "../tests/RebuildFileExtensions.h"

namespace
{
// The two language names and the two bank file names in RunMessageBench are written out by hand,
// so a change here has to be made there as well.
constexpr int kBanks = 2;

// The results of the deletes are ignored, so a path or a copy that does not exist is simply passed
// over.
void RemoveWithCopies(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
    {
        DeleteFileA(path.c_str());
        DeleteFileA((path + ".copy").c_str());
    }
}

// The callers pass addresses of their own locals as parameters, so these have to stay alive until
// the request has answered.
LRESULT Ask(UINT request, WPARAM wParam, LPARAM lParam)
{
    return SendToSlot(SLOT_SERIALIZER, request, wParam, lParam);
}

// Copies the files raw beside themselves and removes both.
double RawCopySeconds(const std::vector<std::string>& paths)
{
    const LARGE_INTEGER start = Now();
    for (const std::string& path : paths)
        CopyFileA(path.c_str(), (path + ".copy").c_str(), FALSE);
    // The clock is read before the removal, so deleting the files does not count as copying time.
    const LARGE_INTEGER end = Now();
    RemoveWithCopies(paths);
    return Seconds(start, end);
}

// The floors of the written files, each repeated as the work it is set beside: the raw copy beside
// themselves (the load's) and the same copies each flushed to disk once (the save's, which replaces its
// files safely); then the files and their copies removed.
struct CopyFloors
{
    double raw = 0;
    double flushed = 0;
};

// Both measurements write to the same ".copy" names, so a repeat replaces the copies of the one
// before. The sources must survive until the last repeat, which is why the removal stands at the
// very end; a caller that still needs the files has to read them first.
CopyFloors RepeatedCopyFloors(const std::vector<std::string>& paths)
{
    CopyFloors floors;
    floors.raw = RepeatedMedianMilliseconds(
        [&paths]
        {
            for (const std::string& path : paths)
                CopyFileA(path.c_str(), (path + ".copy").c_str(), FALSE);
        });
    floors.flushed = RepeatedMedianMilliseconds(
        [&paths]
        {
            for (const std::string& path : paths)
                CopyFlushed(path.c_str(), (path + ".copy").c_str());
        });
    RemoveWithCopies(paths);
    return floors;
}

// Uses the font number itself as the font type, so a number comes back unchanged from a save and a
// load: font 3 is described as type 3, and type 3 is found as number 3. The cast to uint8_t limits
// this to numbers below 256; FillMessages uses 1 to 3.
LRESULT AnswerFonts(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_FONT_DESCRIBE_FONT_TYPE)
    {
        auto& request = *reinterpret_cast<ScreenRecord*>(lParam);
        PanelFontRequest::WriteFontType(request, static_cast<uint8_t>(PanelFontRequest::FontNumber(request)));
        return 1;
    }
    if (message != WM_FONT_FIND_NUMBER_OF_TYPE)
        return 0;
    *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(wParam);
    return 1;
}

// Colours make a round trip through the red component: index 5 becomes RGB(5, 0, 0) and is turned
// back into 5, which holds for 0 to 255. A language text request for bank 2 or above fails the
// first test, matches no other branch and is answered 0.
LRESULT AnswerDatabase(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PDB_GET_LANGUAGE_TEXT && static_cast<int>(wParam) < kBanks)
        reinterpret_cast<CString*>(lParam)->Format("Bank%d.msg", static_cast<int>(wParam));
    else if (message == WM_PDB_RGB_TO_COLOUR)
        *reinterpret_cast<uint32_t*>(lParam) = GetRValue(static_cast<COLORREF>(wParam));
    else if (message == WM_PDB_COLOUR_TO_RGB)
        *reinterpret_cast<COLORREF*>(lParam) = RGB(wParam, 0, 0);
    else
        return 0;
    return 1;
}

// Varies the records by number so that they are not all alike. Message 17, for example, gets font
// 1 + 17 % 3 = 3, colour RGB(1, 0, 0) in both banks, and a use with low word 1 and high word 18.
// The colours stay within 0 to 15 and so survive AnswerDatabase's conversion.
void FillMessages(ConditionListRecord& set, int messages)
{
    for (int number = 1; number <= messages; ++number)
    {
        auto* message = new LabelTable;
        message->m_Number = number;
        for (int bank = 0; bank < kBanks; ++bank)
        {
            TextFontRecord text;
            text.m_Text.Format("Message %d of bank %d\r\nsecond line", number, bank);
            text.m_FontNumber = 1 + number % 3;
            text.m_TextColour = RGB(number % 16, 0, 0);
            message->SetItem(bank, text);
        }
        auto* use = new LabelUsageEntry;
        use->m_LowWord = number % 2;
        use->m_HighWord = 1 + number % 1000;
        use->m_Object = static_cast<uint32_t>(number);
        use->m_Name.Format("Part %d, display", number);
        message->m_Usage.Add(TakeOwnership(use));
        set.m_Elements.Add(TakeOwnership(message));
    }
}
} // namespace

void RunScreenListBench(SlotTableProcess& process, const std::string& folder,
                        const std::vector<std::unique_ptr<ScreenFileRequest>>& screens)
{
    // Written by the project manager window below when the loaded screens are handed to it; this
    // is how the count read back reaches the printed line.
    int added = 0;
    RecordingWindow projects(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_ADD_SCREENS)
                return 0;
            added = reinterpret_cast<CScreenIndexRecord*>(lParam)->GetCount();
            return 1;
        });
    RecordingWindow fonts(&AnswerFonts);
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
    process.Table().RegisterSlot(SLOT_FONT_MANAGER, fonts.Handle());
    CScreenIndexRecord list;
    // Holds the position at which each kind begins. With five screens of kinds 0, 1, 0, 1, 0 the
    // list is ordered as three of kind 0 and then two of kind 1, the starts are 0 and 3, and the
    // total is 5.
    list.m_GroupStarts.Add(0);
    // One pass over the screens per kind keeps those of a kind together, as the group starts
    // require. A screen of a kind other than 0 or 1 would be left out.
    for (int kind = 0; kind < 2; ++kind)
    {
        if (kind == 1)
            list.m_GroupStarts.Add(static_cast<DWORD>(list.GetCount()));
        for (const auto& screen : screens)
            if (screen->m_ScreenKind == kind)
                list.AddScreen(new ScreenFileRequest(*screen));
    }
    // Taken after both passes, when the list holds its final number of screens.
    list.m_Total = static_cast<uint32_t>(list.GetCount());
    CString folderText = folder.c_str();
    LRESULT saved = 0, loaded = 0;
    const double save = RepeatedMedianMilliseconds(
        [&] { saved = Ask(WM_SER_SAVE_SCREENS_FILE, reinterpret_cast<WPARAM>(&folderText), reinterpret_cast<LPARAM>(&list)); });
    const double load = RepeatedMedianMilliseconds(
        [&]
        {
            // Reset in every repeat, so the printed count comes from the last load and a load that
            // adds nothing shows as 0.
            added = 0;
            loaded = Ask(WM_SER_LOAD_SCREENS_FILE, 26, reinterpret_cast<LPARAM>(&folderText));
        });
    // Removes Screens.dat as well, so the loads have to be finished by now.
    const CopyFloors copy = RepeatedCopyFloors({folder + "Screens.dat"});
    printf("screen list %5d screens: save %.2f ms, load %.2f ms, raw copy %.2f ms, flushed copy %.2f ms, read back %d, "
           "answers %d %d\n",
           list.GetCount(), save, load, copy.raw, copy.flushed, added, static_cast<int>(saved), static_cast<int>(loaded));
    // The slots are emptied while the two local windows still exist, so no slot keeps the handle
    // of a destroyed window.
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, nullptr);
    process.Table().RegisterSlot(SLOT_FONT_MANAGER, nullptr);
}

void RunMessageBench(SlotTableProcess& process, const std::string& folder, int messages)
{
    // Declared before the window whose script refers to it, and so destroyed after it. The window
    // copies this set into the one the serializer passes for export, so every save repeat starts
    // from the same messages.
    ConditionListRecord held;
    FillMessages(held, messages);
    // Looked up with at(), which throws for an index beyond the list; the language count answered
    // below must therefore not exceed the number of names here.
    const std::vector<std::string> bankNames = {"English", "Deutsch"};
    RecordingWindow manager(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_MSGM_EXPORT_MESSAGES)
                *reinterpret_cast<ConditionListRecord*>(lParam) = held;
            else if (message == WM_MSGM_GET_LANGUAGE_COUNT)
                *reinterpret_cast<int*>(wParam) = kBanks;
            else if (message == WM_MSGM_GET_LANGUAGE_NAME)
                lstrcpynA(reinterpret_cast<char*>(lParam), bankNames.at(wParam).c_str(),
                          MESSAGE_LANGUAGE_NAME_MAX);
            else if (message != WM_MSGM_SET_LANGUAGE_LIST)
                return 0;
            return 1;
        });
    RecordingWindow database(&AnswerDatabase);
    RecordingWindow fonts(&AnswerFonts);
    process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, manager.Handle());
    process.Table().RegisterSlot(SLOT_PROJECT_DB, database.Handle());
    process.Table().RegisterSlot(SLOT_FONT_MANAGER, fonts.Handle());
    CString folderText = folder.c_str();
    LRESULT saved = 0, loaded = 0;
    // Overwritten by each load, so the printed count is that of the last repeat.
    int readBack = 0;
    const double save = RepeatedMedianMilliseconds(
        [&]
        {
            saved = Ask(WM_SER_SAVE_MESSAGE_FILE, reinterpret_cast<WPARAM>(&folderText),
                        reinterpret_cast<LPARAM>(&folderText));
        });
    // The load ends when the request answers: the caller's freeing of the sets it filled is timed
    // by no repeat (they are freed after the last).
    std::vector<std::unique_ptr<ConditionListRecord>> sets;
    const double load = RepeatedMedianMilliseconds(
        [&]
        {
            // A fresh set for each repeat, so that a load never fills one that already holds
            // messages.
            sets.push_back(std::make_unique<ConditionListRecord>());
            loaded = Ask(WM_SER_LOAD_MESSAGE_FILE, reinterpret_cast<WPARAM>(&folderText),
                         reinterpret_cast<LPARAM>(sets.back().get()));
            readBack = sets.back()->m_Elements.GetSize();
        });
    // Frees the loaded sets before the copies are timed.
    sets.clear();
    // The bank names must match those AnswerDatabase gives out, "Bank0.msg" and "Bank1.msg";
    // otherwise the copies would measure other files than the ones saved.
    const std::vector<std::string> files = {folder + "Bank0.msg", folder + "Bank1.msg", folder + "Message.dat"};
    const CopyFloors copy = RepeatedCopyFloors(files);
    printf("messages    %5d in %d banks: save %.2f ms, load %.2f ms, raw copy %.2f ms, flushed copy %.2f ms, read back "
           "%d, answers %d %d\n",
           messages, kBanks, save, load, copy.raw, copy.flushed, readBack, static_cast<int>(saved), static_cast<int>(loaded));
    process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, nullptr);
    process.Table().RegisterSlot(SLOT_PROJECT_DB, nullptr);
    process.Table().RegisterSlot(SLOT_FONT_MANAGER, nullptr);
}

namespace
{
// Used both in the project manager's answer and in the settings RunRebuildBench writes, so the two
// agree on the project's name.
const char kBenchProject[] = "Bench";

LRESULT AnswerRebuildDatabase(UINT message, WPARAM wParam, LPARAM lParam)
{
    return AnswerRebuildFileExtension(message, wParam, lParam) ? 1 : 0;
}

// The project manager's folder and name, the device manager's (empty) tag lists.
struct RebuildNeighbours
{
    // The folder is captured by value, so the script does not depend on the caller's string.
    // Requests for the project settings and for adding screens are answered 1 with nothing written
    // or kept. The slots are filled in the body, after all three windows have been constructed.
    RebuildNeighbours(SlotTableProcess& process, const std::string& folder)
        : m_process(process), m_database(&AnswerRebuildDatabase),
          m_projects(
              [folder](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_PM_GET_PROJECT_FOLDER)
                      *reinterpret_cast<CString*>(lParam) = folder.c_str();
                  else if (message == WM_PM_GET_PROJECT_NAME)
                      *reinterpret_cast<CString*>(lParam) = kBenchProject;
                  else if (message != WM_PM_GET_PROJECT_SETTINGS && message != WM_PM_ADD_SCREENS)
                      return 0;
                  return 1;
              }),
          m_devices([](UINT message, WPARAM, LPARAM) -> LRESULT
                    { return message == WM_DM_COLLECT_DEVICE_DATA ? 1 : 0; })
    {
        process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
    }
    // The body of a destructor runs before the members are destroyed, so the slots are emptied
    // while the windows still exist.
    ~RebuildNeighbours()
    {
        for (int slot : {SLOT_PROJECT_DB, SLOT_PROJECT_MANAGER, SLOT_DEVICE_MANAGER})
            m_process.Table().RegisterSlot(slot, nullptr);
    }
    // Held by reference for the destructor, so the process must outlive this object.
    SlotTableProcess& m_process;
    RecordingWindow m_database;
    RecordingWindow m_projects;
    RecordingWindow m_devices;
};

// Lists the files directly in the folder, without descending into subfolders. A failed search
// gives an empty list.
std::vector<std::string> FilesOf(const std::string& folder)
{
    std::vector<std::string> paths;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*.*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return paths;
    // The first entry already came from FindFirstFileA, so it is handled before the next is asked
    // for. The directory test also drops the "." and ".." entries.
    do
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            paths.push_back(folder + found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    return paths;
}

// Builds a use that points at a screen as the benchmark numbers them: screen 4 gives index 0 and
// screen number 5, screen 5 gives index 1 and number 6. The caller receives a bare pointer and
// must hand it to an owner.
IndexedTextRecord* ScreenUse(int screen)
{
    auto* use = new IndexedTextRecord;
    use->m_Index = screen % 2;
    use->m_ScreenNumber = static_cast<uint32_t>(screen + 1);
    use->m_ObjectNumber = 1;
    use->m_Text.Format("Part %d", screen);
    return use;
}
} // namespace

void RunProjectListsBench(SlotTableProcess& process, const std::string& folder, int screens)
{
    // Must live until the function ends, because its destructor takes the three windows out of
    // their slots.
    RebuildNeighbours neighbours(process, folder);
    CString folderText = folder.c_str();
    ScriptItemList scripts;
    SecurityDataRecord groups;
    CPictureLibraryList pictures;
    auto* library = new CPictureLibrary;
    library->m_LibraryName = "Bench";
    // The list owns the library from here on, while the loop goes on filling it through the bare
    // pointer; the list must not drop it before the loop is done.
    pictures.m_Libraries.Add(TakeOwnership(library));
    for (int screen = 0; screen < screens; ++screen)
    {
        auto* script = new ScriptItemRecord;
        script->m_ScriptNumber = static_cast<uint32_t>(screen + 1);
        script->m_Uses.Add(TakeOwnership(ScreenUse(screen)));
        scripts.Add(TakeOwnership(script));
        auto* group = new SecurityGroupRecord;
        // Keeps the index within 1 to 1000, which fits int16_t. From the 1001st group on the
        // indexes repeat (screen 1000 gets 1 again), while the names stay distinct.
        group->m_Head.m_Index = static_cast<int16_t>(screen % 1000 + 1);
        group->m_Head.m_Name.Format("Group %d", screen);
        group->m_Uses.Add(TakeOwnership(ScreenUse(screen)));
        groups.m_Groups.Add(TakeOwnership(group));
        auto* picture = new CPictureEntry;
        picture->m_PictureNumber = screen + 1;
        picture->m_PictureName.Format("PIC%d", screen);
        picture->m_References.Add(TakeOwnership(ScreenUse(screen)));
        library->m_Pictures.Add(TakeOwnership(picture));
    }
    // Each later reading ends one step and starts the next, so anything placed between two
    // requests counts towards the step that follows it, as the construction of the empty lists to
    // read into does.
    const LARGE_INTEGER start = Now();
    const LRESULT scriptsSaved = Ask(WM_SER_SAVE_SCRIPT_FILE, reinterpret_cast<WPARAM>(&folderText),
                                     reinterpret_cast<LPARAM>(&scripts));
    const LARGE_INTEGER scriptsWritten = Now();
    ScriptItemList scriptsRead;
    const LRESULT scriptsLoaded = Ask(WM_SER_LOAD_SCRIPT_FILE, reinterpret_cast<WPARAM>(&folderText),
                                      reinterpret_cast<LPARAM>(&scriptsRead));
    const LARGE_INTEGER scriptsDone = Now();
    const LRESULT groupsSaved = Ask(WM_SER_SAVE_SECURITY_FILE, reinterpret_cast<WPARAM>(&folderText),
                                    reinterpret_cast<LPARAM>(&groups));
    const LARGE_INTEGER groupsWritten = Now();
    SecurityDataRecord groupsRead;
    const LRESULT groupsLoaded = Ask(WM_SER_LOAD_SECURITY_FILE, reinterpret_cast<WPARAM>(&folderText),
                                     reinterpret_cast<LPARAM>(&groupsRead));
    const LARGE_INTEGER groupsDone = Now();
    // Pictures are written by a direct call, not by a request, so this save time holds no trip
    // through the serializer's slot.
    const LRESULT picturesSaved = PictureLibraryFiles().WritePictureDat(folderText, pictures);
    const LARGE_INTEGER picturesWritten = Now();
    CPictureLibraryList picturesRead;
    // This request carries no folder, just the list to fill, unlike the script and group loads.
    const LRESULT picturesLoaded =
        Ask(WM_SER_LOAD_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&picturesRead));
    const LARGE_INTEGER end = Now();
    printf("scripts     %5d: save %.3f s, load %.3f s, read back %d, answers %d %d\n", screens,
           Seconds(start, scriptsWritten), Seconds(scriptsWritten, scriptsDone), scriptsRead.GetCount(),
           static_cast<int>(scriptsSaved), static_cast<int>(scriptsLoaded));
    printf("groups      %5d: save %.3f s, load %.3f s, read back %d, answers %d %d\n", screens,
           Seconds(scriptsDone, groupsWritten), Seconds(groupsWritten, groupsDone), groupsRead.GetCount(),
           static_cast<int>(groupsSaved), static_cast<int>(groupsLoaded));
    // Guards against a load that brought no library; the count read back is then printed as 0.
    const CPictureLibrary* readLibrary =
        picturesRead.m_Libraries.GetSize() > 0 ? picturesRead.GetLibrary(0) : nullptr;
    printf("pictures    %5d: save %.3f s, load %.3f s, read back %d, answers %d %d\n", screens,
           Seconds(groupsDone, picturesWritten), Seconds(picturesWritten, end),
           readLibrary != nullptr ? readLibrary->m_Pictures.GetSize() : 0, static_cast<int>(picturesSaved),
           static_cast<int>(picturesLoaded));
}

void RunRebuildBench(SlotTableProcess& process, const std::string& folder, int screens)
{
    RebuildNeighbours neighbours(process, folder);
    ProjectSettingsBundle bundle;
    bundle.m_Settings.m_ProjectFolder = folder.c_str();
    bundle.m_Settings.m_ProjectName = kBenchProject;
    // Writes the project's own file before the clock starts, so the rebuild finds it in the folder
    // and its writing is not timed.
    CProjectDatFile().RewriteWithName(bundle);
    ProjectSettings record;
    record.CopyFrom(bundle.m_Settings);
    // Set after the copy, so the record sent with the request carries the earlier name while the
    // settings written above stay as they were.
    record.m_PreConversionName = "Earlier";
    CString folderText = folder.c_str();
    // Counted before the rebuild, so the printed number of files is what the rebuild started from.
    const std::vector<std::string> files = FilesOf(folder);
    const LARGE_INTEGER start = Now();
    const LRESULT rebuilt =
        Ask(WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(&record), reinterpret_cast<LPARAM>(&folderText));
    const LARGE_INTEGER end = Now();
    CScreenIndexRecord list;
    // Reads the screen list the folder holds after the rebuild. It has to come before the raw
    // copy, which deletes the files.
    ScreensFile::Read(folderText, list);
    // The folder is listed anew, so files the rebuild added are copied and removed too; this set
    // can differ from the one counted above.
    const double copy = RawCopySeconds(FilesOf(folder));
    printf("rebuild     %5d screens, %d files: %.3f s, raw copy %.3f s, screens listed %d, answer %d\n",
           screens, static_cast<int>(files.size()), Seconds(start, end), copy, list.GetCount(),
           static_cast<int>(rebuilt));
}
