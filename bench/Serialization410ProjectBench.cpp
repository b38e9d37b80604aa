#include "Serialization410ProjectBench.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "BenchHub.h"
#include "ThreadSampler.h"
#include "bench/BenchClock.h"
#include "bench/FlushedCopy.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureDataRequest.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Format410/Serializer410Builds.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Records/Project/SecurityGroupRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "Records/Scripts/ScriptItemList.h"
#include "Records/Values/CPictureLibraryList.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
struct StepTime
{
    const char* phase;
    const char* step;
    double milliseconds;
};
using StepTimes = std::vector<StepTime>;

constexpr int kRowLength = 64; // bytes of a picture row
constexpr int kRowCount = 32;
constexpr int kLibraries = 10;
constexpr int kMessagesPerScreen = 10;
constexpr int kMessageSets = 16;
constexpr int kScreensPerSecurityGroup = 2;
constexpr int kUsesPerSecurityGroup = 4;
constexpr int kTagsPerScreen = 10;
constexpr int kScriptsPerScreen = 1;
constexpr int kScriptCodeBytes = 64;

// The picture manager's library list: the pictures spread over the libraries, every tenth on the card.
void FillPictures(CPictureLibraryList& list, int pictures)
{
    for (int l = 0; l < kLibraries; ++l)
    {
        auto* library = new CPictureLibrary();
        library->m_LibraryName.Format("Lib%d", l);
        list.m_Libraries.Add(TakeOwnership(library));
    }
    for (int p = 0; p < pictures; ++p)
    {
        auto* entry = new CPictureEntry();
        entry->m_PictureNumber = p + 1;
        entry->m_PictureName.Format("Picture%d", p + 1);
        entry->m_LibraryName.Format("Lib%d", p % kLibraries);
        entry->m_Width = kRowLength;
        entry->m_Height = kRowCount;
        entry->m_Flags = p % 10 == 9 ? PictureEntryBase::kStoredInConfiguration : 0;
        entry->m_DataSize = kRowLength * kRowCount;
        list.GetLibrary(p % kLibraries)->m_Pictures.Add(TakeOwnership(entry));
    }
}

LRESULT AnswerPictures(UINT message, WPARAM wParam, LPARAM lParam, int pictures)
{
    if (message == WM_PIC_GET_LIBRARY_LIST)
    {
        FillPictures(*reinterpret_cast<CPictureLibraryList*>(lParam), pictures);
        return 1;
    }
    if (message != WM_PIC_GET_PICTURE_DATA)
        return 0;
    const auto& entry = *reinterpret_cast<const CPictureEntry*>(wParam);
    auto& request = *reinterpret_cast<PictureDataRequest*>(lParam);
    request.m_Data = new uint8_t[entry.m_DataSize];
    for (int32_t i = 0; i < entry.m_DataSize; ++i)
        request.m_Data[i] = static_cast<uint8_t>((i / 7 + entry.m_PictureNumber) & 0xFF);
    return 1;
}

LRESULT AnswerDatabase(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PDB_GET_LANGUAGE_TEXT)
    {
        reinterpret_cast<CString*>(lParam)->Format("Set%d.msg", static_cast<int>(wParam));
        return 1;
    }
    if (message == WM_PDB_RGB_TO_COLOUR || message == WM_PDB_COLOUR_TO_RGB)
    {
        *reinterpret_cast<uint32_t*>(lParam) = static_cast<uint32_t>(wParam);
        return 1;
    }
    const char* extension = message == WM_PDB_GET_TAG_ARCHIVE_EXTENSION                ? "tgz"
                            : message == WM_PDB_GET_PICTURE_CONTAINER_EXTENSION        ? "ptf"
                            : message == WM_PDB_GET_CARD_CONTAINER_EXTENSION           ? "pcf"
                            : message == WM_PDB_GET_PACKED_CONTAINER_EXTENSION         ? "ptz"
                            : message == WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION    ? "pcz"
                            : message == WM_PDB_GET_SCRIPT_FILE_EXTENSION              ? "scp"
                                                                                       : nullptr;
    if (extension == nullptr)
        return 0;
    *reinterpret_cast<CString*>(lParam) = extension;
    return 1;
}

