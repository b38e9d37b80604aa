// The number table of an older format's build against the format it is built on, for the build tests
// of the formats that take most of their rows from an earlier build: what each number answers with, and
// each series' installed library in slot 19 with the library-screen scope and unanswered numbers they
// all show.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format260/Files/AnswerOnlyRequests260.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/ProjectSettings.h"
#include "Service/SerializerBuild.h"
#include "SerializerBuildRows.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace SerializerBuildRows
{
// What a number answers with: the base build's row of the same number, the shared answer 1, or the
// format's own worker.
enum class Row
{
    AsBase,
    Done,
    Own
};

struct NumberRow
{
    UINT number;
    Row row;
    SerializerWorker own = nullptr;
};

// The request a build keeps for the number against its row; base holds the base build's rows by number.
inline void ExpectRowOf(const SerializerRequest& request, const NumberRow& expected,
                        const std::map<UINT, SerializerRequest>& base, const std::string& where)
{
    switch (expected.row)
    {
    case Row::AsBase:
    {
        const auto row = base.find(expected.number);
        ASSERT_NE(row, base.end()) << where << ": the base build answers it";
        EXPECT_TRUE(request.handler == row->second.handler && request.worker == row->second.worker) << where;
        break;
    }
    case Row::Done:
        EXPECT_TRUE(request.handler == nullptr && request.worker == &ser260::AnswerDone) << where;
        break;
    case Row::Own:
        EXPECT_TRUE(request.handler == nullptr && request.worker == expected.own) << where;
        break;
    }
}

// The library in slot 19 takes the library-screen scope for a library screen (wParam 2) alone, entered
// and left depth times over.
inline void ExpectLibraryScreenScopeOfKindTwoAlone(const std::string& where, int depth = 1)
{
    ProjectSettings library;
    library.m_ProjectFolder = "C:\\Library\\";
    const LPARAM folder = reinterpret_cast<LPARAM>(&library);
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_ENTER_LIBRARY_SCREEN, 1, folder), 0) << where;
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LEAVE_LIBRARY_SCREEN, 3, 0), 0) << where;
    for (int level = 0; level < depth; ++level)
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_ENTER_LIBRARY_SCREEN, 2, folder), 1)
            << where << " " << level;
    for (int level = 0; level < depth; ++level)
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LEAVE_LIBRARY_SCREEN, 2, 0), 1) << where << " " << level;
}

// Each series' library of the format, "<Series>\<Series>Serialization_<format>.dll" from the
// installation, in slot 19 beside the current serializer while check(row, its name) runs, and out of
// the slot once freed. The caller's slot table process stays up around it.
template <class Builds, class Check>
void ForEachInstalledLibrary(const Builds& builds, const char* format, Check check)
{
    HINSTANCE current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    ASSERT_NE(current, nullptr);
    for (const SeriesBuild& row : builds)
    {
        const std::string name =
            std::string(row.series) + "\\" + row.series + "Serialization_" + format + ".dll";
        HINSTANCE library = AfxLoadLibrary(InstalledFile(name).c_str());
        ASSERT_NE(library, nullptr) << name;
        ASSERT_NE(GetSlotWindow(SLOT_SERIALIZER), nullptr) << name;
        EXPECT_NE(GetSlotWindow(SLOT_SERIALIZER), GetSlotWindow(SLOT_CURRENT_SERIALIZER));
        check(row, name);
        AfxFreeLibrary(library);
        EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), nullptr) << name << " leaves the slot when freed";
    }
    AfxFreeLibrary(current);
}

// A second load of the installed library name, while ForEachInstalledLibrary holds it, finds the module
// already loaded and keeps its one window in slot 19.
inline void ExpectSecondLoadKeepsTheWindow(const std::string& name)
{
    const std::string path = InstalledFile(name);
    HMODULE loaded = ::GetModuleHandleA(path.c_str());
    ASSERT_NE(loaded, nullptr) << name;
    HWND window = GetSlotWindow(SLOT_SERIALIZER);
    HINSTANCE again = AfxLoadLibrary(path.c_str());
    EXPECT_EQ(again, loaded) << name;
    EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), window) << name;
    if (again != nullptr)
        AfxFreeLibrary(again);
}

// The numbers from first to last, which the library in slot 19 does not answer.
inline void ExpectUnanswered(UINT first, UINT last, const std::string& where)
{
    for (UINT number = first; number <= last; ++number)
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, number, 0, 0), 0) << where << " " << number;
}

// The text side file pair as the senders number it: the lower number (1064) reads the file into the text,
// the higher (1065) writes the text as the whole file. Of each pair of the format's tables (1064/1065,
// 1073/1074, 1075/1076, 1079/1080) the lower is the read, whatever order the names are listed in.
inline void ExpectTextFileReadAtTheLowerNumber(const std::string& where)
{
    TempFolder folder;
    const CString path = folder.Write("Notes.txt", "one\ntwo\r\n").c_str();
    CString text = "kept";
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_TEXT_FILE, reinterpret_cast<WPARAM>(&text),
                         reinterpret_cast<LPARAM>(&path)),
              1)
        << where;
    EXPECT_STREQ(text, "one\r\ntwo") << where << ": the file is read, not written";
    EXPECT_EQ(TempFolder::Read(std::string(path)), "one\ntwo\r\n") << where;
    const CString written = folder.File("Written.txt").c_str();
    text = "three";
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_TEXT_FILE, reinterpret_cast<WPARAM>(&text),
                         reinterpret_cast<LPARAM>(&written)),
              1)
        << where;
    EXPECT_EQ(TempFolder::Read(std::string(written)), "three") << where;
}
} // namespace SerializerBuildRows
