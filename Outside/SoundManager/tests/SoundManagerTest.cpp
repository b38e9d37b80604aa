// The sound component as the serializer asks it: "Seva\SevaSoundManager.dll" loaded from the installation
// folder, the IDs of the sounds bound to a tag through slot 30.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CStringArray.h"

#include "CDWordArray.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/SoundManager/SoundChoiceRecord.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Sounds/SoundLibraryRecord.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

// Drives the loaded library purely through slot messages, with a recording window playing the
// project manager. It covers the three lookups that read the folder directly, then the answers
// with and without an open project.
TEST(SoundManager, TheSoundsOfATagComeFromTheProjectsSoundFolderInNumberOrder)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    HINSTANCE library = AfxLoadLibrary(InstalledFile("Seva\\SevaSoundManager.dll").c_str());
    ASSERT_NE(library, nullptr);
    TempFolder project;
    // Captured by reference, so the test can close and reopen the project later without
    // registering another window.
    bool hasFolder = true;
    RecordingWindow projects(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_PROJECT_FOLDER || !hasFolder)
                return 0;
            *reinterpret_cast<CString*>(lParam) = project.Path().c_str();
            return 1;
        });
    // The handlers look up this slot on each message, so the window may be registered after the
    // library is loaded.
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
    ASSERT_TRUE(::CreateDirectoryA(project.File("SLIB").c_str(), nullptr));
    // The names differ in one respect each: a lower-case tag, a tag that merely begins with
    // "Siren", a prefix that is no number, and an unrelated tag.
    for (const char* file : {"12_Siren.wav", "3_siren.wav", "4_Siren horn.wav", "x_Siren.wav", "7_Bell.wav"})
        project.Write(std::string("SLIB\\") + file, "RIFF");

    // "Siren" must give 3 before 12, although "12_" sorts before "3_" as text. "Siren horn" stays
    // out of that result because the whole tag is compared, and "Horn" finds nothing because a
    // part of a tag is no match.
    struct Case
    {
        const char* tag;
        std::vector<DWORD> ids;
    } cases[] = {{"Siren", {3, 12}}, {"Siren horn", {4}}, {"Horn", {}}};
    for (const Case& c : cases)
    {
        CString tag = c.tag;
        // A new array for each case, since the handler appends to what the array already holds.
        CDWordArray ids;
        ASSERT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_GET_TAG_IDS, reinterpret_cast<WPARAM>(&tag),
                             reinterpret_cast<LPARAM>(&ids)),
                  1)
            << c.tag;
        std::vector<DWORD> got;
        for (int i = 0; i < ids.GetSize(); ++i)
            got.push_back(ids[i]);
        EXPECT_EQ(got, c.ids) << c.tag;
    }
    // A sound's name by its number: "12_" is not sound 1's.
    struct NameCase
    {
        // Number 12 builds the prefix "12_" and leaves "Siren" once the extension is cut. Number 0
        // is refused before the folder is read. The "(kept)" text shows that a 0 answer leaves the
        // caller's string alone.
        WPARAM number;
        LRESULT answer;
        const char* name;
    } names[] = {{12, 1, "Siren"}, {4, 1, "Siren horn"}, {1, 0, "(kept)"}, {0, 0, "(kept)"}};
    for (const NameCase& c : names)
    {
        CString name = "(kept)";
        EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_GET_SOUND_NAME, c.number, reinterpret_cast<LPARAM>(&name)),
                  c.answer)
            << c.number;
        EXPECT_STREQ(name, c.name) << c.number;
    }
    // The transfer's list: every sound of the library, and no file the library does not name.
    CStringArray files;
    ASSERT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_GET_SOUND_FILES, 0, reinterpret_cast<LPARAM>(&files)), 1);
    std::vector<std::string> listed;
    for (int i = 0; i < files.GetSize(); ++i)
        listed.push_back(static_cast<LPCSTR>(files[i]));
    // The handler lists files in the folder's order, which the test does not rely on. Sorting as
    // text puts "12_Siren.wav" ahead of "3_siren.wav".
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"12_Siren.wav", "3_siren.wav", "4_Siren horn.wav", "7_Bell.wav"}));

    // From here the project manager answers 0 and leaves the folder string empty, as with no
    // project open.
    hasFolder = false;
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_GET_SOUND_FILES, 0, reinterpret_cast<LPARAM>(&files)), 0);
    CString tag = "Siren";
    CDWordArray ids;
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_GET_TAG_IDS, reinterpret_cast<WPARAM>(&tag),
                         reinterpret_cast<LPARAM>(&ids)),
              0);
    // The handler gives up before it appends, so the array stays empty although matching files are
    // still on disk.
    EXPECT_EQ(ids.GetSize(), 0);
    // Loading goes by the empty folder string and not by the project manager's answer. Once a
    // folder is given, it answers 1 whatever the serializer returned; this test registers none.
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_LOAD_PROJECT, 0, 0), 0) << "no project open";
    hasFolder = true;
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_LOAD_PROJECT, 0, 0), 1);
    AfxFreeLibrary(library);
}

