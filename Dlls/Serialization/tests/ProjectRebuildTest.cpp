// The project rebuild (1043) through both installed serializers: a folder written under the name
// "Old" rebuilt for the project "New" opens again through the project-file requests; the tag files
// follow the project name; files a project may lack count as empty, while a real failure answers 0 with
// its message and a tight volume writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Format470/Serializer470Builds.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format470/CProjectDatFile.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "RebuildFileExtensions.h"
#include "RecordingWindow.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/SecurityGroupRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "Records/Scripts/ScriptItemList.h"
#include "Records/Values/CPictureEntry.h"
#include "Records/Values/CPictureLibrary.h"
#include "Records/Values/CPictureLibraryList.h"
#include "ScreenDocumentFixtures.h"
#include "Service/CProjectFilesRebuilder.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SideFiles/IFreeSpaceQuery.h"
#include "SideFiles/PictureLibraryFiles.h"
#include "SideFiles/ScreensFile.h"
#include "SideFiles/SecurityDataFile.h"
#include "SideFiles/SystemFreeSpaceQuery.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace ProjectRebuildTests
{
// The hub script answers with this suffix, so a rebuild for "New" is expected to write
// "New.host1.tag".
const char kTagSuffix[] = ".host1.tag";

// A base screen of the number with two parts, linked to screen 7 and to itself, laid out as the
// documents store it.
std::string BaseScreenBytes(int16_t number, const std::vector<FixturePart>& parts = {{TYPE_NUM_DISPLAY, "Level", 10, 20},
                                                                                   {TYPE_NUM_INPUT, "Set", 30, 40}})
{
    // Offsets count from the start of the file. The fixed fields take 12 + 36 + 8 = 56 bytes and
    // the padded title 8 more, so the figures start at 64, the table at 68 and the parts at 68 +
    // 16 + 4 = 88. A field added below must move these numbers too.
    const uint32_t figure = 64, table = figure + 4, part = table + 2 * 8 + 4;
    // The parts are stored first, because each later offset depends on the length of their records
    // and entries.
    const StoredParts stored = StoreParts(parts, part, 0);
    const uint32_t script = part + static_cast<uint32_t>(stored.records.size());
    const uint32_t value = script + 4, entries = value + 4;
    const uint32_t addresses = entries + static_cast<uint32_t>(stored.entries.size()) + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(number).I16(320).I16(240).U8(0x21).U8(0).I16(1);
    bytes.U32(figure).U32(table).U32(0).U32(part).U32(script).U32(value).U32(entries).U32(0).U32(addresses);
    bytes.U8(0).U8(0).U16(0).U8(0x03).U8(0).U8(0).U8(0);
    bytes.PaddedText("MAIN");
    bytes.U32(0xFFFFFFFF); // no figures
    // Two table entries of 8 bytes and a closing zero of 4 make up the 20 bytes between table and
    // part.
    bytes.I16(7).U16(0).I16(100).I16(50).I16(number).U16(0).I16(0).I16(0).U32(0);
    bytes.Raw(stored.records).U32(0xFFFFFFFF);
    bytes.I16(0).I16(-1);
    // The zero after the entries is the extra 4 counted in the addresses offset.
    bytes.Raw(stored.entries).U32(0);
    bytes.U32(0);
    return bytes.Bytes();
}

// Builds a tag whose uses all name screen 99, which no test writes, so each of them must be gone
// after a rebuild. The caller receives a raw pointer and has to take ownership of it.
AddressUseRecord* Tag(uint8_t device, uint32_t number, const char* name, int staleUses)
{
    auto* tag = new AddressUseRecord;
    tag->m_Address.m_DeviceNumber = device;
    tag->m_Address.m_AddressNumber = number;
    tag->m_TagName = name;
    for (int i = 0; i < staleUses; ++i)
    {
        auto* use = new AddressUseEntry;
        use->m_ScreenNumber = 99;
        use->m_Name = "gone";
        tag->m_Uses.Add(TakeOwnership(use));
    }
    return tag;
}

// Reports ten free bytes for whatever path it is asked about, so a rebuild that needs a copy of
// even a small file finds too little room.
class TightVolume : public IFreeSpaceQuery
{
public:
    uint64_t FreeBytesAt(const CString&) const override { return 10; }
};

// Loads both serializers into a process whose other components are scripted windows. A test writes
// files into the current case folder, calls Rebuild and reads the result back from the folder or
// through load requests. The scripts read m_path when they are asked, so NewFolder also moves the
// project folder that the project manager reports.
class ProjectRebuild : public ::testing::Test
{
protected:
    ProjectRebuild() : m_devices(m_process)
    {
        // The first folder is made before anything else, so m_path is already valid when a script
        // answers with it. Tests without a loop work in this folder.
        NewFolder();
        // Message texts "M<number>", each with room for the path it names.
        m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_STR_GET_MESSAGE_TEXT)
                    return 0;
                // The doubled percent sign survives this Format as a placeholder: number 12
                // becomes "M12 %s", into which the path is put later. The full-disk text names no
                // path and therefore gets no placeholder.
                reinterpret_cast<CString*>(lParam)->Format(
                    wParam == TXT_MSG_SER_DISK_FULL ? "M%u" : "M%u %%s", static_cast<unsigned>(wParam));
                return 1;
            });
        m_database.SetScript([](UINT message, WPARAM wParam, LPARAM lParam)
                             { return AnswerDatabase(message, wParam, lParam); });
        m_projects.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // The project manager always reports the current name "New"; the old name reaches
                // the rebuild only through the settings record. Added screens are accepted without
                // being kept, and any other message answers 0.
                if (message == WM_PM_GET_PROJECT_FOLDER)
                    *reinterpret_cast<CString*>(lParam) = m_path.c_str();
                else if (message == WM_PM_GET_PROJECT_NAME)
                    *reinterpret_cast<CString*>(lParam) = "New";
                else if (message == WM_PM_GET_PROJECT_SETTINGS)
                    reinterpret_cast<ProjectSettings*>(lParam)->CopyFrom(Record());
                else if (message != WM_PM_ADD_SCREENS)
                    return 0;
                return 1;
            });
        // The device manager's tags; what the double knows of addresses it answers itself.
        m_deviceManager.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // The two reload messages are noted in order of arrival and go no further, so a
                // test can compare the exact sequence.
                if (message == WM_DM_OPEN_TAG_FILE || message == WM_DM_REQUEST_LEGACY_DEVICE_FILE)
                {
                    m_reloads.push_back(message);
                    return 1;
                }
                if (message != WM_DM_COLLECT_DEVICE_DATA)
                    return SendMessageA(m_devices.m_window.Handle(), message, wParam, lParam);
                auto& list = *reinterpret_cast<DeviceFileRecord*>(lParam);
                // Only a request for something other than the internal device gets tags. "Start"
                // at 1:100 matches the address in the project file, "Speed" at 1:300 the one in
                // the script, and "Spare" at 1:999 is used by nothing. The internal device's list
                // stays empty but still counts as answered.
                if (wParam != TAG_FILE_INTERNAL_DEVICE)
                {
                    list.m_Addresses.Add(TakeOwnership(Tag(1, 100, "Start", 1)));
                    list.m_Addresses.Add(TakeOwnership(Tag(1, 300, "Speed", 1)));
                    list.m_Addresses.Add(TakeOwnership(Tag(1, 999, "Spare", 2)));
                }
                return 1;
            });
        m_current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        m_version470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
        m_hub.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // This window stands in front of the process's own hub window: it answers the tag
                // file name itself and passes everything else on.
                if (message != WM_HUB_GET_TAG_FILE_NAME)
                    return SendMessageA(m_process.HubWindow(), message, wParam, lParam);
                *reinterpret_cast<CString*>(wParam) = kTagSuffix;
                return 1;
            });
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_deviceManager.Handle());
        m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
        m_fonts.SetScript(&AnswerFonts);
        m_process.Table().RegisterSlot(SLOT_FONT_MANAGER, m_fonts.Handle());
    }

    ~ProjectRebuild() override
    {
        // m_hub is declared after m_process and so is destroyed before it. Putting the process's
        // own hub window back keeps the slot from holding the handle of a destroyed window.
        m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow());
        AfxFreeLibrary(m_version470);
        AfxFreeLibrary(m_current);
    }

    static LRESULT AnswerDatabase(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Extension requests are tried first; only what they leave unanswered reaches the switch.
        if (AnswerRebuildFileExtension(message, wParam, lParam))
            return 1;
        // lParam is a CString only for the language text. The colour cases cast it again to their
        // own type and must not touch this reference.
        auto& text = *reinterpret_cast<CString*>(lParam);
        switch (message)
        {
        case WM_PDB_GET_LANGUAGE_TEXT:
            // There is a single language bank, number 0; any other number answers 0.
            if (wParam != 0)
                return 0;
            text = "Bank0.msg";
            return 1;
        // A colour is reduced to its red part and the reverse request puts it back there: RGB(5,
        // 0, 0) becomes 5 and then RGB(5, 0, 0) again. The round trip holds for 0 to 255 as long
        // as green and blue are zero.
        case WM_PDB_RGB_TO_COLOUR:
            *reinterpret_cast<uint32_t*>(lParam) = GetRValue(static_cast<COLORREF>(wParam));
            return 1;
        case WM_PDB_COLOUR_TO_RGB:
            *reinterpret_cast<COLORREF*>(lParam) = RGB(wParam, 0, 0);
            return 1;
        default:
            return 0;
        }
    }

    // Each font number serves as its own type, so describing font 1 writes type 1 and looking up
    // type 1 finds font 1. The type is one byte wide, which limits the round trip to numbers up to
    // 255.
    static LRESULT AnswerFonts(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_FONT_DESCRIBE_FONT_TYPE)
        {
            auto& request = *reinterpret_cast<ScreenRecord*>(lParam);
            PanelFontRequest::WriteFontType(request,
                                            static_cast<uint8_t>(PanelFontRequest::FontNumber(request)));
            return 1;
        }
        if (message != WM_FONT_FIND_NUMBER_OF_TYPE)
            return 0;
        *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(wParam);
        return 1;
    }

    // Message 5 in one bank with a use that no file holds any more, written through 1037; the
    // logging settings name it for their first alarm channel, through 1082.
    void WriteMessagesAndLogging(int slot)
    {
        // This message manager exists only while the message file is written. The save request
        // below carries just the folder; the message, the language count and the language name
        // come from this script when the serializer asks for them.
        RecordingWindow manager(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_MSGM_EXPORT_MESSAGES)
                {
                    auto* held = new LabelTable;
                    held->m_Number = 5;
                    TextFontRecord text;
                    text.m_Text = "Pump failed";
                    text.m_FontNumber = 1;
                    held->SetItem(0, text);
                    // The stale use names 99, which no file in the folder backs up; the rebuild
                    // has to replace it with the use from the logging settings.
                    auto* use = new LabelUsageEntry;
                    use->m_HighWord = 99;
                    use->m_Name = "gone";
                    held->m_Usage.Add(TakeOwnership(use));
                    reinterpret_cast<ConditionListRecord*>(lParam)->m_Elements.Add(TakeOwnership(held));
                }
                else if (message == WM_MSGM_GET_LANGUAGE_COUNT)
                    *reinterpret_cast<int*>(wParam) = 1;
                else if (message == WM_MSGM_GET_LANGUAGE_NAME)
                    lstrcpynA(reinterpret_cast<char*>(lParam), "English", MESSAGE_LANGUAGE_NAME_MAX);
                else if (message != WM_MSGM_SET_LANGUAGE_LIST)
                    return 0;
                return 1;
            });
        m_process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, manager.Handle());
        CString folder = m_path.c_str();
        ASSERT_EQ(SendToSlot(slot, WM_SER_SAVE_MESSAGE_FILE, reinterpret_cast<WPARAM>(&folder),
                             reinterpret_cast<LPARAM>(&folder)),
                  1);
        // The window is destroyed when this function returns, so its slot is emptied first. The
        // rebuild that follows runs without a message manager and has to take the messages from
        // the file.
        m_process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, nullptr);
        ProjectSettingsBundle bundle;
        bundle.m_Settings.m_ProjectFolder = folder;
        bundle.m_Settings.m_ProjectName = "New";
        bundle.m_LoggingSettings.m_Entries.SetSize(20);
        bundle.m_CellTable.m_ChannelCount = 1;
        bundle.m_CellTable.m_Cells.SetSize(16);
        // Cell 0 belongs to the first channel and its value 5 is the number of the message written
        // above. This link is what gives message 5 its one use after the rebuild.
        bundle.m_CellTable.m_Cells[0].BitValueA() = 5;
        ASSERT_EQ(SendToSlot(slot, WM_SER_EXPORT_LOGGING_SETTINGS_CSV, 0, reinterpret_cast<LPARAM>(&bundle)),
                  1);
    }

    // The settings as they stand after a copy: the project is called "New" and was called "Old".
    // Files beginning with "Old" therefore belong to the previous name, while a name such as
    // "Plant" is a foreign one.
    ProjectSettings Record() const
    {
        ProjectSettings record;
        record.m_ProjectFolder = m_path.c_str();
        record.m_ProjectName = "New";
        record.m_PreConversionName = "Old";
        return record;
    }

    // One request runs the whole rebuild, although its constant speaks only of tag files. The
    // settings record travels in wParam and the folder in lParam; the answer is 1 for success and
    // 0 for failure.
    LRESULT Rebuild(int slot, const ProjectSettings& record)
    {
        CString folder = m_path.c_str();
        return SendToSlot(slot, WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(&record),
                          reinterpret_cast<LPARAM>(&folder));
    }

    // The project file "New.vqp" as a copy made under the name "Old" left it, using the address 1:100.
    void WriteProjectFile()
    {
        ProjectSettingsBundle bundle;
        bundle.m_Settings.m_ProjectFolder = m_path.c_str();
        bundle.m_Settings.m_ProjectName = "Old";
        CProjectDatFile file;
        // This is the address of the tag "Start", which gets its only expected use from here.
        file.m_addressA1.device = 1;
        file.m_addressA1.number = 100;
        ASSERT_EQ(file.RewriteWithName(bundle), 1);
        // Only the file is renamed, not its content, so "New.vqp" still stores the name "Old" and
        // the rebuild has something to correct.
        ASSERT_TRUE(MoveFileExA(File("Old.vqp").c_str(), File("New.vqp").c_str(), MOVEFILE_REPLACE_EXISTING));
    }

    // The scripts: number 2 refers to the address 1:300 and carries a use that no file holds any more.
    void WriteScripts(int slot)
    {
        ScriptItemList scripts;
        auto* script = new ScriptItemRecord;
        script->m_ScriptNumber = 2;
        // The address 1:300 is that of the tag "Speed", so the script supplies that tag's only
        // expected use.
        NamedArrayRecord device;
        device.m_Address.m_Device = 1;
        device.m_Address.m_Address = 300;
        script->m_FirstArray.Add(device);
        // Screen 99 does not exist in the folder, so script 2 must come back without any use.
        script->AddUse(0, 99, 1, "gone");
        scripts.Add(TakeOwnership(script));
        CString folder = m_path.c_str();
        ASSERT_EQ(SendToSlot(slot, WM_SER_SAVE_SCRIPT_FILE, reinterpret_cast<WPARAM>(&folder),
                             reinterpret_cast<LPARAM>(&scripts)),
                  1);
    }

    // Writes one picture and one security group that carry the same stale use. Both files are
    // written directly, not through a slot, so they are the same for either serializer.
    void WritePicturesAndGroups()
    {
        CPictureLibraryList libraries;
        auto* library = new CPictureLibrary;
        library->m_LibraryName = "Icons";
        auto* picture = new CPictureEntry;
        picture->m_PictureNumber = 3;
        picture->m_PictureName = "BELL";
        auto* use = new IndexedTextRecord;
        use->m_Text = "gone";
        // The picture owns the use from here on. The raw pointer stays valid because libraries
        // lives until the function returns, and the group below takes a copy, so the two never
        // share a record.
        picture->m_References.Add(TakeOwnership(use));
        library->m_Pictures.Add(TakeOwnership(picture));
        libraries.m_Libraries.Add(TakeOwnership(library));
        ASSERT_EQ(PictureLibraryFiles().WritePictureDat(m_path.c_str(), libraries), 1);
        SecurityDataRecord groups;
        auto* group = new SecurityGroupRecord;
        group->m_Head.m_Index = 1;
        group->m_Head.m_Name = "Operators";
        group->m_Uses.Add(std::make_unique<IndexedTextRecord>(*use));
        groups.m_Groups.Add(TakeOwnership(group));
        const CString folder = m_path.c_str();
        ASSERT_EQ(SecurityDataFile().Save(&folder, &groups), 1);
    }

    // Each case works in a folder of its own.
    void NewFolder()
    {
        // The counter gives "case1\", "case2\" and so on. The closing backslash is needed because
        // File simply appends the name to the path.
        m_path = m_folder.File("case" + std::to_string(++m_cases) + "\\");
        CreateDirectoryA(m_path.c_str(), nullptr);
    }
    std::string File(const std::string& name) const { return m_path + name; }
    void Write(const std::string& name, const std::string& bytes) const
    {
        // Binary mode keeps line ends and screen bytes as they are given. The temporary stream
        // closes at the end of the statement, so the file is complete before the next request
        // reads it.
        std::ofstream(File(name), std::ios::binary) << bytes;
    }

    // Lists the names of the plain files in the case folder, without their paths. An empty list is
    // returned if the search cannot start.
    std::vector<std::string> FolderFiles() const
    {
        std::vector<std::string> names;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA(File("*.*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return names;
        // The first name comes from FindFirstFileA, so the body has to run before FindNextFileA is
        // called. Directories are skipped, which also removes "." and "..".
        do
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                names.push_back(found.cFileName);
        while (FindNextFileA(search, &found));
        FindClose(search);
        // The file system promises no order, and the tests compare whole lists, so the names are
        // sorted.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Has to stay ahead of m_devices, which is built from it: members are constructed in the order
    // of declaration and destroyed in reverse.
    SlotTableProcess m_process;
    TempFolder m_folder;
    std::string m_path;
    int m_cases = 0;
    DeviceManagerDouble m_devices;
    RecordingWindow m_strings;
    RecordingWindow m_fonts;
    RecordingWindow m_deviceManager;
    RecordingWindow m_database;
    RecordingWindow m_projects;
    RecordingWindow m_hub;
    MessageBoxAnswerer m_boxes;
    // Reload messages gather for the whole test. NewFolder does not empty the list, so a loop that
    // expects different messages for each case clears it itself.
    std::vector<UINT> m_reloads;
    HINSTANCE m_current = nullptr;
    HINSTANCE m_version470 = nullptr;
};

// Fills a folder with one file of each kind, each carrying stale uses where it can hold them,
// rebuilds it and reads everything back through the same slot. Both serializers must give the same
// result.
TEST_F(ProjectRebuild, AFolderWrittenUnderAnotherNameOpensAgainWithItsScreensAndUses)
{
    for (int slot : {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER})
    {
        NewFolder();
        WriteProjectFile();
        WriteScripts(slot);
        WritePicturesAndGroups();
        WriteMessagesAndLogging(slot);
        // Screens 3 and 12345 are valid and number 7 is not, so the index must end up with exactly
        // two entries.
        Write("B0003.scr", BaseScreenBytes(3));
        Write("B12345.scr", BaseScreenBytes(12345)); // a number of five digits
        Write("B0007.scr", "not a screen");
        Write("Old.ABTag.DAT", "[PROTOCOL_NAME]\r\n");
        // Boxes add up over both passes of the loop, so each pass compares with its own starting
        // count.
        const size_t boxesBefore = m_boxes.Count();

        ASSERT_EQ(Rebuild(slot, Record()), 1) << slot;

        // The damaged screen is told and left out; the others are listed under their full numbers.
        ASSERT_GT(m_boxes.Count(), boxesBefore) << slot;
        EXPECT_NE(m_boxes.Last().text.find("B0007.scr"), std::string::npos) << m_boxes.Last().text;
        CScreenIndexRecord screens;
        ASSERT_EQ(ScreensFile::Read(m_path.c_str(), screens), 1);
        ASSERT_EQ(screens.GetCount(), 2) << slot;
        std::vector<int32_t> numbers = {screens.GetScreen(0)->m_ScreenNumber,
                                        screens.GetScreen(1)->m_ScreenNumber};
        // The order of the entries in the index is not part of what is tested.
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, (std::vector<int32_t>{3, 12345})) << slot;

        // The project file now stores the current name; the controller file follows it.
        ProjectSettingsBundle reread;
        reread.m_Settings.m_ProjectFolder = m_path.c_str();
        // The name is needed to find "New.vqp". As it is "New" already, the check after reading
        // fails only if the file puts another name, such as "Old", in its place.
        reread.m_Settings.m_ProjectName = "New";
        CProjectDatFile projectFile;
        ASSERT_EQ(projectFile.ReadBlocks(reread), 1);
        EXPECT_EQ(reread.m_Settings.m_ProjectName, "New");
        const std::vector<std::string> files = FolderFiles();
        EXPECT_NE(std::find(files.begin(), files.end(), "New.ABTag.DAT"), files.end());
        EXPECT_EQ(std::find(files.begin(), files.end(), "Old.ABTag.DAT"), files.end());

        // The tags read back with the uses the project's files hold, the stale ones gone.
        DeviceFileRecord tags;
        ASSERT_EQ(SendToSlot(slot, WM_SER_LOAD_DEVICE_FILE, 0, reinterpret_cast<LPARAM>(&tags)), 1) << slot;
        // Collects the uses by tag name as "screen kind/object number". A tag without uses has no
        // entry, and the lookup below then yields an empty list.
        std::map<std::string, std::vector<std::string>> uses;
        for (int i = 0; i < tags.m_Addresses.GetSize(); ++i)
        {
            const auto& tag = *static_cast<const AddressUseRecord*>(tags.m_Addresses[i]);
            for (int u = 0; u < tag.m_Uses.GetSize(); ++u)
            {
                const auto& use = *static_cast<const AddressUseEntry*>(tag.m_Uses[u]);
                uses[std::string(tag.m_TagName)].push_back(std::to_string(use.m_ScreenKind) + "/" +
                                                           std::to_string(use.m_ObjectNumber));
            }
        }
        // The whole list is compared, so this proves both that the new use is there and that the
        // stale one on screen 99 is gone. The kind -1 marks these uses, which come from the
        // project file and the script and not from a screen.
        EXPECT_EQ(uses["Start"], std::vector<std::string>{"-1/1"}) << slot; // the project file's, use 1
        EXPECT_EQ(uses["Speed"], std::vector<std::string>{"-1/6"}) << slot; // the script's own, use 6
        EXPECT_TRUE(uses["Spare"].empty()) << slot;

        // Scripts, pictures and groups keep their entries; no file holds their old uses any more.
        ScriptItemList scripts;
        CString folder = m_path.c_str();
        ASSERT_EQ(SendToSlot(slot, WM_SER_LOAD_SCRIPT_FILE, reinterpret_cast<WPARAM>(&folder),
                             reinterpret_cast<LPARAM>(&scripts)),
                  1);
        ASSERT_EQ(scripts.GetCount(), 1);
        EXPECT_EQ(scripts.At(0).m_ScriptNumber, 2u);
        // Script 2 keeps its number and content but loses its use, because neither valid screen
        // runs it.
        EXPECT_EQ(scripts.At(0).m_Uses.GetSize(), 0);
        CPictureLibraryList libraries;
        ASSERT_EQ(SendToSlot(slot, WM_SER_LOAD_PICTURE_LIBRARY, 0, reinterpret_cast<LPARAM>(&libraries)), 1);
        ASSERT_EQ(libraries.m_Libraries.GetSize(), 1);
        // The picture is addressed by position: the library "Icons" was written with this single
        // entry.
        const auto& bell = *static_cast<const CPictureEntry*>(libraries.GetLibrary(0)->m_Pictures[0]);
        EXPECT_EQ(bell.m_PictureNumber, 3);
        EXPECT_EQ(bell.m_References.GetSize(), 0);
        SecurityDataRecord groups;
        ASSERT_EQ(SendToSlot(slot, WM_SER_LOAD_SECURITY_FILE, reinterpret_cast<WPARAM>(&folder),
                             reinterpret_cast<LPARAM>(&groups)),
                  1);
        ASSERT_EQ(groups.GetCount(), 1);
        EXPECT_EQ(groups.At(0).m_Head.m_Name, "Operators");
        EXPECT_EQ(groups.At(0).m_Uses.GetSize(), 0);
        // The message keeps its text; its use is the one the logging settings' alarm channel gives.
        ConditionListRecord messages;
        ASSERT_EQ(SendToSlot(slot, WM_SER_LOAD_MESSAGE_FILE, reinterpret_cast<WPARAM>(&folder),
                             reinterpret_cast<LPARAM>(&messages)),
                  1);
        ASSERT_EQ(messages.m_Elements.GetSize(), 1) << slot;
        const auto& pump = *static_cast<const LabelTable*>(messages.m_Elements[0]);
        EXPECT_EQ(pump.m_Number, 5);
        ASSERT_EQ(pump.m_Usage.GetSize(), 1) << slot;
        const auto& use = *static_cast<const LabelUsageEntry*>(pump.m_Usage[0]);
        // These three values describe the first logging channel: -1 in the low word, 0 in the high
        // word and object 1. The stale use had 99 in the high word, so it cannot pass for this
        // one.
        EXPECT_EQ(use.m_LowWord, -1);
        EXPECT_EQ(use.m_HighWord, 0);
        EXPECT_EQ(use.m_Object, 1u);
        // The default record names no native-tag protocol, so the device manager is not told to
        // reload. The list is not cleared in the loop, so this covers the earlier pass as well.
        EXPECT_TRUE(m_reloads.empty());
    }
}

// Each case: the tag files in the folder before, and the folder's tag files after the rebuild.
// The screens of a kind are read one after another: each entry of the list counts only its own
// screen's parts, also after a larger screen and after a damaged one.
TEST_F(ProjectRebuild, EachListedScreenCountsOnlyItsOwnParts)
{
    // Screen 4 follows a larger screen and screen 9 a damaged one, the two places where a count
    // could carry over.
    NewFolder();
    WriteProjectFile();
    Write("B0003.scr", BaseScreenBytes(3));
    Write("B0004.scr", BaseScreenBytes(4, {{TYPE_NUM_DISPLAY, "Level", 10, 20}}));
    Write("B0007.scr", "not a screen");
    Write("B0009.scr", BaseScreenBytes(9, {{TYPE_NUM_INPUT, "Set", 30, 40}}));

    ASSERT_EQ(Rebuild(SLOT_SERIALIZER, Record()), 1);

    CScreenIndexRecord screens;
    ASSERT_EQ(ScreensFile::Read(m_path.c_str(), screens), 1);
    std::map<int32_t, std::pair<uint32_t, uint32_t>> counts; // parts, numeric displays
    for (int i = 0; i < screens.GetCount(); ++i)
    {
        ObjectListsRecord& lists = screens.GetScreen(i)->m_ObjectLists;
        counts[screens.GetScreen(i)->m_ScreenNumber] = {lists.ObjectCount(), lists.NumDisplayCount()};
    }
    // Screen 3 has a display and an input, screen 4 only a display and screen 9 only an input. If
    // the counts ran on, screen 4 would show 3 parts and 2 displays, and screen 9 would show 4 and
    // 2. Screen 7 has no entry because it cannot be read.
    const std::map<int32_t, std::pair<uint32_t, uint32_t>> expected = {{3, {2, 1}}, {4, {1, 1}}, {9, {1, 0}}};
    EXPECT_EQ(counts, expected);
}

// Shows which name a tag file ends up with, depending on whether it carried the previous name or a
// foreign one and whether the new name was already taken.
TEST_F(ProjectRebuild, TagFilesFollowTheProjectName)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    // The lists on the right must be in the byte order FolderFiles sorts by: capitals come before
    // small letters, so "New.Qen.tag" stands before "New.host1.tag". Those two appear in each case
    // because the rebuild writes them itself.
    const Case cases[] = {
        // The previous name's host file replaces the one just written under the current name.
        {"previous name wins", {"Old.host2.tag"}, {"New.Qen.tag", "New.host1.tag", "New.host2.tag"}},
        {"replaces an existing file", {"Old.Qen.tag"}, {"New.Qen.tag", "New.host1.tag"}},
        // Another name takes the current one only where no such file is yet.
        {"another name, free", {"Plant.host3.tag"}, {"New.Qen.tag", "New.host1.tag", "New.host3.tag"}},
        {"another name, taken", {"Plant.Qen.tag"}, {"New.Qen.tag", "New.host1.tag", "Plant.Qen.tag"}},
        {"one point", {"Plant.tag"}, {"New.Qen.tag", "New.host1.tag", "New.tag"}},
        {"controller file taken",
         {"Old.ABTag.DAT", "New.ABTag.DAT"},
         {"New.ABTag.DAT", "New.Qen.tag", "New.host1.tag"}},
    };
    // The check after the loop reads the folder of the last case, so "controller file taken" has
    // to stay at the end of the table.
    for (const Case& c : cases)
    {
        NewFolder();
        WriteProjectFile();
        // Each file contains its own former name, which tells afterwards whose content survived
        // under a shared name.
        for (const std::string& file : c.before)
            Write(file, "<" + file + ">");
        ASSERT_EQ(Rebuild(SLOT_SERIALIZER, Record()), 1) << c.name;
        std::vector<std::string> after;
        // The search is case-sensitive and ".tag" does not occur in "New.ABTag.DAT", so the
        // controller file needs a condition of its own. The project file and other rebuilt files
        // are left out.
        for (const std::string& file : FolderFiles())
            if (file.find(".tag") != std::string::npos || file.find(".ABTag.DAT") != std::string::npos)
                after.push_back(file);
        EXPECT_EQ(after, c.after) << c.name;
    }
    // The controller file of the current name stays as it was.
    EXPECT_EQ(TempFolder::Read(File("New.ABTag.DAT")), "<New.ABTag.DAT>");
}

