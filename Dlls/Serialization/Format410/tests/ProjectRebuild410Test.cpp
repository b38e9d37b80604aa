// The cross-reference rebuild of a format-4.10 project folder: the binary project file's step collects
// the addresses its layout marks as in use, renames a file stored under another project's name and
// makes "Project.dat" again; the whole pass answers through the installed serializer's 1043.
#include "ProjectFiles410Fixture.h"
#include "RebuiltScriptDat.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <set>
#include <tuple>
#include <vector>

#include "CCrossRefRegistry.h"
#include "CIniFile.h"
#include "CommSettings410Golden.h"
#include "Figures410Goldens.h"
#include "LoggingSettings410Golden.h"
#include "Parts410Goldens.h"
#include "Screens410Goldens.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format410/Files/CProjectDatFile.h"
#include "Format410/Files/CrossReferenceRebuild410.h"
#include "Format470/FixedTextField.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ScreenDocuments410Fixture.h"
#include "SectionFileImage.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SideFiles/PictureLibraryFiles.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SlotTable.h"
#include "TagInfo/CTagInfoFile.h"
#include "FormatProfile.h"

namespace ProjectRebuild410Tests
{
TagRefSpec Address(uint32_t number)
{
    TagRefSpec address;
    address.device = 1;
    address.number = number;
    return address;
}

// Every use of a device-1 address the collector holds: address number, screen kind, object number.
using Use = std::tuple<uint32_t, int32_t, int32_t>;
std::set<Use> DeviceOneUses(const CCrossRefRegistry& collector)
{
    std::set<Use> uses;
    for (const auto& entry : collector.TagUses())
        if (entry->m_Address.m_DeviceNumber == 1)
            for (const auto& use : entry->m_Uses)
                uses.insert({entry->m_Address.m_AddressNumber, UsageItem::ScreenKind(*use),
                             UsageItem::ObjectNumber(*use)});
    return uses;
}

class ProjectRebuild410Test : public ProjectFiles410Fixture
{
protected:
    // "Line.prj" as a copy of the project "Old" left it: the addresses 100 to 150 in the places the
    // layout names, those at 120 and 140 with their flags clear.
    void WriteProjectFileOfOld()
    {
        ProjectSettingsBundle bundle;
        Name(bundle.m_Settings);
        bundle.m_Settings.m_ProjectName = "Old";
        ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
        ser410::CProjectDatFile stored(ser410::kRask410Profile);
        ASSERT_EQ(stored.ReadFile(m_folder.File("Old.prj").c_str()), 1);
        stored.m_address56 = Address(100);
        stored.m_options.opt34 = 2;
        stored.m_options.addr36 = Address(110);
        stored.m_system88.opt98 = 0;
        stored.m_system88.addr100 = Address(120);
        stored.m_userList.flags = 0x02;
        stored.m_userList.listAddress1 = Address(130);
        stored.m_userList.listAddress2 = Address(140);
        stored.m_script.enabled = 1;
        stored.m_script.kind = 0; // the trigger kind 4: on a bit of the address
        const TagRefSpec trigger = Address(150);
        std::memcpy(stored.m_script.operand, &trigger, sizeof trigger);
        ASSERT_EQ(stored.WriteFile(ProjectFile(".prj").c_str()), 1);
        ::DeleteFileA(m_folder.File("Old.prj").c_str());
    }

    CString Folder() const { return m_folder.Path().c_str(); }

    // The project database names the binary project file's, the picture files' and the side files'
    // extensions and the screen kinds' letters.