// The project tree's sound node: drawn available and opened only while the project has its library.
TEST(SoundManager, TheLibraryIsAvailableWhileTheProjectHasItsSoundFolder)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    HINSTANCE library = AfxLoadLibrary(InstalledFile("Seva\\SevaSoundManager.dll").c_str());
    ASSERT_NE(library, nullptr);
    TempFolder project;
    RecordingWindow projects(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_PROJECT_FOLDER)
                return 0;
            *reinterpret_cast<CString*>(lParam) = project.Path().c_str();
            return 1;
        });
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
    // Starts at a value the handler does not produce, so the 0 below proves that it was written.
    int32_t available = 7;
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_IS_AVAILABLE, 0, reinterpret_cast<LPARAM>(&available)), 0);
    EXPECT_EQ(available, 0);
    // A project is open here, but no window sits in the dialog loader's slot, so the run comes
    // back with 0.
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_CHOOSE_SOUND, 0, 0), 0) << "no library to show";
    ASSERT_TRUE(::CreateDirectoryA(project.File("SLIB").c_str(), nullptr));
    // The folder alone is enough; it holds no sound files yet.
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_IS_AVAILABLE, 0, reinterpret_cast<LPARAM>(&available)), 1);
    EXPECT_EQ(available, 1);
    RecordingWindow loader([](UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        // Answers 2, the dialog's Cancel, which differs from both the 0 of a run without a dialog
        // and the 1 of an OK, so the test can tell that the result is passed through.
        return message == WM_DLGLOADER_RUN_DIALOG && wParam == DLG_SOUND_MANAGER ? 2 : 0;
    });
    process.Table().RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_CHOOSE_SOUND, 0, 0), 2) << "the dialog's answer";
    // The run made before this window was registered did not reach it, so one opening is counted.
    EXPECT_EQ(loader.Count(WM_DLGLOADER_RUN_DIALOG), 1);
    process.Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
    AfxFreeLibrary(library);
}

