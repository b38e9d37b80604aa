// A transfer build's surroundings: a project folder with its runtime files, a target folder, the
// transfer record naming them, and recording doubles for the hub (folders answered from the disk), the
// string resources (texts "M<n>" and "A<n>"; the slot registrations go on to the process's hub), the project database, the serializer, the sound and
// security components and the progress window, whose lines are kept as they came.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Records/Project/AddressListSetting.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "TransferFolderBuilder.h"

// Inline, so that several test sources can include this header without defining the function
// twice.
inline bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

inline bool IsDirectory(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    // The failure value has all bits set, the directory bit among them, so it must be ruled out
    // first; otherwise a missing path would pass for a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The names in a folder, "." and ".." left out, in the order the system lists them.
inline std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "\\*").c_str(), &found);
    // A folder that cannot be searched gives an empty list, the same result as an empty folder.
    if (search == INVALID_HANDLE_VALUE)
        return names;
    // The first search call already delivers an entry, so it is handled before the next one is
    // fetched.
    do
        if (std::string(found.cFileName) != "." && std::string(found.cFileName) != "..")
            names.push_back(found.cFileName);
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

// The scripts read the members at the time of each message, so a test may change m_record,
// m_accounts, the name lists or the two answers between SetUp and the build. Results are collected
// in m_progress, m_spaceFolders, m_pictureContainer and m_boxes.
class TransferFixture : public ::testing::Test
{
protected:
    struct ProgressLine
    {
        WPARAM code;
        std::string text; // the line's text, the step as "%g", or the position
    };

    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_hub.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerHub(m, w, l); });
        m_strings.SetScript(
            [](UINT m, WPARAM w, LPARAM l) -> LRESULT
            {
                // Messages other than these two are answered 0 and leave the caller's string as it
                // was.
                const char* prefix = m == WM_STR_GET_MESSAGE_TEXT ? "M" : m == WM_STR_GET_TEXT3 ? "A" : nullptr;
                if (prefix == nullptr)
                    return 0;
                CString text;
                // Text 4300 keeps a literal "%s" for the caller to fill in: the doubled percent
                // sign turns it into "M4300 %s", while number 17 simply gives "M17".
                text.Format(w == 4300 ? "%s%u %%s" : "%s%u", prefix, static_cast<unsigned>(w));
                *reinterpret_cast<CString*>(l) = text;
                return 1;
            });
        m_database.SetScript([this](UINT m, WPARAM, LPARAM l) { return AnswerDatabase(m, l); });
        m_serializer.SetScript(
            [this](UINT m, WPARAM w, LPARAM l) -> LRESULT
            {
                if (m != WM_SER_SYNC_PICTURE_LIBRARY)
                    return 0;
                // Keeps the container path the build asked with, so a test can compare it
                // afterwards; a second request overwrites it.
                m_pictureContainer = static_cast<LPCSTR>(*reinterpret_cast<CString*>(w));
                for (const char* name : m_listedPictures)
                    reinterpret_cast<CStringArray*>(l)->Add(name);
                return 1;
            });
        m_sound.SetScript(
            [this](UINT m, WPARAM, LPARAM l) -> LRESULT
            {
                if (m != WM_SND_GET_SOUND_FILES)
                    return 0;
                for (const char* name : m_soundFiles)
                    reinterpret_cast<CStringArray*>(l)->Add(name);
                return 1;
            });
        m_security.SetScript(
            [this](UINT m, WPARAM, LPARAM l) -> LRESULT
            {
                if (m != WM_SEC_GET_SECURITY_RECORD)
                    return 0;
                *reinterpret_cast<AddressListSetting*>(l) = m_accounts;
                return 1;
            });
        m_progressWindow.SetScript([this](UINT m, WPARAM w, LPARAM l) { return NoteProgress(m, w, l); });
        Put(SLOT_HUB, m_hub);
        Put(SLOT_STRING_RESOURCES, m_strings);
        Put(SLOT_PROJECT_DB, m_database);
        Put(SLOT_CURRENT_SERIALIZER, m_serializer);
        Put(SLOT_SOUND_MANAGER, m_sound);
        Put(SLOT_USER_MANAGER, m_security);

        m_project.Write("Main.o2f", "MAINDATA");
        m_project.Write("Line.dat", "LINE");
        m_runtime.Write("driver.g2f", "DRV");
        m_runtime.Write("system.bin", "SYSTEM");
        m_runtime.Write("font.bin", "FONTS");
        m_runtime.Write("loader.bin", "LOAD");
        m_record.m_ProgressWindow = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_progressWindow.Handle()));
        m_record.m_ProjectFolder = m_project.Path().c_str();
        // Project files are listed by name and belong to m_ProjectFolder, whereas the four runtime
        // files below are given with their full paths.
        m_record.m_ProjectFiles.Add("Main.o2f");
        m_record.m_ProjectFiles.Add("Line.dat");
        m_record.m_DriverFile = m_runtime.File("driver.g2f").c_str();
        m_record.m_SystemFile = m_runtime.File("system.bin").c_str();
        m_record.m_FontFile = m_runtime.File("font.bin").c_str();
        m_record.m_LoaderFile = m_runtime.File("loader.bin").c_str();
        m_record.m_ModelCode = 20;
        m_record.m_ProjectName = "Line1";
        m_record.m_TargetFolder = m_target.Path().c_str();
        // The sub-folder is only named here, not created. Card() gives its path for the checks.
        m_record.m_TargetSubFolder = "Card";
    }
    // Gives the hub slot back to the process's hub and empties the others. This has to happen
    // before the members are destroyed, or the table would keep handles of windows that are gone.
    // If SetUp stopped at its first check, m_doubled is empty and nothing is changed.
    void TearDown() override
    {
        for (int slot : m_doubled)
            m_process.Table().RegisterSlot(slot, slot == SLOT_HUB ? m_process.HubWindow() : nullptr);
    }
    // Slots are to be filled through this method, since TearDown resets only those noted in
    // m_doubled.
    void Put(int slot, RecordingWindow& window)
    {
        m_process.Table().RegisterSlot(slot, window.Handle());
        m_doubled.push_back(slot);
    }
    // T: the target folder and the record's sub-folder.
    std::string Card(const std::string& below = "") const { return m_target.Path() + "Card" + below; }
    // A builder whose volume has the given free bytes.
    TransferFolderBuilder Builder(uint64_t freeBytes = 1ull << 40)
    {
        // The free bytes are captured by value because the builder outlives this call. The default
        // of 1 << 40 is one tebibyte, plenty for the few bytes of the test files; a test of a full
        // volume passes a small number. Each folder asked about is noted in m_spaceFolders.
        return TransferFolderBuilder(
            [this, freeBytes](const CString& folder, uint64_t& bytes)
            {
                m_spaceFolders.push_back(static_cast<LPCSTR>(folder));
                bytes = freeBytes;
                return true;
            });
    }
    std::vector<WPARAM> ProgressCodes() const
    {
        std::vector<WPARAM> codes;
        for (const ProgressLine& line : m_progress)
            codes.push_back(line.code);
        return codes;
    }
    // Returns the texts of one code in the order they arrived; a code that never came gives an
    // empty list.
    std::vector<std::string> Lines(WPARAM code) const
    {
        std::vector<std::string> lines;
        for (const ProgressLine& line : m_progress)
            if (line.code == code)
                lines.push_back(line.text);
        return lines;
    }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxAnswerer::Box& box : m_boxes.Boxes())
            texts.push_back(box.text);
        return texts;
    }

    // Declared first and so destroyed last: the slot table outlives the doubles registered in it.
    SlotTableProcess m_process;
    RecordingWindow m_hub, m_strings, m_database, m_serializer, m_sound, m_security, m_progressWindow;
    MessageBoxAnswerer m_boxes;
    TempFolder m_project, m_runtime, m_target, m_temporary;
    CommunicationSettings m_record;
    AddressListSetting m_accounts;
    std::vector<const char*> m_listedPictures, m_soundFiles;
    std::string m_pictureContainer;
    std::vector<std::string> m_spaceFolders;
    std::vector<ProgressLine> m_progress;
    // Differs from the record's model code of 20, so a result shows which of the two numbers was
    // used.
    int32_t m_databaseModel = 52;
    // What the hub returns for the temporary folder; 0 makes the request fail, although the path
    // is filled in all the same.
    LRESULT m_temporaryAnswer = 1;