    // How many of the steps' own questions to the project database came, in the pass's order (the
    // screens, recipes, logging settings, scripts, tag archive, packed pictures); -1 when one came out
    // of that order or after one that did not come.
    int StepsAsked() const
    {
        static const UINT kSteps[] = {WM_PDB_GET_KIND_TEXT,
                                      WM_PDB_GET_RECIPE_SETTINGS_EXTENSION,
                                      WM_PDB_GET_LOGGING_SETTINGS_EXTENSION,
                                      WM_PDB_GET_SCRIPT_FILE_EXTENSION,
                                      WM_PDB_GET_TAG_ARCHIVE_EXTENSION,
                                      WM_PDB_GET_PACKED_CONTAINER_EXTENSION};
        const std::vector<UINT> asked = m_database.Requests();
        int count = 0;
        size_t last = 0;
        bool ended = false;
        for (UINT step : kSteps)
        {
            const auto at = std::find(asked.begin(), asked.end(), step);
            if (at == asked.end())
            {
                ended = true;
                continue;
            }
            const size_t index = static_cast<size_t>(at - asked.begin());
            if (ended || (count > 0 && index < last))
                return -1;
            last = index;
            ++count;
        }
        return count;
    }


    // Every file and folder of the project folder with its bytes (a folder's are empty).
    std::map<std::string, std::string> FolderContents() const
    {
        std::map<std::string, std::string> contents;
        WIN32_FIND_DATAA found;
        HANDLE search = ::FindFirstFileA(m_folder.File("*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return contents;
        do
        {
            const std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            contents[name] = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                                 ? std::string("(folder)")
                                 : TempFolder::Read(m_folder.File(name));
        } while (::FindNextFileA(search, &found));
        ::FindClose(search);
        return contents;
    }

};

TEST_F(ProjectRebuild410Test, TheProjectFileStepCollectsTheAddressesInUseAndRenamesTheFile)
{
    WriteProjectFileOfOld();
    m_folder.Write("Project.dat", "");
    CCrossRefRegistry collector;
    collector.SetObjectNumber(1);
    ASSERT_EQ(ser410::RebuildProjectFileStep(ser410::kRask410Profile, Folder(), "Line", collector), 1);
    const std::set<Use> expected = {{100, -1, 1}, {110, -1, 1}, {130, -1, 1}, {150, -1, 2}};
    EXPECT_EQ(DeviceOneUses(collector), expected) << "120 and 140 are not in use; the trigger's address apart";

    ser410::CProjectDatFile renamed(ser410::kRask410Profile);
    ASSERT_EQ(renamed.ReadFile(ProjectFile(".prj").c_str()), 1);
    EXPECT_EQ(FieldText(renamed.m_names.projectName), "Line");
    EXPECT_EQ(renamed.m_address56.number, 100u) << "the rest of the file as it was";
    const SectionFileImage image(m_folder.File("Project.dat"));
    ASSERT_EQ(image.m_sections.count("PRJ"), 1u);
    EXPECT_EQ(image.m_sections.at("PRJ").at("PN"), "Line");
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// The logging settings are read in this format's layout, which the later format's reader refuses:
// their addresses join the project file's; a damaged file fails the step, named, and stays as it was.
TEST_F(ProjectRebuild410Test, TheProjectFileStepReadsTheLoggingSettingsInThisFormatsLayout)
{
    WriteProjectFileOfOld();
    AnswerTheFolderExtensions();
    // The uses of the logging entry's source address, 100, which the project file uses too.
    const auto usesOf100 = [](const CCrossRefRegistry& collector)
    {
        size_t count = 0;
        for (const auto& entry : collector.TagUses())
            if (entry->m_Address.m_DeviceNumber == 1 && entry->m_Address.m_AddressNumber == 100)
                count += entry->m_Uses.size();
        return count;
    };
    CCrossRefRegistry without;
    ASSERT_EQ(ser410::RebuildProjectFileStep(ser410::kRask410Profile, Folder(), "Line", without), 1);
    const std::string logging = golden410::LoggingSettingsFile(0, false, "Line");
    m_folder.Write("Line.log", logging);
    CCrossRefRegistry collector;
    ASSERT_EQ(ser410::RebuildProjectFileStep(ser410::kRask410Profile, Folder(), "Line", collector), 1)
        << (m_boxes.Count() ? m_boxes.Last().text : "");
    EXPECT_EQ(usesOf100(collector), usesOf100(without) + 1) << "the logging entry's source";
    EXPECT_EQ(m_boxes.Count(), 0u);

    const std::string damaged = logging.substr(0, logging.size() - 9);
    m_folder.Write("Line.log", damaged);
    CCrossRefRegistry again;
    EXPECT_EQ(ser410::RebuildProjectFileStep(ser410::kRask410Profile, Folder(), "Line", again), 0);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.log")), damaged);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "message 25212");
}

// The picture step writes "Picture.dat" again from the packages and the uses; the last used library,
// which no package keeps, stays the file's.
TEST_F(ProjectRebuild410Test, ThePictureStepKeepsTheLastUsedLibrary)
{
    AnswerTheFolderExtensions();
    PictureLibraryFiles files;
    CPictureLibraryList stored;
    stored.m_LastLibraryName = "Pumps";
    ASSERT_EQ(files.WritePictureDat(Folder(), stored, PictureLibraryFiles::kDatLayout410), 1);
    CCrossRefRegistry collector;
    ASSERT_EQ(ser410::RebuildPictureStep(ser410::kRask410Profile, Folder(), "Line", collector), 1);
    CPictureLibraryList read;
    ASSERT_EQ(files.ReadPictureDat(Folder(), read, PictureLibraryFiles::kDatLayout410), 1);
    EXPECT_EQ(CString("Pumps"), read.m_LastLibraryName);
}

TEST_F(ProjectRebuild410Test, AFolderWithoutAReadableProjectFileFailsTheStepAndSaysSo)
{
    CCrossRefRegistry collector;
    EXPECT_EQ(ser410::RebuildProjectFileStep(ser410::kRask410Profile, Folder(), "Line", collector), 0);
    m_folder.Write("Line.prj", "short");
    EXPECT_EQ(ser410::RebuildProjectFileStep(ser410::kRask410Profile, Folder(), "Line", collector), 0);
    EXPECT_EQ(TempFolder::Read(ProjectFile(".prj")), "short");
    ASSERT_EQ(m_boxes.Count(), 2u);
    EXPECT_EQ(m_boxes.Last().text, "message 25212");
    EXPECT_EQ(::GetFileAttributesA(m_folder.File("Project.dat").c_str()), INVALID_FILE_ATTRIBUTES);
}

// The whole pass through the installed serializer over a folder of a base screen, a file that is no
// screen, this format's communication settings and the project file: no pictures or messages, and it
// rebuilds, "Screens.dat" in this format's keys.
// The rebuild's script step reads and writes "Script.dat" in the keys this format's own script requests
// use (the count as "SSG" in section "SC"), also under 3.42's version.
TEST_F(ProjectRebuild410Test, TheScriptStepKeepsScriptDatInTheKeysOfThisFormat)
{
    for (const FormatProfile* profile : {&ser410::kRask410Profile, &ser410::kRask342Profile})
        ExpectTheRebuildKeepsScriptDatInTheCountKeysOfSC(*profile, m_folder.Path());
}

TEST_F(ProjectRebuild410Test, TheInstalledSerializerRebuildsAFolderOfAScreenAndItsProjectFile)
{
    WriteProjectFileOfOld();
    // Every figure kind but the picture, each within the screen's 320 x 240.
    std::string figures;
    for (const golden410::FigureGolden& figure : golden410::FigureGoldens())
        if (figure.typeCode != 14)
            figures += figure.bytes;
    m_folder.Write("B0003.scr", golden410::BaseScreen(figures));
    m_folder.Write("B0007.scr", "not a screen");
    // This format's communication settings, in a layout the later format's reader does not take.
    m_folder.Write("Line.cmm", golden410::CommSettingsFile());
    AnswerTheFolderExtensions();
    // The device manager lists one tag of the project and none of the internal device.
    std::vector<WPARAM> kindsAsked;
    RecordingWindow deviceManager(
        [this, &kindsAsked](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DM_COLLECT_DEVICE_DATA)
                return ::SendMessageA(m_devices.m_window.Handle(), message, wParam, lParam);
            kindsAsked.push_back(wParam);
            if (wParam != TAG_FILE_INTERNAL_DEVICE)
            {
                auto* tag = new AddressUseRecord;
                tag->m_Address.m_DeviceNumber = 1;
                tag->m_Address.m_AddressNumber = 100;
                tag->m_TagName = "Start";
                reinterpret_cast<DeviceFileRecord*>(lParam)->m_Addresses.Add(TakeOwnership(tag));
            }
            return 1;
        });
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, deviceManager.Handle());
    ProjectSettings record;
    Name(record);
    record.m_PreConversionName = "Old";
    record.m_ProtocolName = "Ethernet/IP(Logix Native Tag)"; // a tag link this format keeps no host files of
    CString folder = Folder();
    EXPECT_EQ(Ask(WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(&record), &folder), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    ser410::CProjectDatFile renamed(ser410::kRask410Profile);
    ASSERT_EQ(renamed.ReadFile(ProjectFile(".prj").c_str()), 1);
    EXPECT_EQ(FieldText(renamed.m_names.projectName), "Line");
    CIniFile screens(m_folder.File("Screens.dat").c_str(), 1);
    screens.SetWholeFileMode(TRUE);
    ASSERT_TRUE(screens.Open(FALSE));
    EXPECT_STREQ(screens.GetString("SC", "(none)", "SCR"), "1") << "the file that is no screen is left out";
    EXPECT_STREQ(screens.GetString("SNO", "(none)", "T1-1"), "3");
    EXPECT_STREQ(screens.GetString("CVIDD", "(none)", "T1-1"), "(none)") << "no video count in this format";
    EXPECT_STREQ(screens.GetString("COOS", "(none)", "T1-1"), "0") << "no figure lies outside the screen";
    std::string shown;
    for (const auto& box : m_boxes.Boxes())
        shown += box.text + ";";
    EXPECT_EQ(shown, "message 25101;message 25211;") << "the damaged screen, then that it is left out";
    EXPECT_NE(::GetFileAttributesA(m_folder.File("Picture.dat").c_str()), INVALID_FILE_ATTRIBUTES);
    const std::vector<WPARAM> plainFiles = {TAG_FILE_PLAIN, TAG_FILE_INTERNAL_DEVICE};
    EXPECT_EQ(kindsAsked, plainFiles) << "the plain tag files of this format";
    EXPECT_NE(TempFolder::Read(m_folder.File("Line")).find("Start"), std::string::npos);
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.m_window.Handle());
}

// The screen list counts a screen's parts as the editor's check counts their objects: a part group's
// member but not the group, each of the two actions of the multi button and of the multi-function
// command (whose key command is one of them) but not the composite, every other part once; a screen
// of every operation kind holds 12 single parts, the grouped one and 2 x 2 actions.
TEST_F(ProjectRebuild410Test, TheScreenListCountsThePartsAsTheEditorsCheckCountsThem)
{
    constexpr int32_t kPartGroup = 100, kEveryKind = 0;
    WriteProjectFileOfOld();
    m_folder.Write("Line.cmm", golden410::CommSettingsFile());
    AnswerTheFolderExtensions();
    // The device manager lists no tags of the project.
    RecordingWindow deviceManager(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            return message == WM_DM_COLLECT_DEVICE_DATA
                       ? 1
                       : ::SendMessageA(m_devices.m_window.Handle(), message, wParam, lParam);
        });
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, deviceManager.Handle());
    const struct
    {
        int32_t typeCode; // the golden the screen holds, or every one
        const char* parts;
    } cases[] = {{kPartGroup, "1"}, {TYPE_MULTI_BUTTON, "2"}, {TYPE_MULTI_FUNCTION_COMMAND, "2"}, {kEveryKind, "17"}};
    for (const auto& c : cases)
    {
        std::vector<golden410::PartGolden> parts;
        for (const golden410::PartGolden& golden : golden410::OperationPartGoldens())
            if (c.typeCode == kEveryKind || golden.typeCode == c.typeCode)
                parts.push_back(golden);
        ASSERT_FALSE(parts.empty()) << c.typeCode;
        m_folder.Write("B0003.scr", golden410::BaseScreenOfParts(std::string(), parts, 3));
        ProjectSettings record;
        Name(record);
        record.m_PreConversionName = "Old";
        CString folder = Folder();
        ASSERT_EQ(Ask(WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(&record), &folder), 1)
            << c.typeCode << (m_boxes.Count() ? m_boxes.Last().text : "");
        CIniFile screens(m_folder.File("Screens.dat").c_str(), 1);
        screens.SetWholeFileMode(TRUE);
        ASSERT_TRUE(screens.Open(FALSE));
        EXPECT_STREQ(screens.GetString("SNO", "(none)", "T1-1"), "3") << c.typeCode;
        EXPECT_STREQ(screens.GetString("CP", "(none)", "T1-1"), c.parts) << c.typeCode;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.m_window.Handle());
}