// The sound manager dialog edits a copy: the stand-in keeps it on OK only, and the sound button's
// choice is the sound the dialog ended on. An empty library starts from the files of the folder.
TEST(SoundManager, TheLibraryKeepsTheDialogsEditsOnlyOnOk)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    HINSTANCE library = AfxLoadLibrary(InstalledFile("Seva\\SevaSoundManager.dll").c_str());
    ASSERT_NE(library, nullptr);
    TempFolder project;
    ASSERT_TRUE(::CreateDirectoryA(project.File("Slib").c_str(), nullptr));
    project.Write("Slib\\3_Siren.wav", "RIFF");
    // Has no number in its name, so it takes the lowest free one, 1, while "3_Siren.wav" keeps its
    // 3.
    project.Write("Slib\\bell.wav", "RIFF....");
    RecordingWindow projects([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_PROJECT_FOLDER)
            return 0;
        *reinterpret_cast<CString*>(lParam) = project.Path().c_str();
        return 1;
    });
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
    // The first run is cancelled; the fake dialog reads this variable by reference, and it turns
    // to 1 before the second run.
    LRESULT answer = 2;
    std::vector<std::string> seen;
    RecordingWindow loader([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG || wParam != DLG_SOUND_MANAGER)
            return 0;
        auto* record = reinterpret_cast<SoundLibraryRecord*>(lParam);
        std::string sounds;
        // Looking the numbers up from 1 to 1024 gives the text a fixed order that does not depend
        // on how the map is walked.
        for (int number = 1; number <= 1024; ++number)
        {
            SoundEntry* sound = nullptr;
            if (record->m_Sounds.Lookup(number, sound))
                sounds += std::to_string(number) + ":" + static_cast<LPCSTR>(sound->m_FileName) + ";";
        }
        // Noted before the edits below, so each string shows what the library held when the dialog
        // opened.
        seen.push_back(std::to_string(record->m_CurrentSoundNumber) + " " + sounds);
        // The edit is made whatever the answer will be. Only the session's handling of the result
        // decides whether sound 9 survives.
        SoundEntry* edited = new SoundEntry;
        edited->m_SoundNumber = 9;
        edited->m_FileName = "horn.wav";
        record->Add(edited);
        record->m_CurrentSoundNumber = 9;
        record->m_CurrentSoundName = "horn.wav";
        return answer;
    });
    process.Table().RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());

    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_CHOOSE_SOUND, 0, 0), 2);
    SoundChoice choice;
    // The button's number is the sound the dialog opens on, and after OK it is replaced by the one
    // the dialog ended on, 9.
    choice.m_SoundNumber = 3;
    answer = 1;
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_CHOOSE_SOUND, SND_RUN_CHOOSE, reinterpret_cast<LPARAM>(&choice)), 1);
    EXPECT_EQ(choice.m_SoundNumber, 9);
    EXPECT_STREQ(choice.m_SoundName, "horn.wav");
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_CHOOSE_SOUND, 0, 0), 1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "0 1:bell.wav;3:3_Siren.wav;") << "numbered by their names, the others from 1";
    // Sound 9 was added to the copy in the first run and is gone here, while the two sounds filled
    // in from the folder remain.
    EXPECT_EQ(seen[1], "3 1:bell.wav;3:3_Siren.wav;") << "Cancel kept nothing";
    // Sound 9 is now in the library. The leading 0 shows that the media command opens on no sound,
    // although the library kept 9 as its current sound from the second run.
    EXPECT_EQ(seen[2], "0 1:bell.wav;3:3_Siren.wav;9:horn.wav;");
    // Refused before the session runs, since there is no record to take the dialog's choice.
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_CHOOSE_SOUND, SND_RUN_CHOOSE, 0), 0) << "no choice to fill";
    // The recording windows live no longer than this test, so their slots are emptied before they
    // go.
    for (int slot : {SLOT_DIALOG_LOADER, SLOT_PROJECT_MANAGER})
        process.Table().RegisterSlot(slot, nullptr);
    AfxFreeLibrary(library);
}