// The script store: each script with its compiled code, a source text and the button that uses it.
void FillScripts(ScriptItemList& list, int scripts)
{
    for (int s = 0; s < scripts; ++s)
    {
        auto* script = new ScriptItemRecord;
        script->m_ScriptNumber = static_cast<uint32_t>(s + 1);
        script->m_Name.Format("Script%d", s + 1);
        script->m_DataType = 3;
        for (int b = 0; b < kScriptCodeBytes; ++b)
            script->m_Bytes.Add(static_cast<uint8_t>(s + b));
        script->m_SourceText.Format("[W:D%d]=[W:D%d]+%d;\r\nIF([W:D%d]>100) [W:D%d]=0;", s, s + 1, s, s, s);
        script->AddUse(0, static_cast<uint32_t>(s + 1), 1, "Button");
        list.Add(TakeOwnership(script));
    }
}

// The message manager's messages, each with one text in one of the sets and one use.
void FillMessages(ConditionListRecord& list, int messages)
{
    for (int m = 0; m < messages; ++m)
    {
        auto* message = new LabelTable;
        message->m_Number = m + 1;
        TextFontRecord item;
        item.m_Text.Format("Message %d\r\nline two", m + 1);
        message->SetItem(m % kMessageSets, item);
        auto* use = new LabelUsageEntry;
        use->m_HighWord = static_cast<uint16_t>(m / kMessagesPerScreen + 1);
        use->m_Name = "Lamp";
        message->m_Usage.Add(TakeOwnership(use));
        list.m_Elements.Add(TakeOwnership(message));
    }
}

LRESULT AnswerMessages(UINT message, WPARAM wParam, LPARAM lParam, const ConditionListRecord& held)
{
    switch (message)
    {
    case WM_MSGM_EXPORT_MESSAGES:
        for (int i = 0; i < held.m_Elements.GetSize(); ++i)
            reinterpret_cast<ConditionListRecord*>(lParam)->m_Elements.Add(
                std::make_unique<LabelTable>(*held.m_Elements[i]));
        return 1;
    case WM_MSGM_GET_LANGUAGE_COUNT:
        *reinterpret_cast<int*>(wParam) = kMessageSets;
        return 1;
    case WM_MSGM_GET_LANGUAGE_NAME:
        sprintf(reinterpret_cast<char*>(lParam), "Set %d", static_cast<int>(wParam));
        return 1;
    default:
        return 0;
    }
}

LRESULT AnswerFonts(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_FONT_FIND_NUMBER_OF_TYPE)
    {
        *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(wParam);
        return 1;
    }
    return message == WM_FONT_DESCRIBE_FONT_TYPE ? 1 : 0;
}

// Security groups, each guarding objects on the screens.
void FillSecurityGroups(SecurityDataRecord& data, int groups)
{
    for (int g = 0; g < groups; ++g)
    {
        auto* group = new SecurityGroupRecord;
        group->m_Head.m_Index = static_cast<int16_t>(g);
        group->m_Head.m_Name.Format("Group %d", g);
        for (int u = 0; u < kUsesPerSecurityGroup; ++u)
        {
            auto* use = new IndexedTextRecord;
            use->m_Index = u % 2;
            use->m_ScreenNumber = static_cast<uint32_t>(g * kScreensPerSecurityGroup + 1);
            use->m_ObjectNumber = static_cast<uint32_t>(u + 1);
            use->m_Text = "Lamp";
            group->m_Uses.Add(TakeOwnership(use));
        }
        data.m_Groups.Add(TakeOwnership(group));
    }
}