// Follows a rebuild that fails in the tag step and checks what still happens after that and what
// no longer does.
TEST_F(ProjectRebuild, TheNativeTagLinkRestoresTagFilesBeforeScriptsAndAlwaysReloads)
{
    WriteProjectFile();
    Write("New.tgz", "packed");
    ProjectSettings record = Record();
    // The name is in small letters here and in mixed case in the host file test further down. Both
    // lead to the reload messages, so the comparison must ignore case.
    record.m_ProtocolName = "ethernet/ip(logix native tag)";
    // The packed tag archive is there but no packer is installed beside the tests: the tag step fails,
    // the device manager is told all the same, and nothing after it runs.
    EXPECT_EQ(Rebuild(SLOT_SERIALIZER, record), 0);
    // The order counts: the tag file is opened first and the legacy device file requested second.
    EXPECT_EQ(m_reloads, (std::vector<UINT>{WM_DM_OPEN_TAG_FILE, WM_DM_REQUEST_LEGACY_DEVICE_FILE}));
    // The test wrote none of these four files, so finding one would mean that a later step ran in
    // spite of the failure.
    const std::vector<std::string> files = FolderFiles();
    for (const char* rewritten : {"Script.dat", "Picture.dat", "Message.dat", "PSec.dat"})
        EXPECT_EQ(std::find(files.begin(), files.end(), rewritten), files.end()) << rewritten;
}