// The steps run in their order and stop at the first that fails. A pass that fails part way leaves
// the folder as it was: the screen list, the renamed project file and "Project.dat" that the steps
// before the failing one wrote are put back, the files they made (the script list, the plain tag file,
// which bears the project's name alone, and the picture folder) removed or not made, and no copy is
// left behind; without the fault the same folder rebuilds.
TEST_F(ProjectRebuild410Test, TheStepsRunInOrderAndAPassFailingPartWayLeavesEveryFileAsItWas)
{
    struct Case
    {
        const char* name;
        const char* file;    // a damaged file of the folder
        bool tagsListed;     // whether the device manager hands the tag lists
        bool packedPictures; // whether the project database names the packed pictures' extension
        LRESULT answer;
        int stepsAsked;              // see StepsAsked
        std::string content = "xx"; // the damaged file's bytes
    };
    // A communication settings file longer than its records whose first port entry points past them (a
    // file cut short would be read as far as it goes).
    std::string damagedComm = golden410::CommSettingsFile() + std::string(4096, '\0');
    const uint32_t pastTheRecords = 0x7FFFFFFF;
    memcpy(&damagedComm[4 + 8], &pastTheRecords, 4);
    const Case cases[] = {
        {"a damaged communication settings file, after the screens and the recipes", "Line.cmm", true, true,
         0, 2, damagedComm},
        {"a damaged script code file, after the screens and the project file", "Line.scc", true, true, 0, 4},
        {"no tag lists, after the script list was made", nullptr, false, true, 0, 5},
        // whole groups that expand to no transfer file: neither it nor "Picture.dat" is made
        {"a damaged packed transfer file, the last step", "Line.ptz", true, true, 0, 6, "\xC1\xC1\xC1\xC1\xC1\xC1\xC1\x80"},
        {"nothing wrong", nullptr, true, true, 1, 6},
        // The packed pictures' path is then the plain tag file's name and a point: no pictures.
        {"no extension for packed pictures", nullptr, true, false, 1, 6},
    };
    AnswerTheFolderExtensions();
    bool tagsListed = true;
    RecordingWindow deviceManager(
        [this, &tagsListed](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DM_COLLECT_DEVICE_DATA)
                return tagsListed ? 1 : 0;
            return ::SendMessageA(m_devices.m_window.Handle(), message, wParam, lParam);
        });
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, deviceManager.Handle());
    for (const Case& c : cases)
    {
        for (const auto& file : FolderContents())
            ::DeleteFileA(m_folder.File(file.first).c_str());
        WriteProjectFileOfOld();
        m_folder.Write("B0003.scr", golden410::BaseScreen());
        m_folder.Write("Screens.dat", "the screen list before");
        m_folder.Write("Project.dat", "the project list before");
        if (c.file != nullptr)
            m_folder.Write(c.file, c.content);
        tagsListed = c.tagsListed;
        m_packedPictures = c.packedPictures;
        m_database.Clear();
        const std::map<std::string, std::string> before = FolderContents();
        ProjectSettings record;
        Name(record);
        record.m_PreConversionName = "Old";
        CString folder = Folder();
        EXPECT_EQ(Ask(WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(&record), &folder), c.answer) << c.name;
        EXPECT_EQ(StepsAsked(), c.stepsAsked) << c.name << ": the steps run, in order";
        const std::map<std::string, std::string> after = FolderContents();
        EXPECT_EQ(after.count("~Rebuild"), 0u) << c.name;
        if (c.answer == 0)
        {
            EXPECT_EQ(after, before) << c.name;
            continue;
        }
        ASSERT_EQ(after.count("Screens.dat"), 1u);
        EXPECT_NE(after.at("Screens.dat"), before.at("Screens.dat"));
        EXPECT_EQ(after.count("Script.dat"), 1u);
    }
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.m_window.Handle());
}

