#include "ProjectListsBench.h"

#include <windows.h>

#include <cstdio>

#include "BenchClock.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
constexpr int kBanks = 2;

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
    const LARGE_INTEGER end = Now();
    for (const std::string& path : paths)
    {
        DeleteFileA(path.c_str());
        DeleteFileA((path + ".copy").c_str());
    }
    return Seconds(start, end);
}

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
        message->m_Usage.Add(use);
        set.m_Elements.Add(message);
    }
}
} // namespace

void RunScreenListBench(SlotTableProcess& process, const std::string& folder,
                        const std::vector<std::unique_ptr<ScreenFileRequest>>& screens)
{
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
    list.m_GroupStarts.Add(0);
    for (int kind = 0; kind < 2; ++kind)
    {
        if (kind == 1)
            list.m_GroupStarts.Add(static_cast<DWORD>(list.GetCount()));
        for (const auto& screen : screens)
            if (screen->m_ScreenKind == kind)
                list.AddScreen(new ScreenFileRequest(*screen));
    }
    list.m_Total = static_cast<uint32_t>(list.GetCount());
    CString folderText = folder.c_str();
    const LARGE_INTEGER saveStart = Now();
    const LRESULT saved =
        Ask(WM_SER_SAVE_SCREENS_FILE, reinterpret_cast<WPARAM>(&folderText), reinterpret_cast<LPARAM>(&list));
    const LARGE_INTEGER loadStart = Now();
    const LRESULT loaded = Ask(WM_SER_LOAD_SCREENS_FILE, 26, reinterpret_cast<LPARAM>(&folderText));
    const LARGE_INTEGER end = Now();
    const double copy = RawCopySeconds({folder + "Screens.dat"});
    printf(
        "screen list %5d screens: save %.3f s, load %.3f s, raw copy %.3f s, read back %d, answers %d %d\n",
        list.GetCount(), Seconds(saveStart, loadStart), Seconds(loadStart, end), copy, added,
        static_cast<int>(saved), static_cast<int>(loaded));
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, nullptr);
    process.Table().RegisterSlot(SLOT_FONT_MANAGER, nullptr);
}

void RunMessageBench(SlotTableProcess& process, const std::string& folder, int messages)
{
    ConditionListRecord held;
    FillMessages(held, messages);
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
    const LARGE_INTEGER saveStart = Now();
    const LRESULT saved = Ask(WM_SER_SAVE_MESSAGE_FILE, reinterpret_cast<WPARAM>(&folderText),
                              reinterpret_cast<LPARAM>(&folderText));
    const LARGE_INTEGER loadStart = Now();
    ConditionListRecord set;
    const LRESULT loaded =
        Ask(WM_SER_LOAD_MESSAGE_FILE, reinterpret_cast<WPARAM>(&folderText), reinterpret_cast<LPARAM>(&set));
    const LARGE_INTEGER end = Now();
    const double copy = RawCopySeconds({folder + "Bank0.msg", folder + "Bank1.msg", folder + "Message.dat"});
    printf("messages    %5d in %d banks: save %.3f s, load %.3f s, raw copy %.3f s, read back %d, answers %d "
           "%d\n",
           messages, kBanks, Seconds(saveStart, loadStart), Seconds(loadStart, end), copy,
           set.m_Elements.GetSize(), static_cast<int>(saved), static_cast<int>(loaded));
    process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, nullptr);
    process.Table().RegisterSlot(SLOT_PROJECT_DB, nullptr);
    process.Table().RegisterSlot(SLOT_FONT_MANAGER, nullptr);
}