// Separates a file that is absent, which counts as empty, from one that is present but cannot be
// read, which stops the rebuild.
TEST_F(ProjectRebuild, OnlyARealFailureAnswersZeroAndItIsTold)
{
    struct Case
    {
        const char* name;
        const char* file;
        const char* bytes;
        LRESULT answer;
    };
    // Each damaged file holds just two bytes. A case with a null file name adds nothing, so its
    // folder contains only the project file and must still succeed.
    const Case cases[] = {
        // A project without recipes or communication settings has neither file.
        {"no optional files", nullptr, nullptr, 1},
        // A recipe settings file that is there must be read.
        {"unreadable recipe settings", "New.rcs", "xx", 0},
        {"damaged communication settings", "New.vqc", "xx", 0},
        {"damaged logging settings", "New.vql", "xx", 0},
        {"damaged script code file", "New.vqs", "xx", 0},
    };
    for (const Case& c : cases)
    {
        NewFolder();
        WriteProjectFile();
        if (c.file != nullptr)
            Write(c.file, c.bytes);
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Rebuild(SLOT_CURRENT_SERIALIZER, Record()), c.answer) << c.name;
        // A failure raises exactly one box and a success none. Counting from the value taken
        // before the rebuild keeps the boxes of earlier cases out.
        EXPECT_EQ(m_boxes.Count(), boxes + (c.answer == 0 ? 1 : 0)) << c.name;
        if (c.answer == 0)
        {
            // The scripted text has a placeholder for the path, so the box names the file only if
            // the serializer passes the right one.
            EXPECT_NE(m_boxes.Last().text.find(c.file), std::string::npos)
                << c.name << ": " << m_boxes.Last().text;
        }
    }
    // Without the project file there is nothing to rebuild from.
    DeleteFileA(File("New.vqp").c_str());
    EXPECT_EQ(Rebuild(SLOT_CURRENT_SERIALIZER, Record()), 0);
    // A request with neither a settings record nor a folder is answered with 0.
    EXPECT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_TAG_FILES, 0, 0), 0);
}