private:
    LRESULT AnswerHub(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        // The finding goes into the int32_t behind lParam; the returned 1 only says that the
        // question was answered, even for a path that is no folder.
        case WM_HUB_IS_FOLDER:
            *reinterpret_cast<int32_t*>(lParam) =
                IsDirectory(static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam))) ? 1 : 0;
            return 1;
        case WM_HUB_GET_TEMP_FOLDER:
            *reinterpret_cast<CString*>(lParam) = m_temporary.Path().c_str();
            return m_temporaryAnswer;
        case WM_HUB_DELETE_FOLDER:
            // Unlike a double that merely records, this one really removes the folder, so a test
            // can look on the disk for what the build left behind.
            return DeleteTree(static_cast<LPCSTR>(*reinterpret_cast<CString*>(lParam))) ? 1 : 0;
        default: // the slot registrations of libraries the build loads
            return ::SendMessageA(m_process.HubWindow(), message, wParam, lParam);
        }
    }
    static bool DeleteTree(std::string folder)
    {
        // Trailing backslashes are dropped from the copy of the name, so "Temp\" becomes "Temp"
        // and the paths joined below get a single separator.
        while (!folder.empty() && folder.back() == '\\')
            folder.pop_back();
        // NamesIn has closed its search before the first deletion, so no open handle keeps the
        // folder from being removed.
        for (const std::string& name : NamesIn(folder))
        {
            const std::string path = folder + "\\" + name;
            if (IsDirectory(path))
                DeleteTree(path);
            else
                ::DeleteFileA(path.c_str());
        }
        // Results of the single deletions are not checked, because a folder that still holds
        // something cannot be removed: one file left over makes the whole call answer false.
        return ::RemoveDirectoryA(folder.c_str()) != FALSE;
    }
    LRESULT AnswerDatabase(UINT message, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PDB_GET_PICTURE_CONTAINER_EXTENSION:
            *reinterpret_cast<CString*>(lParam) = "pcx";
            return 1;
        case WM_PDB_GET_MODEL:
            *reinterpret_cast<int32_t*>(lParam) = m_databaseModel;
            return 1;
        case WM_PDB_GET_ARCHIVE_EXTENSIONS:
            // Both extensions are appended, so entries already in the caller's list stay.
            reinterpret_cast<CStringArray*>(lParam)->Add("zvp");
            reinterpret_cast<CStringArray*>(lParam)->Add("zvq");
            return 1;
        default:
            return 0;
        }
    }
    LRESULT NoteProgress(UINT message, WPARAM code, LPARAM value)
    {
        if (message != WM_USER)
            return 0;
        std::string text;
        // Codes 1025 and 1026 carry a text pointer, copied now because the sender may release it
        // after the message. With a null pointer they fall through to the last branch and are kept
        // as "0".
        if ((code == 1025 || code == 1026) && value != 0)
            text = reinterpret_cast<LPCSTR>(value);
        else if (code == 1028)
            text = std::to_string(*reinterpret_cast<const float*>(value));
        else
            text = std::to_string(value);
        m_progress.push_back({code, text});
        return 1;
    }

    std::vector<int> m_doubled;
};