// What the dialog's OK kept is the project's: the save sequence sees the change and has the library
// written by the current serializer, and applying a project reads it back in place of what was there.
TEST(SoundManager, TheLibraryOfTheDialogsOkIsWrittenOnSaveAndReadBackOnLoad)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    HINSTANCE library = AfxLoadLibrary(InstalledFile("Seva\\SevaSoundManager.dll").c_str());
    ASSERT_NE(library, nullptr);
    TempFolder project;
    RecordingWindow projects([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_PROJECT_FOLDER)
            return 0;
        *reinterpret_cast<CString*>(lParam) = project.Path().c_str();
        return 1;
    });
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
    RecordingWindow loader([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG || wParam != DLG_SOUND_MANAGER)
            return 0;
        // Address 77 and mode 0 are set so that the saved text proves these fields pass through
        // the copy into the library and on to the serializer.
        auto* sound = new SoundEntry;
        sound->m_SoundNumber = 5;
        sound->m_FileName = "5_Horn.wav";
        sound->m_Address = 77;
        sound->m_AddressMode = 0;
        reinterpret_cast<SoundLibraryRecord*>(lParam)->Add(sound);
        return 1;
    });
    process.Table().RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());
    // The file as the serializer keeps it: the sounds' numbers, addresses and modes.
    std::string file = "(none)";
    // Writes each sound as "number:file@address/mode;", so sound 5 below reads
    // "5:5_Horn.wav@77/0;".
    const auto describe = [](const SoundLibraryRecord& record)
    {
        std::string text;
        for (int number = 1; number <= 1024; ++number)
        {
            SoundEntry* sound = nullptr;
            if (record.m_Sounds.Lookup(number, sound))
                text += std::to_string(number) + ":" + static_cast<LPCSTR>(sound->m_FileName) + "@" +
                        std::to_string(sound->m_Address) + "/" + std::to_string(sound->m_AddressMode) + ";";
        }
        return text;
    };
    RecordingWindow serializer([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        auto* record = reinterpret_cast<SoundLibraryRecord*>(lParam);
        if (message == WM_SER_SAVE_SCREEN_LIBRARY)
            file = describe(*record);
        else if (message == WM_SER_LOAD_SCREEN_LIBRARY)
        {
            // The fake load adds to the record it is given and removes nothing, so any sound left
            // over from an earlier project would show up in the next save. The mode keeps the
            // entry's initial value, seen as 1 in the expected texts.
            auto* sound = new SoundEntry;
            sound->m_SoundNumber = 8;
            sound->m_FileName = "8_Bell.wav";
            sound->m_Address = 91;
            record->Add(sound);
        }
        else
            return 0;
        return 1;
    });
    process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, serializer.Handle());
    const auto modified = []
    {
        // The -1 would come through if the handler did not write the flag.
        int32_t flag = -1;
        SendToSlot(SLOT_SOUND_MANAGER, WM_SND_GET_MODIFIED, 0, reinterpret_cast<LPARAM>(&flag));
        return flag;
    };

    // Loading puts sound 8 in the library and clears the modified flag.
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_LOAD_PROJECT, 0, 0), 1);
    EXPECT_EQ(modified(), 0);
    ASSERT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_CHOOSE_SOUND, 0, 0), 1);
    EXPECT_EQ(modified(), 1) << "the dialog's OK is a change to save";
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_SAVE_SOUNDS, 0, 0), 1);
    // Sound 8 came from the load and sound 5 from the dialog's OK, so the save has to carry both.
    EXPECT_EQ(file, "5:5_Horn.wav@77/0;8:8_Bell.wav@91/1;");
    // Saving does not clear the flag by itself; the caller resets it with this message.
    int32_t cleared = 0;
    SendToSlot(SLOT_SOUND_MANAGER, WM_SND_SET_MODIFIED, 0, reinterpret_cast<LPARAM>(&cleared));
    EXPECT_EQ(modified(), 0);
    // A second project's library is its own file's, not the first one's.
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_LOAD_PROJECT, 0, 0), 1);
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_SAVE_SOUNDS, 0, 0), 1);
    // Sound 5 is gone because the session empties its library before it asks the serializer to
    // load.
    EXPECT_EQ(file, "8:8_Bell.wav@91/1;");
    for (int slot : {SLOT_CURRENT_SERIALIZER, SLOT_DIALOG_LOADER, SLOT_PROJECT_MANAGER})
        process.Table().RegisterSlot(slot, nullptr);
    AfxFreeLibrary(library);
}