// A volume without room for a second copy of the rewritten files is told before anything changes.
TEST_F(ProjectRebuild, ATightVolumeShowsTheFullDiskTextAndWritesNothing)
{
    // The rebuilder is called directly here, because the free space query is handed to its
    // constructor and a request through a slot has no place for one.
    CSerializerWnd window(Seva470Build());
    WriteProjectFile();
    // A file of 400 bytes cannot be copied into the ten bytes the volume reports.
    Write("Script.dat", std::string(400, ' '));
    const std::vector<std::string> before = FolderFiles();
    TightVolume volume;
    ProjectSettings record = Record();
    CString folder = m_path.c_str();
    EXPECT_EQ(CProjectFilesRebuilder(window, volume).Rebuild(&record, &folder), 0);
    // The names in the folder must be the same as before, so neither a new file nor a leftover
    // temporary one may appear.
    EXPECT_EQ(FolderFiles(), before);
    ASSERT_GE(m_boxes.Count(), 1u);
    // The full-disk text has no placeholder, so the box shows the bare number 264 and no path.
    EXPECT_EQ(m_boxes.Last().text, "M264");
}

// The Rask rebuild has no native-tag branch and leaves the controller file's name as it is.
TEST_F(ProjectRebuild, TheRaskRebuildKeepsTheControllerFileAndNeverReloads)
{
    // The Rask behaviour comes from the build passed to the window, so the rebuilder is run in the
    // test itself and not through a slot.
    CSerializerWnd window(Rask470Build());
    WriteProjectFile();
    Write("Old.ABTag.DAT", "x");
    ProjectSettings record = Record();
    // With the Seva serializer this protocol leads to two reload messages. Setting it here makes
    // the empty list below a real check.
    record.m_ProtocolName = "Ethernet/IP(Logix Native Tag)";
    CString folder = m_path.c_str();
    EXPECT_EQ(CProjectFilesRebuilder(window, SystemFreeSpaceQuery::Instance()).Rebuild(&record, &folder), 1);
    const std::vector<std::string> files = FolderFiles();
    // In the first test the same file is renamed to "New.ABTag.DAT"; here it has to keep its old
    // name.
    EXPECT_NE(std::find(files.begin(), files.end(), "Old.ABTag.DAT"), files.end());
    EXPECT_TRUE(m_reloads.empty());
}