// The project's tags, ten a screen, each used by a part of its screen.
void FillTags(DeviceFileRecord& list, int tags)
{
    for (int t = 0; t < tags; ++t)
    {
        auto* tag = new AddressUseRecord;
        tag->m_TagName.Format("Tag%d", t + 1);
        tag->m_AddressText.Format("D%d", t);
        tag->m_Comment = "Pump";
        tag->m_Address.m_DeviceNumber = 1;
        tag->m_Address.m_AddressNumber = static_cast<uint32_t>(t);
        tag->m_Address.m_BitNumber = 255;
        auto* use = new AddressUseEntry;
        use->m_ScreenKind = 0;
        use->m_ScreenNumber = t / kTagsPerScreen + 1;
        use->m_ObjectNumber = t % kTagsPerScreen + 1;
        use->m_Name = "Lamp";
        tag->m_Uses.Add(TakeOwnership(use));
        list.m_Addresses.Add(TakeOwnership(tag));
    }
}

CScreenIndexRecord ScreenList(int screens)
{
    CScreenIndexRecord list;
    list.m_GroupStarts.Add(0);
    for (int s = 0; s < screens; ++s)
    {
        auto* screen = new ScreenFileRequest;
        screen->m_ScreenKind = s % 2;
        screen->m_ScreenNumber = s + 1;
        screen->m_Width = 320;
        screen->m_Height = 240;
        list.AddScreen(screen);
    }
    list.m_Total = screens;
    return list;
}