// The part pages' requests: the sounds in number order by their names (sounds on disk only once the
// library holds them), the dialog opened on the preset name's sound and its OK's sound chosen (none for
// a row without one, nothing on Cancel or an unknown request), and a library screen's names and numbers,
// which are the project's, an unknown name giving no sound.
TEST(SoundManager, ThePartPagesListChooseAndLookUpTheLibrarysSounds)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    HINSTANCE library = AfxLoadLibrary(InstalledFile("Seva\\SevaSoundManager.dll").c_str());
    ASSERT_NE(library, nullptr);
    TempFolder project;
    ASSERT_TRUE(::CreateDirectoryA(project.File("SLIB").c_str(), nullptr));
    // With 12 and 3 the number order differs from the text order, so the list below shows which of
    // them is used.
    project.Write("SLIB\\12_Siren.wav", "RIFF");
    project.Write("SLIB\\3_Bell.wav", "RIFF");
    RecordingWindow projects([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_PROJECT_FOLDER)
            return 0;
        *reinterpret_cast<CString*>(lParam) = project.Path().c_str();
        return 1;
    });
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
    LRESULT answer = 1;
    // Together with the answer this scripts the fake dialog for each case: the sound it ends on
    // and the result it returns.
    int32_t endsOn = 0;
    std::vector<int32_t> opensOn;
    RecordingWindow loader([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG || wParam != DLG_SOUND_MANAGER)
            return 0;
        auto* record = reinterpret_cast<SoundLibraryRecord*>(lParam);
        opensOn.push_back(record->m_CurrentSoundNumber);
        // Written even when the answer is Cancel, so the cancelled case shows that the number is
        // dropped.
        record->m_CurrentSoundNumber = endsOn;
        return answer;
    });
    process.Table().RegisterSlot(SLOT_DIALOG_LOADER, loader.Handle());

    {
        // the entries are the library's: freed before it is
        AddressListSetting list;
        ASSERT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_GET_SOUND_LIST, 0, reinterpret_cast<LPARAM>(&list)), 1);
        std::vector<std::string> listed;
        for (int i = 0; i < list.m_Names.GetSize(); ++i)
            listed.push_back(std::to_string(list.m_Names[i]->m_Index) + " " +
                             static_cast<LPCSTR>(list.m_Names[i]->m_Name));
        // These names keep the number prefix and lose just the extension, unlike the answer to
        // WM_SND_GET_SOUND_NAME, which is the bare tag text.
        EXPECT_EQ(listed, (std::vector<std::string>{"3 3_Bell", "12 12_Siren"}));
    }

    // Row by row: "12_Siren" opens on 12 and ends on 3, which is chosen; "12_siren" finds 12
    // despite its case; "None" opens on 0 and ends on 40, which the library lacks, so the answer
    // is 1 with no sound chosen; Cancel leaves the 99; a code other than SND_SELECT_REQUEST is
    // refused before the dialog opens.
    struct Case
    {
        const char* preset;
        uint32_t code;
        int32_t endsOn;
        LRESULT dialog;
        LRESULT answer;
        uint32_t chosen; // 99: the request kept
        int32_t opensOn; // -1: no dialog
    } cases[] = {
        {"12_Siren", SND_SELECT_REQUEST, 3, 1, 1, 3, 12},
        {"12_siren", SND_SELECT_REQUEST, 12, 1, 1, 12, 12},
        {"None", SND_SELECT_REQUEST, 40, 1, 1, 0, 0},
        {"3_Bell", SND_SELECT_REQUEST, 12, 2, 0, 99, 3},
        {"3_Bell", 0, 12, 1, 0, 99, -1},
    };
    for (const Case& c : cases)
    {
        AddressListSetting request;
        request.m_ListFlag5 = c.code;
        request.m_GroupChoiceName = c.preset;
        request.m_GroupChoiceNumber = 99;
        endsOn = c.endsOn;
        answer = c.dialog;
        // Emptied so that the comparison below sees this case's opening alone.
        opensOn.clear();
        // The 7 in wParam has no effect, as the handler reads the request record and nothing else.
        EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_SELECT_SOUND, 7, reinterpret_cast<LPARAM>(&request)), c.answer)
            << c.preset << " " << c.code;
        EXPECT_EQ(request.m_GroupChoiceNumber, c.chosen) << c.preset << " " << c.code;
        EXPECT_EQ(opensOn, c.opensOn < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.opensOn}) << c.preset;
    }

    CString name = "(kept)";
    // The sound number is the high word, 12; the low word, 7, is not looked at. The next call asks
    // for 40, which is not in the library, and gets 0.
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_GET_SCREEN_SOUND_NAME, MAKEWPARAM(7, 12), reinterpret_cast<LPARAM>(&name)), 1);
    EXPECT_STREQ(name, "12_Siren");
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_GET_SCREEN_SOUND_NAME, MAKEWPARAM(7, 40), reinterpret_cast<LPARAM>(&name)), 0);
    for (const auto& lookup : {std::make_pair("3_Bell", 3), std::make_pair("None", 0)})
    {
        CString text = lookup.first;
        // Starts at 7 to show that an unknown name has 0 written over it, besides the answer being
        // 0.
        int32_t number = 7;
        EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_FIND_SOUND_NUMBER, reinterpret_cast<WPARAM>(&text),
                             reinterpret_cast<LPARAM>(&number)),
                  lookup.second != 0 ? 1 : 0)
            << lookup.first;
        EXPECT_EQ(number, lookup.second) << lookup.first << ": never the screen key";
    }
    // Both access messages share one handler, which answers 1 without using its parameters.
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_BEGIN_ACCESS, 1, 0), 1);
    EXPECT_EQ(SendToSlot(SLOT_SOUND_MANAGER, WM_SND_END_ACCESS, 1, 0), 1);
    for (int slot : {SLOT_DIALOG_LOADER, SLOT_PROJECT_MANAGER})
        process.Table().RegisterSlot(slot, nullptr);
    AfxFreeLibrary(library);
}