// The host tag files of a link are the device manager's documents, and the tags a rebuild collects for
// them are not what it writes into them: a folder rebuilt before the device manager holds those
// documents (an older project's copy, or one the core rebuilds while it loads the components) keeps
// each host file it holds byte for byte, whatever tags the device manager lists, while the internal
// device's file is written as ever.
TEST_F(ProjectRebuild, AFolderRebuiltBeforeItsHostDocumentsAreHeldKeepsItsHostTagFiles)
{
    // The tag "Speed" is also in the device manager's list, but there at address 300, and the use
    // recorded here is on screen 4, which the folder does not contain. Merging the listed tags or
    // recounting the uses would therefore change the text.
    const std::string kHost0 =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TagInfo><StationNo>0</StationNo><ChangedFile>0</ChangedFile>"
        "<Scope id=\"CONTROLLER\"><Device Tag=\"Speed\" DataType=\"INT\" Comment=\"Line 1\" Used=\"1\" Dim=\"\">"
        "<Key>1</Key><DeviceID>1</DeviceID><DeviceAddress>1</DeviceAddress><PortNo>0</PortNo><Bit>255</Bit>"
        "<CrossReference><ScreenType ID=\"0\">1</ScreenType><ScreenNo ID=\"4\">4</ScreenNo>"
        "<ObjectNo ID=\"2\">2</ObjectNo><PartName>Level</PartName><Used>1</Used></CrossReference>"
        "</Device></Scope></TagInfo>";
    // A document without any tag: a single tag written into it would show at once.
    const std::string kHost5 =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TagInfo><StationNo>5</StationNo><ChangedFile>0</ChangedFile>"
        "</TagInfo>";
    struct Case
    {
        const char* name;
        const char* protocol;
        uint32_t tagKind;
        std::vector<UINT> reloads; // what the device manager is told after the tag files
    };
    // The two protocols differ in their reload messages but not in how the host files are treated.
    const Case cases[] = {
        {"native tags", "Ethernet/IP(Logix Native Tag)", 2, {WM_DM_OPEN_TAG_FILE, WM_DM_REQUEST_LEGACY_DEVICE_FILE}},
        {"point links", "ROC Protocol", 3, {}},
    };
    for (const Case& c : cases)
    {
        NewFolder();
        // Without this the two messages of the first case would still be in the list when the
        // second expects none.
        m_reloads.clear();
        WriteProjectFile();
        Write("New.Host0.tag", kHost0);
        Write("New.Host5.tag", kHost5);
        ProjectSettings record = Record();
        record.m_ProtocolName = c.protocol;
        record.m_TagProtocolKind = c.tagKind;
        EXPECT_EQ(Rebuild(SLOT_CURRENT_SERIALIZER, record), 1) << c.name;
        // The whole text is compared, so even a change of spacing or of an attribute's order would
        // be noticed.
        EXPECT_EQ(TempFolder::Read(File("New.Host0.tag")), kHost0) << c.name;
        EXPECT_EQ(TempFolder::Read(File("New.Host5.tag")), kHost5) << c.name;
        const std::vector<std::string> files = FolderFiles();
        // The internal device's file was not in the folder before, so its presence shows that the
        // tag step ran and left the host files alone on purpose.
        EXPECT_NE(std::find(files.begin(), files.end(), "New.Qen.tag"), files.end()) << c.name;
        EXPECT_EQ(m_reloads, c.reloads) << c.name;
    }
}
} // namespace ProjectRebuildTests