// A folder whose tag files stand beside no tag archive (its save could not pack them) is rebuilt
// before the device manager has taken its tags over: the tags those files hold stay, a tag the device
// manager lists for the same address wins, and a file that does not read is not replaced by an
// empty one.
TEST_F(ProjectRebuild410Test, AFolderWithoutItsTagArchiveKeepsTheTagsItsTagFilesHold)
{
    const std::string kStored =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TagInfo><ChangedFile>0</ChangedFile>"
        "<Device Name=\"X 100\" Tag=\"Start\" Comment=\"Pump 1\"><Key></Key><DeviceID>1</DeviceID>"
        "<DeviceAddress>64</DeviceAddress><PortNo>0</PortNo><Bit>255</Bit><ChangedTag>0</ChangedTag></Device>"
        "<Device Name=\"X 200\" Tag=\"Spare\" Comment=\"in no place\"><Key></Key><DeviceID>1</DeviceID>"
        "<DeviceAddress>C8</DeviceAddress><PortNo>0</PortNo><Bit>255</Bit><ChangedTag>0</ChangedTag></Device>"
        "</TagInfo>";
    const std::string kDamaged = "not a tag document";
    struct Case
    {
        const char* name;
        const char* listedName; // the device manager's tag at address 100, or none
        std::vector<std::pair<uint32_t, std::string>> expected; // address, tag name
    };
    const Case cases[] = {
        {"the device manager lists none", nullptr, {{100, "Start"}, {200, "Spare"}}},
        {"the device manager names address 100", "Run", {{100, "Run"}, {200, "Spare"}}},
    };
    AnswerTheFolderExtensions();
    const char* listedName = nullptr;
    RecordingWindow deviceManager(
        [this, &listedName](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DM_COLLECT_DEVICE_DATA)
                return ::SendMessageA(m_devices.m_window.Handle(), message, wParam, lParam);
            if (wParam != TAG_FILE_INTERNAL_DEVICE && listedName != nullptr)
            {
                auto* tag = new AddressUseRecord;
                tag->m_Address.m_DeviceNumber = 1;
                tag->m_Address.m_BitNumber = 255;
                tag->m_Address.m_AddressNumber = 100;
                tag->m_TagName = listedName;
                reinterpret_cast<DeviceFileRecord*>(lParam)->m_Addresses.Add(TakeOwnership(tag));
            }
            return 1;
        });
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, deviceManager.Handle());
    for (const Case& c : cases)
    {
        WriteProjectFileOfOld();
        m_folder.Write("B0003.scr", golden410::BaseScreen());
        m_folder.Write("Line", kStored);
        m_folder.Write("Line.Qen.tag", kDamaged);
        listedName = c.listedName;
        ProjectSettings record;
        Name(record);
        record.m_PreConversionName = "Old";
        CString folder = Folder();
        EXPECT_EQ(Ask(WM_SER_SAVE_TAG_FILES, reinterpret_cast<WPARAM>(&record), &folder), 1) << c.name;
        CTagInfoFile written;
        ASSERT_TRUE(written.Load(m_folder.File("Line").c_str())) << c.name;
        std::vector<std::pair<uint32_t, std::string>> tags;
        for (const TagInfoEntry& tag : written.m_Entries)
            tags.push_back({tag.DeviceAddress, static_cast<LPCSTR>(tag.Tag)});
        std::sort(tags.begin(), tags.end());
        EXPECT_EQ(tags, c.expected) << c.name;
        for (const TagInfoEntry& tag : written.m_Entries)
            if (tag.DeviceAddress == 200)
            {
                EXPECT_EQ(tag.Name, "X 200") << c.name;
                EXPECT_EQ(tag.Comment, "in no place") << c.name;
            }
        EXPECT_EQ(TempFolder::Read(m_folder.File("Line.Qen.tag")), kDamaged) << c.name;
    }
    m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.m_window.Handle());
}
} // namespace ProjectRebuild410Tests