// Every file the saves wrote (or those of the pattern), copied beside itself (each copy flushed to disk
// once when asked), and the copies removed again.
void CopyWritten(const std::string& folder, bool remove, const char* pattern = "*", bool flushed = false)
{
    WIN32_FIND_DATAA found = {};
    HANDLE search = FindFirstFileA((folder + pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    std::vector<std::string> names;
    do
    {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    for (const std::string& name : names)
    {
        if (remove)
            DeleteFileA((folder + name).c_str());
        else if (name.find(".copy") != std::string::npos)
            continue;
        else if (flushed)
            CopyFlushed((folder + name).c_str(), (folder + name + ".copy").c_str());
        else
            CopyFileA((folder + name).c_str(), (folder + name + ".copy").c_str(), FALSE);
    }
}
void PrintSteps(int screens, const StepTimes& steps)
{
    printf("project file steps, %5d screens:", screens);
    const char* phase = "";
    for (const StepTime& step : steps)
    {
        // The phase is named before its first request: "save screens ..., load screens ...".
        printf(" %s%s%s %.2f ms,", strcmp(phase, step.phase) == 0 ? "" : step.phase,
               strcmp(phase, step.phase) == 0 ? "" : " ", step.step, step.milliseconds);
        phase = step.phase;
    }
    printf("\n");
}
} // namespace

void RunProjectFiles410(const std::string& folder, int screens)
{
    SlotTableProcess process;
    // The program's hub names the plain tag file "<project>.host1.tag".
    BenchHub hub(process, InstallationFolder());
    int added = 0;
    RecordingWindow projects, database, strings, pictures;
    projects.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PM_GET_PROJECT_FOLDER)
                *reinterpret_cast<CString*>(lParam) = folder.c_str();
            else if (message == WM_PM_GET_PROJECT_NAME)
                *reinterpret_cast<CString*>(lParam) = "Bench";
            else if (message == WM_PM_GET_FLAG_32)
                *reinterpret_cast<int32_t*>(lParam) = 1;
            else if (message == WM_PM_ADD_SCREENS)
                added += reinterpret_cast<CScreenIndexRecord*>(lParam)->GetCount();
            else
                return 0;
            return 1;
        });
    database.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerDatabase(message, wParam, lParam); });
    strings.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_STR_GET_MESSAGE_TEXT)
                return 0;
            *reinterpret_cast<CString*>(lParam) = "message";
            return 1;
        });
    pictures.SetScript([screens](UINT message, WPARAM wParam, LPARAM lParam)
                       { return AnswerPictures(message, wParam, lParam, screens); });
    ConditionListRecord held;
    FillMessages(held, screens * kMessagesPerScreen);
    RecordingWindow messages, fonts;
    messages.SetScript([&held](UINT message, WPARAM wParam, LPARAM lParam)
                       { return AnswerMessages(message, wParam, lParam, held); });
    fonts.SetScript(&AnswerFonts);
    // The device manager's tags, none of them the internal device's; the archive stand-in packs the
    // tag files.
    RecordingWindow devices(
        [screens](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DM_COLLECT_DEVICE_DATA)
                return 0;
            if (wParam != TAG_FILE_INTERNAL_DEVICE)
                FillTags(*reinterpret_cast<DeviceFileRecord*>(lParam), screens * kTagsPerScreen);
            return 1;
        });
    process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, devices.Handle());
    HINSTANCE archive = AfxLoadLibrary(InstalledFile("PLUGINS\\Baskel.dll").c_str());
    process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, messages.Handle());
    process.Table().RegisterSlot(SLOT_FONT_MANAGER, fonts.Handle());
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
    process.Table().RegisterSlot(SLOT_PROJECT_DB, database.Handle());
    process.Table().RegisterSlot(SLOT_STRING_RESOURCES, strings.Handle());
    process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, pictures.Handle());
    CSerializerWnd window(ser410::Rask410Build());
    window.Initialize();
    process.Table().RegisterSlot(SLOT_SERIALIZER, window.GetSafeHwnd());

    CScreenIndexRecord list = ScreenList(screens);
    CPictureLibraryList library;
    FillPictures(library, screens);
    CString projectFolder = folder.c_str();
    SecurityDataRecord security;
    FillSecurityGroups(security, screens / kScreensPerSecurityGroup);
    ScriptItemList scripts;
    FillScripts(scripts, screens * kScriptsPerScreen);
    int failures = 0;
    StepTimes steps;
    // With PROJECT_FILE_SAMPLES set, a sampling profile (ThreadSampler) of the saves ("save"), of the
    // loads ("load"), or of one request of either ("save tags", "load messages").
    const char* sampled = getenv("PROJECT_FILE_SAMPLES");
    const char* phase = "save";
    std::unique_ptr<ThreadSampler> phaseSampler;
    const auto samplePhase = [&](const char* next)
    {
        if (phaseSampler != nullptr)
            phaseSampler->Print();
        phase = next;
        phaseSampler.reset(sampled != nullptr && strcmp(sampled, phase) == 0 ? new ThreadSampler() : nullptr);
    };
    // Each request timed alone, so that a step growing faster than the project shows by name.
    auto send = [&](const char* step, UINT message, WPARAM wParam, LPARAM lParam)
    {
        std::unique_ptr<ThreadSampler> sampler;
        if (sampled != nullptr && std::string(sampled) == std::string(phase) + " " + step)
            sampler = std::make_unique<ThreadSampler>();
        const LARGE_INTEGER start = Now();
        const bool failed = SendToSlot(SLOT_SERIALIZER, message, wParam, lParam) != 1;
        steps.push_back({phase, step, Milliseconds(start, Now())});
        if (sampler != nullptr)
            sampler->Print();
        failures += failed ? 1 : 0;
        if (failed)
            printf("failed: %s\n", step);
    };
    samplePhase("save");
    const LARGE_INTEGER saveStart = Now();
    send("screens", WM_SER_SAVE_SCREENS_FILE, 0, reinterpret_cast<LPARAM>(&list));
    send("pictures", WM_SER_SAVE_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&library));
    send("messages", WM_SER_SAVE_MESSAGE_FILE, 0, 0);
    send("security", WM_SER_SAVE_SECURITY_FILE, 0, reinterpret_cast<LPARAM>(&security));
    send("tags", WM_SER_PACK_TAG_FILES, 0, 0);
    send("scripts", WM_SER_SAVE_SCRIPT_FILE, reinterpret_cast<WPARAM>(&projectFolder),
         reinterpret_cast<LPARAM>(&scripts));
    const LARGE_INTEGER loadStart = Now();
    samplePhase("load");
    send("screens", WM_SER_LOAD_SCREENS_FILE, 0, reinterpret_cast<LPARAM>(&projectFolder));
    CPictureLibraryList read;
    send("pictures", WM_SER_LOAD_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&read));
    ConditionListRecord readMessages;
    send("messages", WM_SER_LOAD_MESSAGE_FILE, reinterpret_cast<WPARAM>(&projectFolder),
         reinterpret_cast<LPARAM>(&readMessages));
    SecurityDataRecord readSecurity;
    send("security", WM_SER_LOAD_SECURITY_FILE, 0, reinterpret_cast<LPARAM>(&readSecurity));
    DeviceFileRecord readTags;
    send("tags", WM_SER_LOAD_DEVICE_FILE, 0, reinterpret_cast<LPARAM>(&readTags));
    const double tagLoad = steps.back().milliseconds;
    ScriptItemList readScripts;
    send("scripts", WM_SER_LOAD_SCRIPT_FILE, reinterpret_cast<WPARAM>(&projectFolder),
         reinterpret_cast<LPARAM>(&readScripts));
    const LARGE_INTEGER copyStart = Now();
    samplePhase("copy");
    CopyWritten(folder, false);
    const LARGE_INTEGER end = Now();
    CopyWritten(folder, true, "*.copy");
    // The floor of a safe save: the same copies, each flushed to disk once before it counts as written.
    const LARGE_INTEGER flushedStart = Now();
    CopyWritten(folder, false, "*", true);
    const LARGE_INTEGER flushedEnd = Now();
    CopyWritten(folder, true, "*.copy");
    // The tag load's floor: a copy of the files it reads, the tag files (a "Device.dat" an earlier
    // format left would be read too).
    const LARGE_INTEGER tagCopyStart = Now();
    CopyWritten(folder, false, "*.tag");
    CopyWritten(folder, false, "Device.dat");
    const LARGE_INTEGER tagCopyEnd = Now();
    CopyWritten(folder, true, "*.copy");
    // The loads' floor: a copy of the files they read, of the written ones less the picture containers
    // and the tag archive, which no load here opens.
    const LARGE_INTEGER readCopyStart = Now();
    for (const char* read : {"Screens.dat", "Picture.dat", "Message.dat", "*.msg", "PSec.dat", "*.tag", "*.scp",
                             "Script.dat"})
        CopyWritten(folder, false, read);
    const LARGE_INTEGER readCopyEnd = Now();
    printf("project files, %5d screens and pictures: save %.3f s, load %.3f s, raw copy %.3f s, flushed copy %.3f s, "
           "copy of the files read %.3f s, "
           "screens read %d, messages read %d, groups read %d, tags read %d, scripts read %d, failures %d\n",
           screens, Seconds(saveStart, loadStart), Seconds(loadStart, copyStart), Seconds(copyStart, end),
           Seconds(flushedStart, flushedEnd), Seconds(readCopyStart, readCopyEnd), added,
           static_cast<int>(readMessages.m_Elements.GetSize()), static_cast<int>(readSecurity.m_Groups.GetSize()),
           static_cast<int>(readTags.m_Addresses.GetSize()), readScripts.GetCount(), failures);
    // The tag files alone: their parse and walk grow with the tags, beside a copy of those files.
    printf("project tag files, %5d tags: load %.2f ms, raw copy %.2f ms\n", screens * kTagsPerScreen, tagLoad,
           Milliseconds(tagCopyStart, tagCopyEnd));
    PrintSteps(screens, steps);
    CopyWritten(folder, true);
    process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
    window.DestroyWindow();
    if (archive != nullptr)
        AfxFreeLibrary(archive);
    for (int slot : {SLOT_PROJECT_MANAGER, SLOT_PROJECT_DB, SLOT_STRING_RESOURCES, SLOT_PICTURE_MANAGER,
                     SLOT_MESSAGE_MANAGER, SLOT_FONT_MANAGER, SLOT_DEVICE_MANAGER})
        process.Table().RegisterSlot(slot, nullptr);
}
