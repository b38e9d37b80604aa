// The three screen documents through their two entries, with the screen-object library double in
// slot 1 and the service doubles: each fixture saves to its expected bytes and loads back to the same
// request and objects, which save again to the same bytes; damaged files load nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <tuple>

#include "CCrossRefRegistry.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/CsvOptions.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/UserManager/SecurityGroupTable.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Documents/CLibraryScreenArchiveDocument.h"
#include "Documents/CPopupScreenArchiveDocument.h"
#include "Documents/CScreenArchiveDocument.h"
#include "Documents/ScreenDocumentEntries.h"
#include "Records/Figures/CFigureGroupFileRecord.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Documents/ScreenDocumentHost.h"
#include "DeviceManagerDouble.h"
#include "MessageBoxAnswerer.h"
#include "Format470/ScreenRecordClasses.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/ScreenObjects/DesignRectList.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Values/CPictureLibraryList.h"
#include "Format470/Serializer470Builds.h"
#include "GroupedScreen.h"
#include "ScreenDocumentFixtures.h"
#include "Service/CSerializerWnd.h"
#include "ScreenEntitiesDouble.h"
#include "Records/ButtonsAndCommands/CBitCommandFileRecord.h"
#include "ServiceDoubles.h"
#include "DeviceManagerDouble.h"
#include "TriggerConditionDouble.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/PartBases/ConditionSettingFields.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace ScreenDocumentsTests
{
const std::vector<FixturePart>& kBaseParts = BaseFixtureParts();
const std::vector<FixturePart>& kPopupParts = PopupFixtureParts();
const std::vector<FixturePart>& kLibraryParts = LibraryFixtureParts();

constexpr WPARAM kLoadAsCopy = 7; // the load's creation mode 7

// The editor's screen list: the figure layer and the part layer, as the core lays it out.
struct ScreenRequest : ScreenFileRequest
{
    explicit ScreenRequest(int32_t kind)
    {
        m_ScreenKind = kind;
        m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    }
};
constexpr uint32_t kEntrySize = 24;

// The fixture screens of this format, their parts those of the fixtures.
std::string BaseScreenBytes(const std::string& scriptNumbers = ExpectedBytes().U32(0xFFFFFFFF).Bytes(),
                            const std::string& usedAddresses = std::string())
{
    return ::BaseScreenBytes(kBaseParts, scriptNumbers, usedAddresses);
}

std::string PopupScreenBytes(const std::string& figureSection = ExpectedBytes().U32(0xFFFFFFFF).Bytes())
{
    return ::PopupScreenBytes(kPopupParts, figureSection);
}

std::string LibraryScreenBytes(const std::string& pictureFile = "BELL.NMF")
{
    return ::LibraryScreenBytes(kLibraryParts, pictureFile);
}

class ScreenDocuments : public ::testing::Test
{
protected:
    ScreenDocuments()
    {
        m_services.m_fontOfType[4] = 12;
        m_services.m_typeOfFont[12] = 4;
        m_pictures.SetScript([this](UINT message, WPARAM, LPARAM lParam) { return AnswerPictures(message, lParam); });
        m_users.SetScript([this](UINT message, WPARAM, LPARAM lParam) { return AnswerUsers(message, lParam); });
        // The colour texts of the text tables come from the services' project database.
        m_database.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_COLOUR_TEXT || message == WM_PDB_FIND_COLOUR_TEXT)
                    return SendMessageA(m_services.m_database.Handle(), message, wParam, lParam);
                return AnswerDatabase(message, wParam, lParam);
            });
        m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        m_services.m_process.Table().RegisterSlot(SLOT_USER_MANAGER, m_users.Handle());
        m_services.m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_window.SetDocumentFactory(&NewScreenDocument);
        EXPECT_EQ(m_window.Initialize(), 1);
        // The hub here is a double that registers nobody.
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, m_window.GetSafeHwnd());
    }

    ~ScreenDocuments() override
    {
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
        m_window.DestroyWindow();
    }

    // The screen requests as the project manager sends them; a load hands the objects over.
    static LRESULT Save(ScreenFileRequest* request)
    {
        return SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(request));
    }
    static LRESULT Load(ScreenFileRequest* request, WPARAM mode = 0)
    {
        return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, mode, reinterpret_cast<LPARAM>(request));
    }
    // Request 1068 for the request's screen: its text table of the format, written to the file.
    LRESULT ExportTable(ScreenFileRequest& request, int format, const std::string& file)
    {
        CsvOptions table;
        table.m_Path = m_folder.File(file).c_str();
        table.m_Category = format;
        return SendToSlot(SLOT_SERIALIZER, WM_SER_EXPORT_TEXT_FILE, reinterpret_cast<WPARAM>(&table),
                          reinterpret_cast<LPARAM>(&request));
    }
    // Request 1069: the table of the file read back into the request's screen.
    LRESULT ImportTable(ScreenFileRequest& request, int format, const std::string& file)
    {
        CsvOptions table;
        table.m_Path = m_folder.File(file).c_str();
        table.m_Category = format;
        return SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_TEXT_FILE, reinterpret_cast<WPARAM>(&table),
                          reinterpret_cast<LPARAM>(&request));
    }
    // The document of the last request, which keeps its records until the next.
    CScreenArchiveDocument* Document() const { return static_cast<CScreenArchiveDocument*>(m_window.CurrentDocument()); }

    static LRESULT AnswerDatabase(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PDB_RGB_TO_COLOUR)
            *reinterpret_cast<uint32_t*>(lParam) = static_cast<uint32_t>(wParam) & 0xFF;
        else if (message == WM_PDB_COLOUR_TO_RGB)
            *reinterpret_cast<uint32_t*>(lParam) = static_cast<uint32_t>(wParam) * 0x010101u;
        else if (message == WM_PDB_GET_VERSION)
            *reinterpret_cast<float*>(lParam) = 4.70f;
        else
            return 0;
        return 1;
    }

    LRESULT AnswerPictures(UINT message, LPARAM lParam)
    {
        if (message == WM_PIC_TAKE_SCREEN_PICTURES)
        {
            const auto& libraries = *reinterpret_cast<CPictureLibraryList*>(lParam);
            m_takenListMark = libraries.m_Number;
            m_takenListFolder = libraries.m_SecondText;
            const CPictureLibrary& library = *libraries.GetLibrary(0);
            for (int i = 0; i < library.m_Pictures.GetSize(); ++i)
            {
                const auto& picture = *static_cast<const CPictureEntry*>(library.m_Pictures.GetAt(i));
                m_takenPictures.push_back(std::string(picture.m_PictureName) + "/" + std::to_string(picture.m_FileType));
            }
            return 1;
        }
        if (message == WM_PIC_SCREEN_SAVED)
            return 1;
        if (message != WM_PIC_GET_SCREEN_PICTURES)
            return 0;
        auto* library = new CPictureLibrary;
        auto* bell = new CPictureEntry;
        bell->m_PictureNumber = 3;
        bell->m_PictureName = "BELL";
        bell->m_FileType = CLibraryScreenArchiveDocument::kNmfPictureKind;
        library->m_Pictures.Add(TakeOwnership(bell));
        reinterpret_cast<CPictureLibraryList*>(lParam)->m_Libraries.Add(TakeOwnership(library));
        return 1;
    }

    LRESULT AnswerUsers(UINT message, LPARAM lParam)
    {
        if (message == WM_UM_SCREEN_SAVED)
            return 1;
        auto& table = *reinterpret_cast<SecurityGroupTable*>(lParam);
        if (message == WM_SEC_TAKE_SCREEN_GROUPS)
        {
            for (int i = 0; i < table.m_Slots.GetSize(); ++i)
                m_takenGroups.push_back(std::to_string(table.m_Slots[i].m_Group) + "/" + std::string(table.m_Slots[i].m_Name));
            return 1;
        }
        if (message != WM_SEC_GET_SCREEN_GROUPS)
            return 0;
        for (uint32_t group = 0; group < m_screenGroups.size(); ++group)
        {
            SecurityGroupSlot slot;
            slot.m_Group = m_firstScreenGroup + group;
            slot.m_Name = m_screenGroups[group].c_str();
            table.m_Slots.Add(slot);
        }
        return 1;
    }

    void AddParts(const std::vector<FixturePart>& parts, ScreenFileRequest& request)
    {
        for (const FixturePart& part : parts)
            m_entities.AddObject(part.typeCode, part.name, part.x, part.y);
        m_entities.ListObjects(request.m_Objects);
    }

    void BaseRequest(ScreenFileRequest& request, const std::string& file)
    {
        FillBaseRequest(request, m_folder.File(file));
    }

    void PopupRequest(ScreenFileRequest& request, const std::string& file)
    {
        FillPopupRequest(request, m_folder.File(file));
    }

    void LibraryRequest(ScreenFileRequest& request, const std::string& file)
    {
        FillLibraryRequest(request, m_folder.File(file));
    }

    // Loads the file of the request, hands its objects over and saves them again to another file.
    std::string LoadAndSaveAgain(ScreenFileRequest& loaded, const std::string& again)
    {
        EXPECT_EQ(Load(&loaded), 1);
        loaded.m_FilePath = m_folder.File(again).c_str();
        EXPECT_EQ(Save(&loaded), 1);
        return TempFolder::Read(m_folder.File(again));
    }

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    // The addresses the parts' text-table rows name.
    DeviceManagerDouble m_devices{m_services.m_process};
    RecordingWindow m_pictures;
    RecordingWindow m_users;
    RecordingWindow m_database;
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    CSerializerWnd m_window{Seva470Build()};
    std::vector<std::string> m_takenPictures;
    std::vector<std::string> m_takenGroups;
    // The user manager's groups of the screen, numbered on from the first; the same name twice is
    // one group of the file.
    uint32_t m_firstScreenGroup = 2;
    std::vector<std::string> m_screenGroups{"Operators", "Operators"};
    int32_t m_takenListMark = -1;
    CString m_takenListFolder;
};

TEST_F(ScreenDocuments, ABaseScreenSavesItsHeaderLinkedTableAndPartsAndNumbersTheListAfterwards)
{
    ScreenRequest request(0);
    BaseRequest(request, "B0003.scr");
    AddParts(kBaseParts, request);
    ASSERT_EQ(Save(&request), 1);
    EXPECT_EQ(TempFolder::Read(m_folder.File("B0003.scr")), BaseScreenBytes());
    CObjectGroupItem first, second;
    request.m_Objects.GetAt(0, first);
    request.m_Objects.GetAt(1, second);
    EXPECT_EQ(static_cast<uint32_t>(first.GetValue()), 0x00010042u);
    EXPECT_EQ(static_cast<uint32_t>(second.GetValue()), 0x00020042u);
    EXPECT_EQ(m_services.m_hub.Count(WM_HUB_GET_FILE_SIZE), 1); // the room of the file it replaces
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(ScreenDocuments, EachKindLoadsItsFixtureAndSavesItBackByteForByte)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        int32_t kind;
        size_t parts;
    };
    const Case cases[] = {{"base", BaseScreenBytes(), 0, kBaseParts.size()},
                          {"popup", PopupScreenBytes(), 1, kPopupParts.size()},
                          {"library", LibraryScreenBytes(), 2, kLibraryParts.size()}};
    // A library screen keeps its name and links in the file but gives them to no request: the
    // project manager names the screen and links it.
    for (const Case& c : cases)
    {
        const size_t before = m_entities.ObjectCount();
        ScreenRequest loaded(0);
        loaded.m_ScreenKind = c.kind;
        if (c.kind == 2)
            LibraryRequest(loaded, "unused");
        loaded.m_FilePath = m_folder.Write(std::string(c.name) + ".scr", c.bytes).c_str();
        EXPECT_EQ(LoadAndSaveAgain(loaded, std::string(c.name) + "-again.scr"), c.bytes) << c.name;
        EXPECT_EQ(m_entities.ObjectCount() - before, c.parts) << c.name;
        EXPECT_EQ(loaded.m_Objects.GetItemCount(), static_cast<int>(c.parts)) << c.name;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// The arc, bit, key, go-to-screen, picture display, pie chart, lamp, word, video display, print, script, timer,
// potentiometer, message, meter, trend chart, calendar, multi lamp, selector switch, alarm log, alarm list
// and bar graph rows of the class tables, on a base, a popup and a library screen: each kind is stored,
// comes back as the same kind (a bit command is not taken for a word command, a key command not for a
// bit command) and stores again to the same bytes.
TEST_F(ScreenDocuments, EveryStoredPartKindComesBackAsItsOwnKindOnEveryScreenKind)
{
    const FixturePart cases[] = {
        {TYPE_ARC, "Arc", 10, 10}, {TYPE_BIT_BUTTON, "Pump", 20, 20}, {TYPE_BIT_COMMAND, "Valve", 30, 30},
        {TYPE_KEY_BUTTON, "Enter", 40, 40}, {TYPE_KEY_COMMAND, "Tab", 50, 50},
        {TYPE_SCREEN_BUTTON, "Next", 60, 60}, {TYPE_SCREEN_COMMAND, "Back", 70, 70},
        {TYPE_PICTURE_DISPLAY, "Tank", 80, 80}, {TYPE_PIE_CHART, "Share", 90, 90},
        {TYPE_LAMP, "Pilot", 100, 100}, {TYPE_WORD_COMMAND, "Write", 110, 110},
        {TYPE_WORD_BUTTON, "Set", 120, 120}, {TYPE_VIDEO_DISPLAY, "Camera", 130, 130},
        {TYPE_PRINT_BUTTON, "Print", 140, 140}, {TYPE_PRINT_COMMAND, "Report", 150, 150},
        {TYPE_SCRIPT_COMMAND, "Run", 160, 160}, {TYPE_TIMER, "Cycle", 170, 170},
        {TYPE_POTENTIO_METER, "Flow", 180, 180}, {TYPE_MESSAGE_DISPLAY, "Notice", 190, 190},
        {TYPE_MESSAGE_SWITCH, "States", 200, 200}, {TYPE_METER, "Gauge", 210, 210},
        {TYPE_TREND_CHART, "Trend", 220, 220}, {TYPE_CALENDAR, "Clock", 230, 230},
        {TYPE_MULTI_LAMP, "Levels", 240, 240}, {TYPE_SELECTOR_SWITCH, "Mode", 250, 250},
        {TYPE_ALARM_LOG, "Log", 260, 260}, {TYPE_ALARM_LIST_DISPLAY, "Alarms", 270, 270},
        {TYPE_BAR_GRAPH, "Bars", 280, 280}};
    const char* const suffixes[] = {"", "-popup", "-library"};
    for (const int32_t screenKind : {0, 1, 2})
        for (const FixturePart& object : cases)
        {
            const std::string name = std::string(object.name) + suffixes[screenKind];
            const std::string file = name + ".scr";
            ScreenRequest request(screenKind);
            if (screenKind == 2)
                LibraryRequest(request, file);
            else if (screenKind == 1)
                PopupRequest(request, file);
            else
                BaseRequest(request, file);
            const uint32_t saved = m_entities.AddObject(object.typeCode, object.name, object.x, object.y);
            request.m_Objects.InsertAt(new CObjectGroupItem(saved, 0, CString()),
                                       object.typeCode <= TYPE_PICTURE ? 0 : 1, -1);
            ASSERT_EQ(Save(&request), 1) << name;
            const std::string stored = TempFolder::Read(m_folder.File(file));

            const size_t before = m_entities.ObjectCount();
            ScreenRequest loaded(screenKind);
            if (screenKind == 2)
                LibraryRequest(loaded, "unused");
            loaded.m_FilePath = m_folder.File(file).c_str();
            EXPECT_EQ(LoadAndSaveAgain(loaded, name + "-again.scr"), stored) << name;
            EXPECT_EQ(m_entities.ObjectCount(), before + 1)
                << name << ": " << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
            if (m_entities.ObjectCount() == before + 1)
            {
                EXPECT_EQ(m_entities.Object(saved + 1)->m_TypeCode, object.typeCode) << name;
            }
        }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// Records numbered outside a save (a text export, a copy) leave their counters raised: every save still
// numbers its parts from 1, so the same screen saved twice gives the same bytes.
TEST_F(ScreenDocuments, EverySaveNumbersItsPartsFromOne)
{
    const uint32_t saved = m_entities.AddObject(TYPE_BIT_BUTTON, "Pump", 20, 20);
    std::string files[2];
    for (int i = 0; i < 2; ++i)
    {
        CBitCommandFileRecord stray;
        stray.AssignObjectNumber();
        stray.AssignObjectNumber();
        const std::string file = "numbered" + std::to_string(i) + ".scr";
        ScreenRequest request(0);
        BaseRequest(request, file);
        request.m_Objects.InsertAt(new CObjectGroupItem(saved, 0, CString()), 1, -1);
        ASSERT_EQ(Save(&request), 1);
        files[i] = TempFolder::Read(m_folder.File(file));
    }
    EXPECT_EQ(files[0], files[1]);
}

// A popup screen as PopupScreenBytes lays it out, holding the given part records, their entries and the
// used script numbers (the records start after the empty figure section, at 64).
std::string PopupBytesWith(const std::string& records, const std::string& entries, const std::string& scriptNumbers)
{
    const uint32_t figure = 60, part = figure + 4;
    const uint32_t script = part + static_cast<uint32_t>(records.size());
    const uint32_t value = script + static_cast<uint32_t>(scriptNumbers.size()), entriesAt = value + 4;
    const uint32_t addresses = entriesAt + static_cast<uint32_t>(entries.size()) + 4;
    ExpectedBytes bytes;
    bytes.U8(7).U8(9).I16(2).I16(200).I16(100).U8(0).U8(0x37).I16(0);
    bytes.U32(figure).U32(0).U32(0).U32(part).U32(script).U32(value).U32(entriesAt).U32(0).U32(addresses);
    bytes.U8(4).U8(0).I16(0).U8(0).U8(75).U8(2).U8(0);
    bytes.PaddedText("AB").U32(0xFFFFFFFF);
    bytes.Raw(records).Raw(scriptNumbers).I16(0).I16(-1).Raw(entries).U32(0).U32(0);
    return bytes.Bytes();
}

// The first part of a screen, as its part header and the condition of a new editor part store it: part
// number 1, no condition (type code 3, bit 0).
ExpectedBytes& FirstPartHead(ExpectedBytes& bytes)
{
    bytes.U8(12).U8(2).U16(1).U32(0).U32(0);
    return bytes.U8(0).U8(0).U8(0).U8(0).U32(0).U8(3).U8(0).U16(0);
}

// The directory entry of the first part at (x, y), starting at 64, its kind block after the 24 bytes of
// header and condition.
std::string FirstPartEntry(uint8_t kindTag, int16_t x, int16_t y)
{
    return ExpectedBytes().U8(16).U8(2).U16(1).I16(x).I16(y).U32(64).U8(48).U8(kindTag).U16(1).I16(x).I16(y).U32(64 + 24).Bytes();
}

// The print, script and timer commands and the potentiometer on a popup screen, each saved through the
// screen request and compared with the bytes of its kind's layout: the kind block with the lengths of name
// and comment, the padded texts and the kind's own blocks; loaded and saved again, each gives the same file.
TEST_F(ScreenDocuments, ThePrintScriptTimerAndPotentiometerPartsOnAPopupStoreTheirLayoutsByteForByte)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<FigureRecord>()> make;
        std::function<void(FigureRecord&)> edit;
        std::string record;
        uint8_t kindTag;
        std::string scriptNumbers;
    };
    const ExpectedBytes noScripts = ExpectedBytes().U32(0xFFFFFFFF);
    ExpectedBytes print, script, timer;
    FirstPartHead(print).U8(8 + 8 + 4).U8(72).U16(1).U32(0).PaddedText("Report").PaddedText("");
    print.U8(128).U8(1).U16(0).U8(0).U8(0).U16(0); // print mode 2, the second option set
    FirstPartHead(script).U8(8 + 4 + 8).U8(54).U16(1).U32(0).PaddedText("Run").PaddedText("cycle");
    script.I16(7).U16(0);
    FirstPartHead(timer).U8(8 + 8 + 4).U8(58).U16(1).U32(0).PaddedText("Cycle1").PaddedText("");
    timer.I16(-1).U8(0).U8(1).U16(250).U16(0); // setting A, a constant time, the option set
    timer.U8(0).U8(0).U8(255).U8(0).U32(0);    // no time address: the device manager's empty answer
    // The potentiometer without a representation manager: every design area a single point at the part's
    // position, no design items.
    ExpectedBytes meter;
    FirstPartHead(meter).U8(11 + 5 + 4).U8(23).U16(1).U16(1).U16(10).U16(4).U8(0);
    meter.Raw(std::string("Flow\0", 5)).PaddedText("");
    meter.U8(0x01).U8(3).U8(3).U8(0).I32(100).I32(-5);     // option A, data type 1, colour 3, the limits
    meter.U8(0).U8(0).U8(255).U8(0).U32(0);                 // no address
    meter.I16(0).I16(0).I16(0).I16(0);                      // the face
    meter.U8(16).U8(0).U8(0).U8(0).U16(1).U16(1).U16(0).U16(0).U8(1).U8(1).U8(0).U8(0); // the body
    meter.U8(5).U8(0).U8(2).U8(0);                          // colour 2
    for (int knob = 0; knob < 2; ++knob)
    {
        meter.U8(56).U8(0).U8(0).U8(0).I16(0).I16(0).I16(0).I16(0).I16(0).I16(0);
        meter.U8(0).U8(0).U8(0).U8(0).U16(1).U16(1).U16(0).U16(0).U8(1).U8(1).U8(0).U8(0);
        meter.Raw(std::string(24, '\0'));
    }
    meter.U16(12).U16(0).U8(0).U8(0).U8(0).U8(0).U32(0).U8(3).U8(0).U16(0); // the display condition
    const Case cases[] = {
        {"print command", [] { return std::make_unique<PrintCommandRecord>(); },
         [](FigureRecord& r)
         {
             auto& command = static_cast<PrintCommandRecord&>(r);
             command.PrintMode() = 2;
             command.SecondPrintOption() = 1;
         },
         print.Bytes(), 72, noScripts.Bytes()},
        {"script command", [] { return std::make_unique<ScriptCommandRecord>(); },
         [](FigureRecord& r)
         {
             auto& command = static_cast<ScriptCommandRecord&>(r);
             command.m_ScriptNumber = 7;
             command.m_Comment = "cycle";
         },
         script.Bytes(), 54, ExpectedBytes().U16(7).U16(0xFFFF).U32(0xFFFFFFFF).Bytes()},
        {"timer", [] { return std::make_unique<TimerRecord>(); },
         [](FigureRecord& r)
         {
             auto& command = static_cast<TimerRecord&>(r);
             command.ConstantTime() = 250;
             command.TimerOption() = 1;
         },
         timer.Bytes(), 58, noScripts.Bytes()},
        {"potentiometer", [] { return std::make_unique<PotentioMeterRecord>(); },
         [](FigureRecord& r)
         {
             auto& knob = static_cast<PotentioMeterRecord&>(r);
             knob.m_CommentFlag = 1;
             knob.FirstDesignNumber() = 4;
             knob.OptionFlagA() = 1;
             knob.DataType() = 1;
             knob.PartColour() = 3 * 0x010101u;
             knob.SecondColour() = 5 * 0x010101u;
             knob.UpperLimit() = 100.0;
             knob.SetLowerLimit(-5.0);
         },
         meter.Bytes(), 23, noScripts.Bytes()},
    };
    const char* names[] = {"Report", "Run", "Cycle1", "Flow"};
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        ScreenRequest request(1);
        const std::string file = std::string("golden-") + std::to_string(i) + ".scr";
        PopupRequest(request, file);
        const uint32_t saved = m_entities.AddRecord(c.make());
        FigureRecord& object = *m_entities.EditObject(saved);
        static_cast<PartsRecord&>(object).NameText() = names[i];
        object.m_StartPoint = CPoint(5, 6);
        c.edit(object);
        request.m_Objects.InsertAt(new CObjectGroupItem(saved, 0, CString()), 1, -1);
        ASSERT_EQ(Save(&request), 1) << c.name;
        const std::string expected = PopupBytesWith(c.record, FirstPartEntry(c.kindTag, 5, 6), c.scriptNumbers);
        const std::string stored = TempFolder::Read(m_folder.File(file));
        EXPECT_EQ(expected, stored) << c.name;

        ScreenRequest loaded(1);
        loaded.m_FilePath = m_folder.File(file).c_str();
        EXPECT_EQ(LoadAndSaveAgain(loaded, file + "-again.scr"), expected) << c.name;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A loaded part hands its stored design rectangles to the representation manager once, after the
// screen objects made it and with its reference first in the record's list, which keys the layout: the
// potentiometer its body and two knob sets at its stored position; a part the representation manager
// lays out itself sends nothing.
TEST_F(ScreenDocuments, ALoadedPotentiometerRegistersItsDesignRectanglesOnceUnderItsReference)
{
    std::vector<std::string> registered;
    std::vector<uint32_t> keys;
    RecordingWindow designs(
        [&registered, &keys](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_REP_BUILD_LAYOUT_FROM_RECTS)
                return 0;
            const auto& rects = *reinterpret_cast<const DesignRectList*>(wParam);
            std::string items;
            for (int i = 0; i < rects.m_Items.GetSize(); ++i)
                items += "(" + std::to_string(rects.m_Items[i].m_Left) + "," + std::to_string(rects.m_Items[i].m_Top) + ")";
            registered.push_back(items);
            keys.push_back(reinterpret_cast<const ScreenObjectRecord*>(lParam)->m_Objects.GetObjectReference(0));
            return 1;
        });
    m_services.m_process.Table().RegisterSlot(SLOT_REPRESENTATION, designs.Handle());
    ScreenRequest request(0);
    BaseRequest(request, "knob.scr");
    AddParts({{TYPE_POTENTIO_METER, "Flow", 180, 90}, {TYPE_NUM_DISPLAY, "Level", 10, 20}}, request);
    ASSERT_EQ(Save(&request), 1);
    EXPECT_TRUE(registered.empty()) << "a save registers nothing";

    ScreenRequest loaded(0);
    loaded.m_FilePath = m_folder.File("knob.scr").c_str();
    ASSERT_EQ(Load(&loaded), 1);
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].substr(0, 8), "(180,90)") << registered[0];
    EXPECT_EQ(std::count(registered[0].begin(), registered[0].end(), '('), 3) << registered[0];
    const uint32_t meter = loaded.m_Objects.GetObjectReference(loaded.m_Objects.GetSectionStart(1));
    ASSERT_NE(m_entities.Object(meter), nullptr);
    EXPECT_EQ(m_entities.Object(meter)->m_TypeCode, TYPE_POTENTIO_METER);
    EXPECT_EQ(keys[0], meter);
    m_services.m_process.Table().UnregisterSlot(designs.Handle());
}

// Bit, key and word commands and buttons store the same file kind code; side by side in one screen
// each loads as its own kind by the look-ahead of its class block.
TEST_F(ScreenDocuments, ABitAndAKeyCommandOfOneCodeLoadBesideEachOtherAsTheirOwnKinds)
{
    ScreenRequest request(0);
    BaseRequest(request, "mixed.scr");
    const int32_t kinds[] = {TYPE_BIT_COMMAND,  TYPE_KEY_COMMAND, TYPE_BIT_BUTTON,
                             TYPE_KEY_BUTTON,   TYPE_WORD_COMMAND, TYPE_WORD_BUTTON};
    const uint32_t count = static_cast<uint32_t>(std::size(kinds));
    uint32_t last = 0;
    for (uint32_t i = 0; i < count; ++i)
    {
        last = m_entities.AddObject(kinds[i], "Part", 20 * i, 20);
        request.m_Objects.InsertAt(new CObjectGroupItem(last, 0, CString()), 1, -1);
    }
    ASSERT_EQ(Save(&request), 1);
    const size_t before = m_entities.ObjectCount();
    ScreenRequest loaded(0);
    loaded.m_FilePath = m_folder.File("mixed.scr").c_str();
    ASSERT_EQ(Load(&loaded), 1);
    ASSERT_EQ(m_entities.ObjectCount(), before + count);
    std::multiset<int32_t> loadedKinds;
    for (uint32_t reference = last + 1; reference <= last + count; ++reference)
        if (m_entities.Object(reference) != nullptr)
            loadedKinds.insert(m_entities.Object(reference)->m_TypeCode);
    EXPECT_EQ(loadedKinds, std::multiset<int32_t>(std::begin(kinds), std::end(kinds)));
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// Every drawing figure of the format on one screen, on a base and on a library screen, through the
// service window's screen requests: saved, loaded back as the same kinds in the same order and saved
// again to the same bytes.
TEST_F(ScreenDocuments, EveryFigureKindComesBackOnABaseAndOnALibraryScreen)
{
    const FixturePart figures[] = {
        {TYPE_LINE, "Line", 10, 10},         {TYPE_TRIANGLE, "Triangle", 20, 20}, {TYPE_DIAMOND, "Diamond", 30, 30},
        {TYPE_PENTAGON, "Pentagon", 40, 40}, {TYPE_PAINT_FILL, "Paint", 50, 50},  {TYPE_HEXAGON, "Hexagon", 60, 60},
        {TYPE_OCTAGON, "Octagon", 70, 70},   {TYPE_ELLIPSE, "Ellipse", 80, 80},   {TYPE_ARC, "Arc", 90, 90},
        {TYPE_PICTURE, "Picture", 100, 100}, {TYPE_POLYLINE, "Polyline", 110, 110}, {TYPE_POLYGON, "Polygon", 120, 120},
        {TYPE_RECTANGLE, "Rectangle", 130, 130}, {TYPE_PIE, "Pie", 140, 140}, {TYPE_TEXT, "Text", 150, 150},
    };
    for (const int32_t kind : {0, 2})
    {
        const std::string file = "figures" + std::to_string(kind) + ".scr";
        ScreenRequest request(kind);
        if (kind == 0)
            BaseRequest(request, file);
        else
            LibraryRequest(request, file);
        std::vector<uint32_t> saved;
        for (const FixturePart& figure : figures)
        {
            saved.push_back(m_entities.AddObject(figure.typeCode, figure.name, figure.x, figure.y));
            request.m_Objects.InsertAt(new CObjectGroupItem(saved.back(), 0, CString()), 0, -1);
        }
        // The answer is the last notified component's, which these doubles leave at 0: the file tells.
        SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&request));
        const std::string stored = TempFolder::Read(m_folder.File(file));
        ASSERT_FALSE(stored.empty()) << kind;

        const size_t before = m_entities.ObjectCount();
        ScreenRequest loaded(kind);
        if (kind == 2)
            LibraryRequest(loaded, "unused"); // the project manager names and links a library screen
        loaded.m_FilePath = m_folder.File(file).c_str();
        ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded)), 1)
            << kind;
        ASSERT_EQ(m_entities.ObjectCount(), before + std::size(figures)) << kind;
        for (size_t i = 0; i < std::size(figures); ++i)
        {
            const FigureRecord* back = m_entities.Object(saved.back() + 1 + static_cast<uint32_t>(i));
            ASSERT_NE(back, nullptr) << kind << " " << figures[i].name;
            EXPECT_EQ(back->m_TypeCode, figures[i].typeCode) << kind << " " << figures[i].name;
        }
        loaded.m_FilePath = m_folder.File("again-" + file).c_str();
        SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded));
        EXPECT_EQ(TempFolder::Read(m_folder.File("again-" + file)), stored) << kind;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A popup holding a line, a triangle and a picture before its part: the figure section as the figures'
// layouts give it, then the popup's sections as before; the file loads and saves back the same.
TEST_F(ScreenDocuments, APopupStoresItsFiguresInTheFigureSectionAndLoadsThemBack)
{
    m_entities.AddObject(TYPE_LINE, "Line", 10, 20);
    m_entities.AddObject(TYPE_TRIANGLE, "Triangle", 30, 40);
    m_entities.AddObject(TYPE_PICTURE, "Picture", 50, 60);
    ScreenRequest request(1);
    PopupRequest(request, "P0002.scr");
    AddParts(kPopupParts, request);
    ASSERT_EQ(Save(&request), 1);

    // Each editor figure ends at (0, 0): white lines, black fill, no pattern, no picture chosen.
    ExpectedBytes figures;
    figures.U8(2).U8(2).U8(1).U8(1).I16(10).I16(20).I16(11).I16(21).I16(14).U8(0).U8(0).U8(255).U8(0).U8(0).U8(0);
    figures.I16(10).I16(20).I16(0).I16(0);
    figures.U8(2).U8(5).U8(1).U8(1).I16(30).I16(40).I16(31).I16(41).I16(22).U8(0).U8(0).U8(255).U8(0).U8(0).U8(0);
    // The triangle has no corners: its start corner stands for each.
    figures.U8(3).U8(0).I16(0).I16(30).I16(40).I16(30).I16(40).I16(30).I16(40);
    figures.U8(1).U8(3).I16(0).I16(50).I16(60).I16(50).I16(60);
    figures.U32(0xFFFFFFFF);
    const std::string expected = PopupScreenBytes(figures.Bytes());
    EXPECT_EQ(TempFolder::Read(m_folder.File("P0002.scr")), expected);

    ScreenRequest loaded(1);
    loaded.m_FilePath = m_folder.File("P0002.scr").c_str();
    EXPECT_EQ(LoadAndSaveAgain(loaded, "P0002-again.scr"), expected);
    EXPECT_EQ(loaded.m_Objects.GetItemCount(), 4);
    EXPECT_EQ(m_boxes.Count(), 0u);

    // The project check: the picture, third object of the screen, is used once; its corner (100, 120)
    // lies below the 200 x 100 screen, the other figures' tested points on it.
    CCrossRefRegistry registry;
    registry.m_ScreenSummary.ScreenWidth() = 200;
    registry.m_ScreenSummary.ScreenHeight() = 100;
    EXPECT_EQ(Document()->CollectCrossReferences(registry), 1);
    EXPECT_EQ(registry.m_ScreenSummary.OutsideCount(), 1u);
    int index = -1;
    ASSERT_TRUE(registry.FindPictureEntry(0, index));
    const NumberedUseEntry* picture = registry.PictureUses()[static_cast<size_t>(index)].get();
    ASSERT_EQ(picture->m_Uses.size(), 1u);
    EXPECT_EQ(UsageItem::ObjectNumber(*picture->m_Uses[0]), 3);
}

// A popup holding a polyline, a rectangle and a text figure: the figure section as their layouts give
// it; the file loads and saves back the same. A polyline whose count announces fewer than no points
// and a text figure whose bitmap runs past the end of the file end the load with its message.
TEST_F(ScreenDocuments, APopupStoresPointListRectangleAndTextFiguresAndRefusesDamagedOnes)
{
    m_entities.AddObject(TYPE_POLYLINE, "Polyline", 10, 20);
    m_entities.AddObject(TYPE_RECTANGLE, "Rectangle", 30, 40);
    m_entities.AddObject(TYPE_TEXT, "Text", 50, 60);
    ScreenRequest request(1);
    PopupRequest(request, "P0003.scr");
    AddParts(kPopupParts, request);
    ASSERT_EQ(Save(&request), 1);

    // Each editor figure ends at (0, 0); the polyline has no point, the text no characters.
    ExpectedBytes polyline, rectangle, text;
    polyline.U8(2).U8(3).U8(1).U8(1).I16(10).I16(20).I16(11).I16(21).I16(10).U8(0).U8(0).U8(255).U8(0).U8(0).U8(0);
    polyline.U8(1).U8(0).I16(-1);
    rectangle.U8(2).U8(4).U8(1).U8(1).I16(30).I16(40).I16(31).I16(41).I16(18).U8(0).U8(0).U8(255).U8(0).U8(0).U8(0);
    rectangle.U8(0).U8(0).I16(10).I16(30).I16(40).I16(60).I16(80);
    text.U8(3).U8(0).I16(36).I16(50).I16(60).I16(51).I16(61).I16(0).I16(0);
    text.U8(255).U8(0).U8(0).U8(1).U8(1).U8(0).U8(1).U8(1).U8(0).U8(0x11).U16(0).U8(0).U8(0).I16(0);
    text.U8(1).U8(1).U8(1).U8(0).U32(0);
    const std::string figures = polyline.Bytes() + rectangle.Bytes() + text.Bytes();
    const std::string expected = PopupScreenBytes(figures + ExpectedBytes().U32(0xFFFFFFFF).Bytes());
    EXPECT_EQ(TempFolder::Read(m_folder.File("P0003.scr")), expected);

    ScreenRequest loaded(1);
    loaded.m_FilePath = m_folder.File("P0003.scr").c_str();
    EXPECT_EQ(LoadAndSaveAgain(loaded, "P0003-again.scr"), expected);
    EXPECT_EQ(loaded.m_Objects.GetItemCount(), 4);
    EXPECT_EQ(m_boxes.Count(), 0u);

    // A text in the Windows font (number 16 here): header, bitmap block, bitmap, rendering block, the
    // text and the face name, each as long as the layout says, loads as the screen's one figure.
    std::string windowsHeader = text.Bytes().substr(0, 36);
    windowsHeader[20] = 16;
    ExpectedBytes windowsText;
    windowsText.Raw(windowsHeader).I32(4).I16(8).I16(1).U32(0x200).U32(0x000000FF);
    windowsText.I32(-12).I32(0).I32(400).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U16(0);
    windowsText.PaddedText("A").PaddedText("Arial");
    {
        ScreenRequest request2(1);
        request2.m_FilePath =
            m_folder.Write("windows.scr", PopupScreenBytes(windowsText.Bytes() + ExpectedBytes().U32(0xFFFFFFFF).Bytes()))
                .c_str();
        EXPECT_EQ(Load(&request2), 1);
        EXPECT_EQ(request2.m_Objects.GetItemCount(), 2);
        EXPECT_EQ(m_boxes.Count(), 0u);
    }

    std::string badCount = polyline.Bytes();
    badCount[22] = static_cast<char>(0xFE);
    // A text in the Windows font (number 16 here) whose bitmap block claims more than the file holds.
    std::string longBitmap = text.Bytes().substr(0, 36);
    longBitmap[20] = 16;
    longBitmap += ExpectedBytes().I32(0x100000).I16(8).I16(8).U32(0).Bytes();
    for (const std::string& damaged : {badCount, longBitmap})
    {
        ScreenRequest request2(1);
        request2.m_FilePath =
            m_folder.Write("damaged.scr", PopupScreenBytes(damaged + ExpectedBytes().U32(0xFFFFFFFF).Bytes())).c_str();
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Load(&request2), 0) << damaged.size();
        EXPECT_EQ(m_boxes.Count(), boxes + 1);
        EXPECT_EQ(request2.m_Objects.GetItemCount(), 0);
    }
    EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_SCREEN_DAMAGED)));
}

// A fixed polygon whose corner byte names no kind of the family, or a larger kind than its record
// has room for, ends the load: nothing is handed over and the file stays as it was.
TEST_F(ScreenDocuments, AFigureOfAnUnknownOrOversizedCornerCountLoadsNothing)
{
    ScreenRequest request(0);
    BaseRequest(request, "triangle.scr");
    const uint32_t triangle = m_entities.AddObject(TYPE_TRIANGLE, "Triangle", 10, 10);
    request.m_Objects.InsertAt(new CObjectGroupItem(triangle, 0, CString()), 0, -1);
    ASSERT_EQ(Save(&request), 1);
    const std::string stored = TempFolder::Read(m_folder.File("triangle.scr"));
    const uint32_t figure = *reinterpret_cast<const uint32_t*>(stored.data() + 12);
    ASSERT_EQ(stored[figure + 20], 3);
    for (char corners : {'\x07', '\x08'})
    {
        std::string damaged = stored;
        damaged[figure + 20] = corners;
        ScreenRequest loaded(0);
        loaded.ScreenName() = "kept";
        loaded.m_FilePath = m_folder.Write("damaged.scr", damaged).c_str();
        const size_t boxes = m_boxes.Count();
        const int created = m_entities.CreatedCount();
        EXPECT_EQ(Load(&loaded), 0) << int(corners);
        EXPECT_EQ(m_boxes.Count(), boxes + 1) << int(corners);
        EXPECT_EQ(m_entities.CreatedCount(), created) << int(corners);
        EXPECT_EQ(loaded.ScreenName(), "kept") << int(corners);
        EXPECT_EQ(TempFolder::Read(m_folder.File("damaged.scr")), damaged) << int(corners);
    }
}

TEST_F(ScreenDocuments, ALoadedBaseScreenGivesTheRequestItsHeaderAndLinkedScreens)
{
    ScreenRequest request(0);
    request.m_ScreenKind = 0;
    request.m_FilePath = m_folder.Write("B0003.scr", BaseScreenBytes()).c_str();
    ASSERT_EQ(Load(&request), 1);
    EXPECT_EQ(request.ScreenName(), "MAIN");
    EXPECT_EQ(request.m_ScreenNumber, 3);
    EXPECT_EQ(request.m_BackgroundColor, 0x050505u);
    EXPECT_EQ(request.InputOrder(), 1u);
    EXPECT_EQ(request.ScreenOptionByte(), 0x21);
    EXPECT_EQ(request.SecondScreenOptionByte(), 0x03);
    EXPECT_EQ(request.OwnIndex(), 1u);
    ASSERT_EQ(request.LinkedScreens().GetSize(), 1);
    const auto* linked = static_cast<const SmallFlagsRecord*>(request.LinkedScreens()[0]);
    EXPECT_EQ(linked->ScreenNumber(), 7);
    EXPECT_EQ(linked->X(), 100);
    EXPECT_EQ(linked->Y(), 50);
    CObjectGroupItem part;
    ASSERT_TRUE(request.m_Objects.GetAt(request.m_Objects.GetSectionStart(1), part));
    const FigureRecord* created = m_entities.Object(part.GetReference());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(m_entities.Name(part.GetReference()), "Level");
    EXPECT_EQ(created->m_StartPoint.x, 10);
    EXPECT_EQ(created->m_StartPoint.y, 20);
    EXPECT_EQ(m_entities.LastCreateMessage(), static_cast<UINT>(WM_SE_CREATE_FROM_RECORD));
}

TEST_F(ScreenDocuments, APopupTakesItsOptionsModeAndPercentageBackAndTheOneShotFlagForcesModeOne)
{
    ScreenRequest request(0);
    PopupRequest(request, "P0002.scr");
    request.PopupOneShotFlag() = 1;
    AddParts(kPopupParts, request);
    ASSERT_EQ(Save(&request), 1);
    EXPECT_EQ(request.PopupMode(), 1u);
    EXPECT_EQ(request.PopupOneShotFlag(), 0u);
    const std::string stored = TempFolder::Read(m_folder.File("P0002.scr"));
    ASSERT_GE(stored.size(), 56u);
    EXPECT_EQ(static_cast<uint8_t>(stored[54]), 1); // popup mode 1 ...
    EXPECT_EQ(static_cast<uint8_t>(stored[9]), 0x17); // ... which clears the fifth flag's bit 5

    ScreenRequest loaded(0);
    loaded.m_ScreenKind = 1;
    loaded.m_FilePath = m_folder.Write("P0002-fixture.scr", PopupScreenBytes()).c_str();
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_EQ(loaded.PercentageText(), "75%");
    EXPECT_EQ(loaded.PopupMode(), 2u);
    EXPECT_EQ(loaded.PopupOptionFlag(4), 1u);
    EXPECT_EQ(loaded.ScreenFont(), 12u); // from the title font code through the font manager
    EXPECT_EQ(loaded.ScreenName(), "AB");
}

// A group name keeps its first 16 bytes in the file; names that agree there are one group.
TEST_F(ScreenDocuments, ALibraryScreenKeepsSixteenBytesOfAGroupName)
{
    m_screenGroups = {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOPQRST", "Shift"};
    ScreenRequest request(0);
    LibraryRequest(request, "LIB1.lsc");
    ASSERT_EQ(Save(&request), 1);

    ScreenRequest loaded(0);
    loaded.m_ScreenKind = 2;
    loaded.m_FilePath = m_folder.File("LIB1.lsc").c_str();
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_EQ(m_takenGroups, (std::vector<std::string>{"2/ABCDEFGHIJKLMNOP", "4/Shift"}));
}

TEST_F(ScreenDocuments, ALibraryScreenStoresItsPicturesAndGroupsOnceAndHandsThemOverOnLoad)
{
    ScreenRequest request(0);
    LibraryRequest(request, "LIB1.lsc");
    AddParts(kLibraryParts, request);
    ASSERT_EQ(Save(&request), 1);
    EXPECT_EQ(TempFolder::Read(m_folder.File("LIB1.lsc")), LibraryScreenBytes());

    ScreenRequest loaded(0);
    loaded.m_ScreenKind = 2;
    loaded.m_FilePath = m_folder.File("LIB1.lsc").c_str();
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_EQ(m_takenPictures, std::vector<std::string>{"BELL/12"});
    EXPECT_EQ(m_takenGroups, std::vector<std::string>{"2/Operators"});
    EXPECT_EQ(loaded.m_Width, 640);

    EXPECT_EQ(m_takenListMark, 0);
    // Loaded as a copy (mode 7) the pictures are marked so and come from the screen's folder.
    ASSERT_EQ(Load(&loaded, kLoadAsCopy), 1);
    EXPECT_EQ(m_takenListMark, 7);
    EXPECT_EQ(std::string(m_takenListFolder), m_folder.Path());

    CString version;
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_CHECK_LIBRARY_SCREEN_VERSION, reinterpret_cast<WPARAM>(&version),
                         reinterpret_cast<LPARAM>(&loaded)),
              1);
    EXPECT_EQ(version, "4.7000");
}

// The hub splits a stored picture file name at its dots: the first part names the picture, an
// extension "NMF" in any case gives kind 12, anything else the other kind.
TEST_F(ScreenDocuments, ALoadedLibraryScreenNamesItsPicturesByTheHubsSplitOfTheFileName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"BELL.NMF", "BELL/12"}, {"lamp.nmf", "lamp/12"}, {"LAMP.SBP", "LAMP/0"}, {"LAMP", "LAMP/0"}};
    for (const auto& [file, taken] : cases)
    {
        m_takenPictures.clear();
        ScreenRequest loaded(2);
        loaded.m_FilePath = m_folder.Write("pictures.lsc", LibraryScreenBytes(file)).c_str();
        const int splits = m_services.m_hub.Count(WM_HUB_SPLIT_TEXT);
        ASSERT_EQ(Load(&loaded), 1) << file;
        EXPECT_EQ(m_takenPictures, std::vector<std::string>{taken}) << file;
        EXPECT_EQ(m_services.m_hub.Count(WM_HUB_SPLIT_TEXT), splits + 1) << file;
    }
}

TEST(PopupScreenDocument, ThePercentageIsTheNumberBeforeTheLastPercentSignCutToEightBits)
{
    const std::pair<const char*, int> cases[] = {{"75%", 75}, {"120", 0}, {"300%", 44}, {"5% of 10%", 10}, {"%", 0}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CPopupScreenArchiveDocument::PercentageOf(text), expected) << text;
}

TEST_F(ScreenDocuments, ARequestWithoutAKnownScreenKindAnswersZeroAndSendsNothing)
{
    ScreenRequest request(0);
    request.m_FilePath = m_folder.Write("B0003.scr", BaseScreenBytes()).c_str();
    for (int32_t kind : {-1, 3, 8})
    {
        request.m_ScreenKind = kind;
        EXPECT_EQ(Save(&request), 0) << kind;
        EXPECT_EQ(Load(&request), 0) << kind;
    }
    EXPECT_EQ(Save(nullptr), 0);
    EXPECT_TRUE(m_entities.m_window.Received().empty());
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(ScreenDocuments, AMissingFileShowsMessage212WithItsPathAndLoadsNothing)
{
    ScreenRequest request(0);
    request.m_ScreenKind = 0;
    request.m_FilePath = m_folder.File("missing.scr").c_str();
    EXPECT_EQ(Load(&request), 0);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_FILE_MISSING)));
    EXPECT_EQ(m_entities.CreatedCount(), 0);
    // The version query of a library screen tells the same and leaves the caller's text.
    request.m_ScreenKind = 2;
    CString version = "unchanged";
    SendToSlot(SLOT_SERIALIZER, WM_SER_CHECK_LIBRARY_SCREEN_VERSION, reinterpret_cast<WPARAM>(&version),
               reinterpret_cast<LPARAM>(&request));
    EXPECT_EQ(version, "unchanged");
    EXPECT_EQ(m_boxes.Count(), 2u);
}

// Without the string resources a box still says what failed: the message's number and the file.
TEST_F(ScreenDocuments, WithoutTheStringResourcesADamagedFileIsToldByItsMessageNumberAndPath)
{
    m_folder.Write("cut.scr", BaseScreenBytes().substr(0, 40));
    m_services.m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, nullptr);
    ScreenRequest request(0);
    request.m_FilePath = m_folder.File("cut.scr").c_str();
    EXPECT_EQ(Load(&request), 0);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "Error " + std::to_string(TXT_MSG_SER_SCREEN_DAMAGED) + ": " + m_folder.File("cut.scr"));
}

// Damaged files of each kind: cut short anywhere, an object entry naming an unknown part kind, an
// offset outside the file, a linked-screen table longer than six places, a figure of unknown kind.
TEST_F(ScreenDocuments, ADamagedFileLoadsNothingAndLeavesTheRequestAndTheFileAsTheyWere)
{
    struct Damage
    {
        const char* name;
        std::string bytes;
        int32_t kind;
    };
    std::vector<Damage> damages;
    const std::string base = BaseScreenBytes(), popup = PopupScreenBytes(), library = LibraryScreenBytes();
    for (const auto& [bytes, kind] : {std::pair{base, 0}, std::pair{popup, 1}, std::pair{library, 2}})
        for (size_t length : {size_t(0), size_t(30), size_t(57), bytes.size() / 2, bytes.size() - 1})
            damages.push_back({"cut short", bytes.substr(0, length), kind});
    const uint32_t baseEntries = *reinterpret_cast<const uint32_t*>(base.data() + 36);
    std::string unknownKind = base;
    unknownKind[baseEntries + 13] = 99;
    damages.push_back({"unknown file kind code", unknownKind, 0});
    std::string offsetOutside = base;
    *reinterpret_cast<uint32_t*>(&offsetOutside[44]) = 0x7FFFFFFF;
    damages.push_back({"address offset outside the file", offsetOutside, 0});
    std::string longTable = base;
    *reinterpret_cast<uint32_t*>(&longTable[24]) += 7 * 8; // the table would run over seven places
    damages.push_back({"part offset past the script numbers", longTable, 0});
    std::string sevenPlaces = base; // five more linked screens than the table holds besides itself
    sevenPlaces.insert(68, std::string(5 * 8, '\x01'));
    for (size_t field : {24, 28, 32, 36, 44})
        *reinterpret_cast<uint32_t*>(&sevenPlaces[field]) += 5 * 8;
    damages.push_back({"linked table of seven places", sevenPlaces, 0});
    std::string unknownFigure = popup;
    unknownFigure.insert(60, std::string("\x02\x08", 2) + std::string(18, '\0'));
    damages.push_back({"figure kind 8", unknownFigure, 1});
    // The figure list's tag, class and selection bytes outside their tables.
    for (const uint8_t tag : {0, 5, 9, 254})
        damages.push_back({"stray tag byte", PopupScreenBytes(ExpectedBytes().U8(tag).U32(0xFFFFFFFF).Bytes()), 1});
    std::string unknownSubKind = popup;
    unknownSubKind.insert(60, std::string("\x02\x03", 2) + std::string(18, '\0') + std::string("\x07", 1) +
                                  std::string(3, '\0'));
    damages.push_back({"polygon figure of selection byte 7", unknownSubKind, 1});

    for (const Damage& damage : damages)
    {
        ScreenRequest request(0);
        request.m_ScreenKind = damage.kind;
        request.ScreenName() = "kept";
        request.m_FilePath = m_folder.Write("damaged.scr", damage.bytes).c_str();
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Load(&request), 0) << damage.name << " " << damage.bytes.size();
        EXPECT_EQ(m_boxes.Count(), boxes + 1) << damage.name;
        EXPECT_EQ(request.ScreenName(), "kept") << damage.name;
        EXPECT_EQ(request.m_Objects.GetItemCount(), 0) << damage.name;
        EXPECT_EQ(TempFolder::Read(m_folder.File("damaged.scr")), damage.bytes) << damage.name;
    }
    EXPECT_EQ(m_entities.CreatedCount(), 0);
    EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_SCREEN_DAMAGED)));
}

TEST_F(ScreenDocuments, ATableThatWouldOverflowIsRefusedWithAMessageAndTheFileIsNotTouched)
{
    struct Case
    {
        int linked;
        uint32_t ownIndex;
    };
    for (const Case& c : {Case{6, 0}, Case{2, 6}, Case{1, 2}})
    {
        ScreenRequest request(0);
        BaseRequest(request, "B0003.scr");
        request.LinkedScreens().DeleteAll();
        for (int i = 0; i < c.linked; ++i)
            request.LinkedScreens().Add(std::make_unique<SmallFlagsRecord>());
        request.OwnIndex() = c.ownIndex;
        const std::string before = m_folder.Write("B0003.scr", "old");
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Save(&request), 0) << c.linked << " " << c.ownIndex;
        EXPECT_EQ(m_boxes.Count(), boxes + 1);
        EXPECT_EQ(TempFolder::Read(before), "old");
    }
    EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_TOO_MANY_LINKED_SCREENS)));
    // Five linked screens with the screen itself last still fit.
    ScreenRequest full(0);
    BaseRequest(full, "B0003.scr");
    for (int i = 1; i < 5; ++i)
        full.LinkedScreens().Add(std::make_unique<SmallFlagsRecord>());
    full.OwnIndex() = 5;
    EXPECT_EQ(Save(&full), 1);
}

TEST_F(ScreenDocuments, ASaveThatFailsWhileWritingLeavesTheOldFileWholeAndNothingBesideIt)
{
    ScreenRequest request(0);
    BaseRequest(request, "B0003.scr");
    m_entities.AddObject(TYPE_NUM_DISPLAY, std::string(300, 'x').c_str(), 1, 1); // a name too long to store
    m_entities.ListObjects(request.m_Objects);
    // Made once: the parts take their numbers from the running object number, which a save moves.
    const std::string oldBytes = BaseScreenBytes();
    const std::string old = m_folder.Write("B0003.scr", oldBytes);
    EXPECT_EQ(Save(&request), 0);
    EXPECT_EQ(TempFolder::Read(old), oldBytes);
    EXPECT_EQ(GetFileAttributesA((old + ".new").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(m_boxes.Count(), 1u); // the part named, once
}

// The current serializer's conversion store writes the same bytes as the save, in the file's place;
// one that fails while writing removes the file rather than leave a part-written screen.
TEST_F(ScreenDocuments, AConversionStoreWritesInPlaceAndRemovesAFileItCouldNotFinish)
{
    CSerializerWnd current{SevaCurrentBuild()};
    current.SetDocumentFactory(&NewScreenDocument);
    ASSERT_EQ(current.Initialize(), 1);
    auto store = [](ScreenFileRequest& request)
    { return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_STORE_CONVERTED_SCREEN, 0, reinterpret_cast<LPARAM>(&request)); };
    const std::string path = m_folder.Write("B0003.scr", "older bytes");
    {
        ScreenRequest request(0);
        BaseRequest(request, "B0003.scr");
        AddParts(kBaseParts, request);
        EXPECT_EQ(store(request), 1);
    }
    EXPECT_EQ(TempFolder::Read(path), BaseScreenBytes());
    EXPECT_EQ(TempFolder::FilesIn(m_folder.Path()), std::vector<std::string>{"B0003.scr"});

    ScreenRequest failing(0);
    BaseRequest(failing, "B0003.scr");
    m_entities.AddObject(TYPE_NUM_DISPLAY, std::string(300, 'x').c_str(), 1, 1); // a name too long to store
    m_entities.ListObjects(failing.m_Objects);
    EXPECT_EQ(store(failing), 0);
    EXPECT_EQ(TempFolder::FilesIn(m_folder.Path()), std::vector<std::string>{});
    EXPECT_EQ(m_boxes.Count(), 1u); // the part named, once
    current.Unregister();
    current.DestroyWindow();
}

TEST_F(ScreenDocuments, AnObjectThisFormatCannotStoreYetRefusesTheSaveRatherThanDropIt)
{
    ScreenRequest request(0);
    BaseRequest(request, "B0003.scr");
    m_entities.AddObject(TYPE_KEYPAD_DESIGN, "Keys", 1, 1);
    m_entities.ListObjects(request.m_Objects);
    EXPECT_EQ(Save(&request), 0);
    EXPECT_EQ(GetFileAttributesA(m_folder.File("B0003.scr").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_KIND_NOT_STORED)));
}

// A multi button cannot be stored yet, so its save succeeds when the filter took the part and is refused
// when it kept it; a kept key or screen button makes the saved file longer than an empty screen's.
TEST_F(ScreenDocuments, TheModelFilterDropsRestrictedKeysAndScreenOperationsOnOtherModelsOnly)
{
    auto savedSize = [this]
    {
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        GetFileAttributesExA(m_folder.File("B0003.scr").c_str(), GetFileExInfoStandard, &data);
        return data.nFileSizeLow;
    };
    {
        ScreenRequest empty(0);
        BaseRequest(empty, "B0003.scr");
        ASSERT_EQ(Save(&empty), 1);
    }
    const DWORD emptySize = savedSize();
    auto keyAction = [](int32_t key)
    {
        auto* action = new KeyButtonRecord;
        action->m_TypeCode = TYPE_KEY_BUTTON;
        action->KeyCode() = key;
        return action;
    };
    struct Case
    {
        const char* name;
        int32_t type;
        std::function<void(DataRecord&)> fill;
        int32_t model;
        LRESULT saved;
    };
    const Case cases[] = {
        {"restricted key", TYPE_KEY_BUTTON, [](DataRecord& r) { static_cast<KeyButtonRecord&>(r).KeyCode() = 0xFE1A; }, 10, 1},
        {"restricted key, full model", TYPE_KEY_BUTTON, [](DataRecord& r) { static_cast<KeyButtonRecord&>(r).KeyCode() = 0xFE1A; }, 54, 0},
        {"plain key", TYPE_KEY_BUTTON, [](DataRecord& r) { static_cast<KeyButtonRecord&>(r).KeyCode() = 0x41; }, 10, 0},
        {"screen operation 12", TYPE_SCREEN_BUTTON, [](DataRecord& r) { static_cast<ScreenButtonRecord&>(r).ScreenOperationKind() = 12; }, 10, 1},
        {"screen operation 3", TYPE_SCREEN_BUTTON, [](DataRecord& r) { static_cast<ScreenButtonRecord&>(r).ScreenOperationKind() = 3; }, 10, 0},
        {"multi button of a restricted key", TYPE_MULTI_BUTTON,
         [&](DataRecord& r) { static_cast<MultiButtonRecord&>(r).m_SubOperations.Add(keyAction(0xFE07)); }, 10, 1},
        {"multi button keeping a plain key", TYPE_MULTI_BUTTON,
         [&](DataRecord& r)
         {
             static_cast<MultiButtonRecord&>(r).m_SubOperations.Add(keyAction(0xFE07));
             static_cast<MultiButtonRecord&>(r).m_SubOperations.Add(keyAction(0x41));
         },
         10, 0},
        {"multi button, full model", TYPE_MULTI_BUTTON,
         [&](DataRecord& r) { static_cast<MultiButtonRecord&>(r).m_SubOperations.Add(keyAction(0xFE07)); }, 54, 0},
        {"multi button of no operation yet", TYPE_MULTI_BUTTON, [](DataRecord&) {}, 10, 0},
    };
    for (const Case& c : cases)
    {
        m_database.SetScript(
            [model = c.model](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_MODEL)
                    return AnswerDatabase(message, wParam, lParam);
                *reinterpret_cast<int32_t*>(lParam) = model;
                return 1;
            });
        m_entities.m_window.SetScript(
            [&c](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                auto& list = *reinterpret_cast<SelectionListRecord*>(lParam);
                if (message == WM_SE_GET_TYPE_CODES)
                    list.m_Values.SetAt(0, static_cast<DWORD>(c.type));
                else if (message == WM_SE_GET_RECORD_OF_ITEM && list.m_Records.GetAt(0) != nullptr)
                    c.fill(*static_cast<DataRecord*>(list.m_Records.GetAt(0)));
                return 1;
            });
        ScreenRequest request(0);
        BaseRequest(request, "B0003.scr");
        request.m_Objects.InsertAt(new CObjectGroupItem(0x2000, 0, CString()), 1, -1);
        ASSERT_EQ(Save(&request), 1) << c.name;
        EXPECT_EQ(savedSize() == emptySize, c.saved == 1) << c.name << ": the filter took the part";
    }
}

// A video display's group is kept on the model the series' row names for it (54) and taken out on any
// other, as a whole and alone: the parts after it are saved.
TEST_F(ScreenDocuments, TheModelFilterTakesAVideoDisplaysGroupOutOnAModelWithoutOne)
{
    for (int32_t model : {52, 54})
    {
        m_database.SetScript(
            [model](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_MODEL)
                    return AnswerDatabase(message, wParam, lParam);
                *reinterpret_cast<int32_t*>(lParam) = model;
                return 1;
            });
        ScreenRequest request(0);
        BaseRequest(request, "video.scr");
        CObjectGroupList& list = request.m_Objects;
        auto add = [&list](uint32_t reference, const char* name)
        { list.InsertAt(new CObjectGroupItem(reference, 0, name), 1, -1); };
        add(m_entities.AddObject(TYPE_NUM_DISPLAY, "Before", 10, 20), "");
        add(GroupedScreen::kBegin, "V");
        add(m_entities.AddObject(TYPE_VIDEO_DISPLAY, "Camera", 30, 40), "");
        add(GroupedScreen::kEnd, "V");
        add(m_entities.AddObject(TYPE_NUM_DISPLAY, "Level", 50, 60), "");
        add(m_entities.AddObject(TYPE_NUM_INPUT, "Set", 70, 80), "");
        ASSERT_EQ(Save(&request), 1) << model
                                     << (m_boxes.Count() != 0 ? ": " + m_boxes.Last().text : std::string());
        std::vector<int32_t> kinds;
        for (const CFileRecord* record : Document()->GetPartRecords())
            if (record != nullptr)
                kinds.push_back(record->GetKindCode());
        const std::vector<int32_t> expected =
            model == 54 ? std::vector<int32_t>{TYPE_NUM_DISPLAY, TYPE_GROUP_MARKER, TYPE_VIDEO_DISPLAY,
                                               TYPE_NUM_DISPLAY, TYPE_NUM_INPUT}
                        : std::vector<int32_t>{TYPE_NUM_DISPLAY, TYPE_NUM_DISPLAY, TYPE_NUM_INPUT};
        EXPECT_EQ(kinds, expected) << "model " << model;
    }
}

TEST_F(ScreenDocuments, InputPartsAreNumberedByRowsOrColumnsAsTheInputOrderSays)
{
    for (const auto& [order, first, second] : {std::tuple{1u, 0, 1}, std::tuple{0u, 1, 0}})
    {
        ScreenRequest request(0);
        BaseRequest(request, "B0003.scr");
        request.InputOrder() = order;
        request.m_Objects.InsertAt(new CObjectGroupItem(m_entities.AddObject(TYPE_NUM_INPUT, "A", 200, 20), 0, CString()), 1, -1);
        request.m_Objects.InsertAt(new CObjectGroupItem(m_entities.AddObject(TYPE_NUM_INPUT, "B", 10, 50), 0, CString()), 1, -1);
        ASSERT_EQ(Save(&request), 1);
        const auto& records = Document()->GetPartRecords();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(static_cast<CNumInputFileRecord*>(records[0])->m_Options.m_InputOrder, first) << order;
        EXPECT_EQ(static_cast<CNumInputFileRecord*>(records[1])->m_Options.m_InputOrder, second) << order;
    }
}
TEST_F(ScreenDocuments, TheSecurityRemapReadsBothGroupListsAndWritesTheProjectTableBack)
{
    RecordingWindow serializer;
    m_services.m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, serializer.Handle());
    ScreenRequest request(0);
    request.Origin() = 2; // taken over from a screen library
    request.m_FilePath = m_folder.Write("B0003.scr", BaseScreenBytes()).c_str();
    ASSERT_EQ(Load(&request), 1);
    EXPECT_EQ(request.SecurityNoticeFlag(), 0); // these parts keep no groups
    EXPECT_TRUE(ReceivedInOrder(m_users, {WM_SEC_GET_GROUP_TABLE, WM_SEC_SET_GROUP_TABLE, WM_UM_SCREEN_SAVED}));
    EXPECT_TRUE(ReceivedInOrder(serializer, {WM_SER_LOAD_SECURITY_FILE}));
}
// The sections a save of these parts leaves empty: script numbers with their padding and used
// addresses are read in step.
TEST_F(ScreenDocuments, StoredScriptNumbersAndUsedAddressesAreReadInStep)
{
    const std::string scripts = ExpectedBytes().I16(3).I16(5).I16(9).U16(0xFFFF).U32(0xFFFFFFFF).Bytes();
    const std::string addresses = ExpectedBytes().U8(5).U8(0).U8(255).U8(0).U32(10).U8(1).U8(1).U8(255).U8(0).U32(2).Bytes();
    ScreenRequest request(0);
    request.m_FilePath = m_folder.Write("stored.scr", BaseScreenBytes(scripts, addresses)).c_str();
    ASSERT_EQ(Load(&request), 1);
    EXPECT_EQ(Document()->GetPartRecords().size(), kBaseParts.size());
    EXPECT_EQ(Document()->GetScriptNumbers().GetCount(), 3u);
    EXPECT_EQ(m_boxes.Count(), 0u);
}
TEST_F(ScreenDocuments, TheCrossReferenceWalkNumbersTheLoadedPartsFromOne)
{
    ScreenRequest request(0);
    request.m_FilePath = m_folder.Write("B0003.scr", BaseScreenBytes()).c_str();
    ASSERT_EQ(Load(&request), 1);
    CCrossRefRegistry registry;
    EXPECT_EQ(Document()->CollectCrossReferences(registry), 1);
    EXPECT_EQ(registry.GetPartCount(), static_cast<int32_t>(kBaseParts.size()));
    EXPECT_EQ(registry.GetObjectNumber(), 1 + static_cast<int32_t>(kBaseParts.size()));
}
// Two arcs grouped in the figure layer; in the part layer a group "G1" of a numeric display and a
// nested unnamed group of a numeric input.
TEST_F(ScreenDocuments, GroupsAreStoredAsMarkersBeforeTheirMembersAndLoadBackAsTheSameGroups)
{
    ScreenRequest request(0);
    BaseRequest(request, "grouped.scr");
    GroupedScreen::Fill(request, m_entities);
    ASSERT_EQ(Save(&request), 1) << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    const std::string stored = TempFolder::Read(m_folder.File("grouped.scr"));
    ASSERT_GE(stored.size(), 56u);
    auto word = [&stored](size_t offset) { return *reinterpret_cast<const uint32_t*>(stored.data() + offset); };
    // The figure group: its tag, the members' rectangle (10, 20) to (60, 30), two members.
    const std::string figureGroup = ExpectedBytes().U8(4).U8(0).U8(0).U8(0).U16(10).U16(20).U16(50).U16(10).U16(2).U16(0).Bytes();
    EXPECT_EQ(stored.substr(word(12), 16), figureGroup);
    // The part group G1 opens the part section: two members, the nested group counting as one.
    const std::string partGroup = ExpectedBytes().U8(0).U8(100).U16(2).U32(0).U32(0).PaddedText("G1").Bytes();
    EXPECT_EQ(stored.substr(word(24), 16), partGroup);
    // Object entries for the two parts only, and the first entry points past the group record.
    EXPECT_EQ(word(44) - word(36) - 4, 2 * kEntrySize);
    EXPECT_EQ(word(word(36) + 8), word(24) + 16);
    // The list is numbered after the save, its markers kept: the same request stores the same groups.
    CObjectGroupItem first;
    ASSERT_TRUE(request.m_Objects.GetAt(1, first));
    EXPECT_EQ(static_cast<uint32_t>(first.GetValue()), 0x00010042u);
    ASSERT_EQ(Save(&request), 1);
    EXPECT_EQ(TempFolder::Read(m_folder.File("grouped.scr")), stored);

    const size_t before = m_entities.ObjectCount();
    ScreenRequest loaded(0);
    loaded.m_FilePath = m_folder.File("grouped.scr").c_str();
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_EQ(m_entities.ObjectCount(), before + 4);
    EXPECT_EQ(GroupedScreen::Shape(loaded.m_Objects, 0), "(oo)");
    EXPECT_EQ(GroupedScreen::Shape(loaded.m_Objects, 1), "(G1o(o))");
    // Each group is marked once its members exist: the inner one before the one around it.
    EXPECT_EQ(m_entities.m_markedGroups, (std::vector<int>{2, 1, 2}));
    CObjectGroupItem member;
    ASSERT_TRUE(loaded.m_Objects.GetAt(1, member));
    EXPECT_EQ(m_entities.Object(member.GetReference())->m_Flags & 2u, 2u) << "a group member";
    // The project check counts the two parts, not the two part groups, as the editor's check does,
    // and numbers the two figures and the two parts.
    CCrossRefRegistry registry;
    EXPECT_EQ(Document()->CollectCrossReferences(registry), 1);
    EXPECT_EQ(registry.m_ScreenSummary.ObjectCount(), 2u);
    EXPECT_EQ(registry.GetPartCount(), 2);
    EXPECT_EQ(registry.GetObjectNumber(), 1 + 4);

    loaded.m_FilePath = m_folder.File("grouped-again.scr").c_str();
    ASSERT_EQ(Save(&loaded), 1);
    EXPECT_EQ(TempFolder::Read(m_folder.File("grouped-again.scr")), stored);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A group that links figures and parts (an arc, a figure group of two, and a numeric display, between
// a figure and a part of their own): the screen file is the one the same screen without the link
// stores, and the link's places kept beside it bring the group back around the same objects, its
// members marked. Beside a screen file of other bytes, or once a save has no such group, they are
// not taken.
TEST_F(ScreenDocuments, AGroupOfFiguresAndPartsComesBackFromThePlacesKeptBesideTheScreenFile)
{
    constexpr uint32_t kBegin = GroupedScreen::kBegin, kEnd = GroupedScreen::kEnd;
    const auto exists = [](const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; };
    // link 0: the same objects without the linked group
    const auto fill = [this](ScreenFileRequest& request, int32_t link)
    {
        CObjectGroupList& list = request.m_Objects;
        auto add = [&list](uint32_t reference, uint32_t section)
        { list.InsertAt(new CObjectGroupItem(reference, 0, ""), section, -1); };
        auto addLinked = [&list, link](uint32_t reference, uint32_t section)
        {
            if (link != 0)
                list.InsertAt(new CObjectGroupItem(reference, link, ""), section, -1);
        };
        add(m_entities.AddObject(TYPE_ARC, "Alone", 5, 5), 0);
        addLinked(kBegin, 0);
        add(m_entities.AddObject(TYPE_ARC, "A", 10, 20), 0);
        add(kBegin, 0);
        add(m_entities.AddObject(TYPE_ARC, "B", 30, 20), 0);
        add(m_entities.AddObject(TYPE_ARC, "C", 50, 20), 0);
        add(kEnd, 0);
        addLinked(kEnd, 0);
        addLinked(kBegin, 1);
        add(m_entities.AddObject(TYPE_NUM_DISPLAY, "Level", 10, 60), 1);
        addLinked(kEnd, 1);
        add(m_entities.AddObject(TYPE_NUM_DISPLAY, "Other", 70, 60), 1);
    };
    ScreenRequest plain(0);
    BaseRequest(plain, "plain.scr");
    fill(plain, 0);
    ASSERT_EQ(Save(&plain), 1);
    EXPECT_FALSE(exists(m_folder.File("plain.scr.links")));
    ScreenRequest linked(0);
    BaseRequest(linked, "linked.scr");
    fill(linked, 7);
    ASSERT_EQ(Save(&linked), 1) << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    EXPECT_EQ(TempFolder::Read(m_folder.File("linked.scr")), TempFolder::Read(m_folder.File("plain.scr")));
    ASSERT_TRUE(exists(m_folder.File("linked.scr.links")));

    m_entities.m_markedGroups.clear();
    ScreenRequest loaded(0);
    loaded.m_FilePath = m_folder.File("linked.scr").c_str();
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_EQ(GroupedScreen::Shape(loaded.m_Objects, 0), "o(o(oo))");
    EXPECT_EQ(GroupedScreen::Shape(loaded.m_Objects, 1), "(o)o");
    CObjectGroupItem figureBegin, partBegin;
    ASSERT_TRUE(loaded.m_Objects.GetAt(1, figureBegin));
    ASSERT_TRUE(loaded.m_Objects.GetAt(loaded.m_Objects.GetSectionStart(1), partBegin));
    EXPECT_NE(figureBegin.GetValue(), 0) << "one linked id";
    EXPECT_EQ(figureBegin.GetValue(), partBegin.GetValue());
    EXPECT_EQ(m_entities.m_markedGroups, (std::vector<int>{2, 4})) << "the figure group, then the linked one";

    // The loaded screen saved again keeps the link beside the same bytes.
    loaded.m_FilePath = m_folder.File("again.scr").c_str();
    ASSERT_EQ(Save(&loaded), 1);
    EXPECT_EQ(TempFolder::Read(m_folder.File("again.scr")), TempFolder::Read(m_folder.File("plain.scr")));
    EXPECT_EQ(TempFolder::Read(m_folder.File("again.scr.links")), TempFolder::Read(m_folder.File("linked.scr.links")));

    // Kept beside other bytes: the screen loads without the link.
    m_folder.Write("other.scr.links", TempFolder::Read(m_folder.File("linked.scr.links")));
    ScreenRequest other(0);
    BaseRequest(other, "other.scr");
    fill(other, 0);
    other.m_Objects.RemoveAt(0);
    ASSERT_EQ(Save(&other), 1);
    EXPECT_FALSE(exists(m_folder.File("other.scr.links"))) << "a save without a link removes the places";
    m_folder.Write("other.scr.links", TempFolder::Read(m_folder.File("linked.scr.links")));
    ScreenRequest otherLoaded(0);
    otherLoaded.m_FilePath = m_folder.File("other.scr").c_str();
    ASSERT_EQ(Load(&otherLoaded), 1);
    EXPECT_EQ(GroupedScreen::Shape(otherLoaded.m_Objects, 1), "oo");
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// The point-list, rectangle, pie and text figures inside a figure group, on a base and on a library
// screen: loaded back as one group of the same kinds, and saved again to the same bytes.
TEST_F(ScreenDocuments, TheNewerFigureKindsComeBackInsideAFigureGroup)
{
    const int32_t kinds[] = {TYPE_POLYLINE, TYPE_POLYGON, TYPE_RECTANGLE, TYPE_PIE, TYPE_TEXT};
    for (const int32_t kind : {0, 2})
    {
        const std::string file = "figure-group" + std::to_string(kind) + ".scr";
        ScreenRequest request(kind);
        if (kind == 0)
            BaseRequest(request, file);
        else
            LibraryRequest(request, file);
        request.m_Objects.InsertAt(new CObjectGroupItem(GroupedScreen::kBegin, 0, ""), 0, -1);
        std::vector<uint32_t> members;
        for (size_t i = 0; i < std::size(kinds); ++i)
        {
            members.push_back(m_entities.AddObject(kinds[i], "Member", 10 + 10 * static_cast<int>(i), 20));
            request.m_Objects.InsertAt(new CObjectGroupItem(members.back(), 0, ""), 0, -1);
        }
        request.m_Objects.InsertAt(new CObjectGroupItem(GroupedScreen::kEnd, 0, ""), 0, -1);
        SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&request));
        const std::string stored = TempFolder::Read(m_folder.File(file));
        ASSERT_FALSE(stored.empty()) << kind;

        ScreenRequest loaded(kind);
        if (kind == 2)
            LibraryRequest(loaded, "unused");
        loaded.m_FilePath = m_folder.File(file).c_str();
        ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded)), 1) << kind;
        EXPECT_EQ(GroupedScreen::Shape(loaded.m_Objects, 0), "(ooooo)") << kind;
        for (size_t i = 0; i < std::size(kinds); ++i)
        {
            const FigureRecord* back = m_entities.Object(members.back() + 1 + static_cast<uint32_t>(i));
            ASSERT_NE(back, nullptr) << kind << " " << i;
            EXPECT_EQ(back->m_TypeCode, kinds[i]) << kind << " " << i;
        }
        loaded.m_FilePath = m_folder.File("again-" + file).c_str();
        SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded));
        EXPECT_EQ(TempFolder::Read(m_folder.File("again-" + file)), stored) << kind;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(ScreenDocuments, AFigureGroupWhoseRectangleCannotBeMeasuredRefusesTheSave)
{
    ScreenRequest request(0);
    BaseRequest(request, "grouped.scr");
    GroupedScreen::Fill(request, m_entities);
    m_entities.m_failListRect = true;
    const std::string old = m_folder.Write("grouped.scr", "old");
    EXPECT_EQ(Save(&request), 0);
    EXPECT_EQ(TempFolder::Read(old), "old");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_GROUP_NOT_MEASURED)));
}

// Stored without input order (2) the inputs keep the editor's "none"; a load numbers them per kind in
// file order. Stored by columns they carry their numbers, which a load keeps.
TEST_F(ScreenDocuments, ALoadedInputPartWithoutAnInputNumberGetsTheNextOfItsKind)
{
    struct Case
    {
        uint32_t order;
        std::vector<int32_t> numbers;
    };
    for (const Case& c : {Case{2, {0, 0, 1}}, Case{0, {1, 0, 0}}})
    {
        ScreenRequest request(0);
        BaseRequest(request, "inputs.scr");
        request.InputOrder() = c.order;
        for (const FixturePart& part : {FixturePart{TYPE_NUM_INPUT, "A", 200, 20}, FixturePart{TYPE_CHR_INPUT, "C", 5, 5},
                                        FixturePart{TYPE_NUM_INPUT, "B", 10, 50}})
            request.m_Objects.InsertAt(
                new CObjectGroupItem(m_entities.AddObject(part.typeCode, part.name, part.x, part.y), 0, CString()), 1, -1);
        ASSERT_EQ(Save(&request), 1);
        m_entities.m_createdInputNumbers.clear();
        ScreenRequest loaded(0);
        loaded.m_FilePath = m_folder.File("inputs.scr").c_str();
        ASSERT_EQ(Load(&loaded), 1);
        EXPECT_EQ(m_entities.m_createdInputNumbers, c.numbers) << "input order " << c.order;
    }
}
// The input order and the input flag are two words of the editor's record and two fields of the stored
// record: a screen stored without input order (2) gives each input back the order and the flag it had.
TEST_F(ScreenDocuments, AStoredInputKeepsItsInputOrderAndItsInputFlag)
{
    struct Case
    {
        int32_t typeCode;
        const char* name;
        int32_t order;
        uint32_t takesNoInput;
    };
    const Case cases[] = {{TYPE_NUM_INPUT, "A", 1, 0}, {TYPE_CHR_INPUT, "C", 5, 0},
                          {TYPE_NUM_INPUT, "B", 5, 1}, {TYPE_CHR_INPUT, "D", 1, 1}};
    ScreenRequest request(0);
    BaseRequest(request, "orders.scr");
    request.InputOrder() = 2;
    int x = 10;
    for (const Case& c : cases)
    {
        std::unique_ptr<DataPartsRecord> record;
        if (c.typeCode == TYPE_NUM_INPUT)
        {
            auto input = std::make_unique<NumInputRecord>();
            input->m_InputOrder = c.order;
            record = std::move(input);
        }
        else
        {
            auto input = std::make_unique<ChrInputRecord>();
            input->m_InputOrder = c.order;
            record = std::move(input);
        }
        record->NameText() = c.name;
        record->m_StartPoint = CPoint(x, 20);
        record->m_EndPoint = CPoint(x + 40, 40);
        record->m_InputFlag = c.takesNoInput;
        x += 50;
        request.m_Objects.InsertAt(new CObjectGroupItem(m_entities.AddRecord(std::move(record)), 0, CString()), 1, -1);
    }
    ASSERT_EQ(Save(&request), 1);
    m_entities.m_createdInputNumbers.clear();
    m_entities.m_createdReferences.clear();
    ScreenRequest loaded(0);
    loaded.m_FilePath = m_folder.File("orders.scr").c_str();
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_EQ(m_entities.m_createdInputNumbers, (std::vector<int32_t>{1, 5, 5, 1}));
    ASSERT_EQ(m_entities.m_createdReferences.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        auto* back = dynamic_cast<DataPartsRecord*>(m_entities.EditObject(m_entities.m_createdReferences[i]));
        ASSERT_NE(back, nullptr) << cases[i].name;
        EXPECT_EQ(back->m_TypeCode, cases[i].typeCode) << cases[i].name;
        EXPECT_EQ(back->m_InputFlag, cases[i].takesNoInput) << cases[i].name;
    }
}

// The lines of a written table, without their line ends.
std::vector<std::string> TableLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Request 1068 with the engineer's yes: the file's head, the screen's first row, the column titles of
// the design table and its empty row, then a row per object and per group begin and end, numbered in
// list order, a part group's end named after the group it closes.
TEST_F(ScreenDocuments, AScreenTextTableHasItsHeadTitlesAndARowForEveryObjectAndGroupEdge)
{
    ScreenRequest request(0);
    BaseRequest(request, "unused.scr");
    GroupedScreen::Fill(request, m_entities);
    m_boxes.Queue(IDYES);
    ASSERT_EQ(ExportTable(request, CScreenArchiveDocument::kDesignTable, "texts.csv"), 1);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_EXPORT_SCREEN_TEXTS)));
    const std::vector<std::string> lines = TableLines(TempFolder::Read(m_folder.File("texts.csv")));
    const std::vector<std::string> head = {
        "T20000,Plant", "T20001,T20004", "T20005,T20006,T20008,3", "T20106,T20176,T20177",
        "T20097,T20243,T20244,T20245,T20246", "T20098,T20180,T20181,T20182,T20183,T20184,T20185",
        "T20105,T20247,T20248,T20249,T20250,T20251,T20252,T20253,T20254,T20255,T20256,T20257", ""};
    ASSERT_EQ(lines.size(), head.size() + 10);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
    const std::string* rows = &lines[head.size()];
    EXPECT_EQ(rows[0], "1,T20041,T20057");
    EXPECT_EQ(rows[1].substr(0, 2), "2,"); // the arcs' own rows
    EXPECT_EQ(rows[2].substr(0, 2), "3,");
    EXPECT_EQ(rows[3], "4,T20041,T20058");
    EXPECT_EQ(rows[4], "5,T20012,G1:T464");
    EXPECT_EQ(rows[5].substr(0, 2), "6,");
    EXPECT_EQ(rows[6], "7,T20012,T20057");
    EXPECT_EQ(rows[7].substr(0, 2), "8,");
    EXPECT_EQ(rows[8], "9,T20012,T20058");
    EXPECT_EQ(rows[9], "10,T20012,G1:T465");
    // The request's list is not renumbered and no screen file is written.
    CObjectGroupItem first;
    ASSERT_TRUE(request.m_Objects.GetAt(1, first));
    EXPECT_EQ(first.GetValue(), 0);
    EXPECT_EQ(GetFileAttributesA(m_folder.File("unused.scr").c_str()), INVALID_FILE_ATTRIBUTES);
}

// In the text table a popup's first row also holds its title: a text with its font's kind, or a
// message by number. The engineer's no writes nothing.
TEST_F(ScreenDocuments, APopupsTextTableNamesItsTitleAndANoWritesNothing)
{
    struct Case
    {
        uint32_t fromMessage;
        const char* firstRow;
    };
    const Case cases[] = {{0, "T20005,T20007,T20008,2,,T20009,T20222,T20126,T20227,T20011,AB"},
                          {1, "T20005,T20007,T20008,2,,T20009,T20223,T20126,,T20011,77"}};
    for (const Case& c : cases)
    {
        ScreenRequest request(1);
        PopupRequest(request, "unused.scr");
        request.TitleFromTextFlag() = c.fromMessage;
        request.TitleTextNumber() = 77;
        m_boxes.Queue(IDYES);
        ASSERT_EQ(ExportTable(request, CScreenArchiveDocument::kTextTable, "popup.csv"), 1);
        const std::vector<std::string> lines = TableLines(TempFolder::Read(m_folder.File("popup.csv")));
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[1], "T20001,T20003");
        EXPECT_EQ(lines[2], c.firstRow);
        EXPECT_EQ(lines[3], "T20009,T20241,T20242");
        EXPECT_EQ(lines.back(), ""); // no objects: the empty row ends the table
    }
    ScreenRequest request(1);
    PopupRequest(request, "unused.scr");
    m_boxes.Queue(IDNO);
    EXPECT_EQ(ExportTable(request, CScreenArchiveDocument::kConditionTable, "refused.csv"), 0);
    EXPECT_EQ(GetFileAttributesA(m_folder.File("refused.csv").c_str()), INVALID_FILE_ATTRIBUTES);
}
// A table written by 1068 reads back through 1069 in every format; the engineer confirms and the
// records go to the screen objects; the window keeps no document afterwards. The screen holds two
// arcs in a figure group and, in the part layer, a group "G1" around an unnamed one, whose rows are
// read back under their own text numbers.
TEST_F(ScreenDocuments, AWrittenTextTableReadsBackAndItsRecordsGoToTheScreenObjects)
{
    ScreenRequest request(0);
    BaseRequest(request, "unused.scr");
    CObjectGroupList& list = request.m_Objects;
    auto add = [&list](uint32_t reference, const char* name, uint32_t section)
    { list.InsertAt(new CObjectGroupItem(reference, 0, name), section, -1); };
    add(GroupedScreen::kBegin, "", 0);
    for (const char* name : {"A", "B"})
    {
        const uint32_t arc = m_entities.AddObject(TYPE_ARC, name, 10, 20);
        m_entities.EditObject(arc)->m_EndPoint = CPoint(60, 30);
        add(arc, "", 0);
    }
    add(GroupedScreen::kEnd, "", 0);
    add(GroupedScreen::kBegin, "G1", 1);
    add(GroupedScreen::kBegin, "", 1);
    add(GroupedScreen::kEnd, "", 1);
    add(GroupedScreen::kEnd, "G1", 1);
    for (int colour = 0; colour < 256; ++colour) // the design table names colours by their texts
        m_services.m_colourTexts[colour].Format("%03d", colour);
    for (int format : {0, 1, 2})
    {
        m_boxes.Queue(IDYES);
        ASSERT_EQ(ExportTable(request, format, "texts.csv"), 1) << format;
        m_entities.m_window.Clear();
        m_boxes.Queue(IDYES);
        EXPECT_EQ(ImportTable(request, format, "texts.csv"), 1)
            << format << ": " << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
        EXPECT_EQ(m_entities.m_window.Count(WM_SE_SET_RECORDS), 1) << format;
        EXPECT_EQ(m_window.CurrentDocument(), nullptr);
    }
    EXPECT_EQ(m_boxes.Count(), 6u); // the two questions of each format, nothing else
}

// A table that does not belong to the screen or is followed by data is not taken over: the first error
// is shown where it stands, then the closing error; no record goes to the screen objects.
TEST_F(ScreenDocuments, ATextTableOfAnotherProjectFormatOrScreenIsNotTakenOver)
{
    ScreenRequest request(0);
    BaseRequest(request, "unused.scr");
    request.m_Objects.InsertAt(new CObjectGroupItem(m_entities.AddObject(TYPE_ARC, "A", 10, 20), 0, CString()), 0, -1);
    m_boxes.Queue(IDYES);
    ASSERT_EQ(ExportTable(request, 0, "texts.csv"), 1);
    const std::string written = TempFolder::Read(m_folder.File("texts.csv"));
    auto replaced = [&written](const std::string& from, const std::string& to)
    {
        std::string text = written;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case
    {
        const char* name;
        std::string table;
        int format;
        std::string firstError; // empty: the engineer says no
    };
    const Case cases[] = {
        {"another project", replaced("Plant", "Other"), 0, "Line 1, column 2: M25040"},
        {"another format", written, 2, "Line 2, column 2: M25042"},
        {"no format", replaced("T20002", "Tables"), 0, "Line 2, column 2: M25041"},
        {"another screen", replaced("T20008,3", "T20008,4"), 0, "Line 3, column 4: M25039"},
        {"data after the table", written + "\r\nx\r\n", 0, "Line " + std::to_string(TableLines(written).size() + 2) + ", column 1: M25043"},
        {"the engineer says no", written, 0, ""},
    };
    for (const Case& c : cases)
    {
        m_folder.Write("texts.csv", c.table);
        m_entities.m_window.Clear();
        const size_t before = m_boxes.Count();
        if (c.firstError.empty())
            m_boxes.Queue(IDNO);
        EXPECT_EQ(ImportTable(request, c.format, "texts.csv"), 0) << c.name;
        EXPECT_EQ(m_entities.m_window.Count(WM_SE_SET_RECORDS), 0) << c.name;
        const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
        if (c.firstError.empty())
        {
            EXPECT_EQ(boxes.size(), before + 1) << c.name << ": the question only";
            continue;
        }
        ASSERT_EQ(boxes.size(), before + 2) << c.name;
        EXPECT_EQ(boxes[before].text, c.firstError) << c.name;
        EXPECT_NE(boxes[before + 1].text.find("texts.csv"), std::string::npos) << c.name;
    }
}
// The alarm list, alarm log and bar graph rows of a screen's general and text tables read back through
// 1069 (their design rows name designs, which this fixture's representation manager does not, and are
// read back in the records' own tests); a bar graph range whose maximum lies below its minimum refuses
// the table at that cell.
TEST_F(ScreenDocuments, AlarmAndBarGraphRowsReadBackThroughTheTextTable)
{
    ScreenRequest request(0);
    BaseRequest(request, "unused.scr");
    const FixturePart parts[] = {{TYPE_ALARM_LIST_DISPLAY, "Alarms", 10, 10}, {TYPE_ALARM_LOG, "Log", 20, 20},
                                 {TYPE_BAR_GRAPH, "Bars", 30, 30}};
    for (const FixturePart& part : parts)
    {
        const uint32_t reference = m_entities.AddObject(part.typeCode, part.name, part.x, part.y);
        m_entities.EditObject(reference)->m_EndPoint = CPoint(part.x + 99, part.y + 59);
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 1, -1);
    }
    for (int colour = 0; colour < 256; ++colour)
        m_services.m_colourTexts[colour].Format("%03d", colour);
    m_services.m_typeOfFont = {{0, 2}}; // the parts' font is listed
    m_services.m_fontOfType = {{2, 0}};
    for (int format : {0, 1})
    {
        m_boxes.Queue(IDYES);
        ASSERT_EQ(ExportTable(request, format, "texts.csv"), 1) << format;
        m_entities.m_window.Clear();
        m_boxes.Queue(IDYES);
        EXPECT_EQ(ImportTable(request, format, "texts.csv"), 1)
            << format << ": " << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string()) << "\n"
            << TempFolder::Read(m_folder.File("texts.csv"));
        EXPECT_EQ(m_entities.m_window.Count(WM_SE_SET_RECORDS), 1) << format;
    }
    m_boxes.Queue(IDYES);
    ASSERT_EQ(ExportTable(request, 0, "texts.csv"), 1);
    std::string table = TempFolder::Read(m_folder.File("texts.csv"));
    const std::string range = "T20365,0,T20366,100";
    const size_t at = table.find(range);
    ASSERT_NE(at, std::string::npos) << table;
    table.replace(at, range.size(), "T20365,50,T20366,10");
    m_folder.Write("texts.csv", table);
    m_entities.m_window.Clear();
    const size_t before = m_boxes.Count();
    EXPECT_EQ(ImportTable(request, 0, "texts.csv"), 0);
    EXPECT_EQ(m_entities.m_window.Count(WM_SE_SET_RECORDS), 0);
    const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
    ASSERT_EQ(boxes.size(), before + 2);
    const size_t line = static_cast<size_t>(std::count(table.begin(), table.begin() + static_cast<long>(at), '\n')) + 1;
    EXPECT_EQ(boxes[before].text, "Line " + std::to_string(line) + ", column 16: M5063") << table;
}

// A popup's title read back from the text table goes to the request once the table was taken over; a
// title message number outside 1 to 32000 refuses the table and leaves the request as it was.
TEST_F(ScreenDocuments, APopupsTitleComesBackFromItsTextTableOnlyWhenTheTableIsTakenOver)
{
    ScreenRequest request(1);
    PopupRequest(request, "unused.scr");
    m_boxes.Queue(IDYES);
    ASSERT_EQ(ExportTable(request, CScreenArchiveDocument::kTextTable, "title.csv"), 1);
    request.ScreenName() = "old";
    request.ScreenFont() = 0;
    m_boxes.Queue(IDYES);
    EXPECT_EQ(ImportTable(request, CScreenArchiveDocument::kTextTable, "title.csv"), 1) << m_boxes.Last().text;
    EXPECT_EQ(request.ScreenName(), "AB");
    EXPECT_EQ(request.ScreenFont(), 12u);

    request.TitleFromTextFlag() = 1;
    request.TitleTextNumber() = 32001;
    m_boxes.Queue(IDYES);
    ASSERT_EQ(ExportTable(request, CScreenArchiveDocument::kTextTable, "title.csv"), 1);
    request.TitleFromTextFlag() = 0;
    const size_t before = m_boxes.Count();
    EXPECT_EQ(ImportTable(request, CScreenArchiveDocument::kTextTable, "title.csv"), 0);
    ASSERT_GT(m_boxes.Count(), before);
    EXPECT_EQ(m_boxes.Boxes()[before].text, "Line 3, column 11: M25044");
    EXPECT_EQ(request.TitleFromTextFlag(), 0u);
}
// A multi button of a key, a screen and a bit operation and a multi-function command of a key and a
// bit command, as the screen-object library keeps them.
struct OperationGroupsScreen
{
    template <class Group> static std::unique_ptr<Group> Make(const char* name, std::initializer_list<PartsRecord*> entries)
    {
        auto group = std::make_unique<Group>();
        group->NameText() = name;
        group->m_StartPoint = CPoint(40, 50);
        group->m_EndPoint = CPoint(100, 80);
        group->PanelFontNumber() = 5; // a font of the font list
        for (PartsRecord* entry : entries)
            group->m_SubOperations.Add(entry);
        return group;
    }
    static PartsRecord* Key(int32_t code)
    {
        auto* key = new KeyButtonRecord;
        key->m_TypeCode = TYPE_KEY_BUTTON;
        key->KeyCode() = code;
        return key;
    }
    template <class Entry> static PartsRecord* Command(int32_t typeCode)
    {
        auto* entry = new Entry;
        entry->m_TypeCode = typeCode;
        return entry;
    }
    // A bit operation on the address of the text; without a device manager, on no address.
    static PartsRecord* Bit(DeviceManagerDouble* devices, uint32_t number)
    {
        auto* bit = static_cast<BitCommandRecord*>(Command<BitCommandRecord>(TYPE_BIT_COMMAND));
        if (devices != nullptr)
            bit->OperationAddress() = devices->Add(1, 0, number, 255, "D" + std::to_string(number));
        return bit;
    }
    static void Fill(ScreenFileRequest& request, ScreenEntitiesDouble& entities, DeviceManagerDouble* devices = nullptr)
    {
        auto add = [&](std::unique_ptr<FigureRecord> record)
        { request.m_Objects.InsertAt(new CObjectGroupItem(entities.AddRecord(std::move(record)), 0, CString()), 1, -1); };
        add(Make<MultiButtonRecord>("Start", {Key(0x0D), Command<ScreenCommandRecord>(TYPE_SCREEN_COMMAND),
                                              Bit(devices, 40)}));
        add(Make<MultiFunctionCommandRecord>("Both", {Key(0x1B), Bit(devices, 41)}));
    }
    static std::vector<int32_t> EntryTypes(const FigureRecord* object)
    {
        std::vector<int32_t> types;
        const SubOperationList* commands = nullptr;
        if (const auto* button = dynamic_cast<const MultiButtonRecord*>(object))
            commands = &button->m_SubOperations;
        else if (const auto* command = dynamic_cast<const MultiFunctionCommandRecord*>(object))
            commands = &command->m_SubOperations;
        for (int i = 0; commands != nullptr && i < commands->GetSize(); ++i)
            types.push_back(commands->GetAt(i)->TypeCode());
        return types;
    }
};

// On each kind of screen the groups are stored as their heads before their members, one object entry
// per member; a load gives the same two parts with their entries back. A new command's condition is
// stored in its default form and comes back as the file's "none", so from the first load on a loaded
// screen saves back to the bytes it was loaded from.
TEST_F(ScreenDocuments, OperationGroupsSaveAndLoadBackOnEveryKindOfScreen)
{
    for (int32_t kind : {0, 1, 2})
    {
        ScreenRequest request(kind);
        if (kind == 0)
            BaseRequest(request, "groups.scr");
        else if (kind == 1)
            PopupRequest(request, "groups.scr");
        else
            LibraryRequest(request, "groups.scr");
        OperationGroupsScreen::Fill(request, m_entities);
        ASSERT_EQ(Save(&request), 1) << kind << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
        const std::string stored = TempFolder::Read(m_folder.File("groups.scr"));
        EXPECT_EQ(Document()->GetObjectEntriesSize(), 5 * kEntrySize) << kind;
        std::vector<int32_t> kinds;
        for (const CFileRecord* record : Document()->GetPartRecords())
            kinds.push_back(record->GetKindCode());
        EXPECT_EQ(kinds, (std::vector<int32_t>{TYPE_MULTI_BUTTON, TYPE_MULTI_FUNCTION_COMMAND})) << kind;
        if (kind == 0)
        {
            auto word = [&stored](size_t offset) { return *reinterpret_cast<const uint32_t*>(stored.data() + offset); };
            const std::string head = ExpectedBytes().U8(16).U8(110).U16(3).U16(0).U16(0).PaddedText("").PaddedText("").Bytes();
            EXPECT_EQ(stored.substr(word(24), 16), head);
            // The first entry names the first member right behind the group's head.
            EXPECT_EQ(word(word(36) + 8), word(24) + 16);
        }

        std::string previous = stored;
        for (int pass = 0; pass < 2; ++pass)
        {
            const size_t before = m_entities.ObjectCount();
            const std::string file = "groups-" + std::to_string(pass) + ".scr";
            m_folder.Write(file, previous);
            ScreenRequest loaded(kind);
            if (kind == 2)
                LibraryRequest(loaded, "unused");
            loaded.m_FilePath = m_folder.File(file).c_str();
            ASSERT_EQ(Load(&loaded), 1) << kind;
            ASSERT_EQ(m_entities.ObjectCount(), before + 2) << kind;
            CObjectGroupItem first, second;
            ASSERT_TRUE(loaded.m_Objects.GetAt(0, first));
            ASSERT_TRUE(loaded.m_Objects.GetAt(1, second));
            EXPECT_EQ(m_entities.Name(first.GetReference()), "Start");
            EXPECT_EQ(OperationGroupsScreen::EntryTypes(m_entities.Object(first.GetReference())),
                      (std::vector<int32_t>{TYPE_KEY_BUTTON, TYPE_SCREEN_COMMAND, TYPE_BIT_COMMAND}));
            EXPECT_EQ(OperationGroupsScreen::EntryTypes(m_entities.Object(second.GetReference())),
                      (std::vector<int32_t>{TYPE_KEY_BUTTON, TYPE_BIT_COMMAND}));
            loaded.m_FilePath = m_folder.File("again.scr").c_str();
            ASSERT_EQ(Save(&loaded), 1) << kind;
            const std::string again = TempFolder::Read(m_folder.File("again.scr"));
            EXPECT_EQ(again.size(), stored.size()) << kind;
            if (pass == 1)
            {
                EXPECT_EQ(again, previous) << kind;
            }
            previous = again;
        }
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// Groups led by a script button and made of script, word and print commands: on a base and on a library
// screen they save, load and save again to the same bytes, and the screen counts the scripts of every
// member.
TEST_F(ScreenDocuments, ScriptWordAndPrintGroupsLoadBackAndCountTheirMembersScripts)
{
    auto script = [](int32_t number)
    {
        PartsRecord* entry = OperationGroupsScreen::Command<ScriptCommandRecord>(TYPE_SCRIPT_COMMAND);
        entry->m_ScriptNumber = number;
        return entry;
    };
    auto word = [] { return OperationGroupsScreen::Command<WordCommandRecord>(TYPE_WORD_COMMAND); };
    auto print = [] { return OperationGroupsScreen::Command<PrintCommandRecord>(TYPE_PRINT_COMMAND); };
    const std::vector<int32_t> buttonTypes = {TYPE_SCRIPT_COMMAND, TYPE_SCRIPT_COMMAND, TYPE_WORD_COMMAND,
                                              TYPE_PRINT_COMMAND};
    const std::vector<int32_t> commandTypes = {TYPE_WORD_COMMAND, TYPE_PRINT_COMMAND, TYPE_SCRIPT_COMMAND};
    for (int32_t kind : {0, 2})
    {
        ScreenRequest request(kind);
        if (kind == 0)
            BaseRequest(request, "scripts.scr");
        else
            LibraryRequest(request, "scripts.scr");
        auto add = [&](std::unique_ptr<FigureRecord> record)
        { request.m_Objects.InsertAt(new CObjectGroupItem(m_entities.AddRecord(std::move(record)), 0, CString()), 1, -1); };
        add(OperationGroupsScreen::Make<MultiButtonRecord>("Run", {script(7), script(9), word(), print()}));
        add(OperationGroupsScreen::Make<MultiFunctionCommandRecord>("Night", {word(), print(), script(7)}));
        ASSERT_EQ(Save(&request), 1) << kind << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
        EXPECT_EQ(Document()->GetScriptNumbers().GetUseCount(7), 2u) << kind;
        EXPECT_EQ(Document()->GetScriptNumbers().GetUseCount(9), 1u) << kind;
        EXPECT_EQ(Document()->GetObjectEntriesSize(), 7 * kEntrySize) << kind;

        std::string previous = TempFolder::Read(m_folder.File("scripts.scr"));
        for (int pass = 0; pass < 2; ++pass)
        {
            m_folder.Write("scripts-in.scr", previous);
            ScreenRequest loaded(kind);
            if (kind == 2)
                LibraryRequest(loaded, "unused");
            loaded.m_FilePath = m_folder.File("scripts-in.scr").c_str();
            ASSERT_EQ(Load(&loaded), 1) << kind;
            CObjectGroupItem first, second;
            ASSERT_TRUE(loaded.m_Objects.GetAt(0, first));
            ASSERT_TRUE(loaded.m_Objects.GetAt(1, second));
            EXPECT_EQ(OperationGroupsScreen::EntryTypes(m_entities.Object(first.GetReference())), buttonTypes) << kind;
            EXPECT_EQ(OperationGroupsScreen::EntryTypes(m_entities.Object(second.GetReference())), commandTypes) << kind;
            loaded.m_FilePath = m_folder.File("scripts-out.scr").c_str();
            ASSERT_EQ(Save(&loaded), 1) << kind;
            const std::string again = TempFolder::Read(m_folder.File("scripts-out.scr"));
            if (pass == 1)
            {
                EXPECT_EQ(again, previous) << kind;
            }
            previous = again;
        }
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A group whose count runs past the records that follow, or that holds a member of a kind it does not
// take, damages the file: the load answers 0 with the damaged-file message and makes no object.
TEST_F(ScreenDocuments, AGroupThatBreaksItsMembersFailsTheLoad)
{
    ScreenRequest request(0);
    BaseRequest(request, "groups.scr");
    OperationGroupsScreen::Fill(request, m_entities);
    ASSERT_EQ(Save(&request), 1);
    const std::string stored = TempFolder::Read(m_folder.File("groups.scr"));
    const uint32_t part = *reinterpret_cast<const uint32_t*>(stored.data() + 24);
    const struct
    {
        const char* fault;
        size_t offset;
        uint8_t value;
    } cases[] = {
        {"a count past the records that follow", part + 2, 9},
        {"a command group holding a button", part + 1, 111},
    };
    for (const auto& c : cases)
    {
        std::string damaged = stored;
        damaged[c.offset] = static_cast<char>(c.value);
        m_folder.Write("damaged.scr", damaged);
        const size_t before = m_entities.ObjectCount(), boxes = m_boxes.Count();
        ScreenRequest loaded(0);
        loaded.m_FilePath = m_folder.File("damaged.scr").c_str();
        EXPECT_EQ(Load(&loaded), 0) << c.fault;
        EXPECT_EQ(m_entities.ObjectCount(), before) << c.fault;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.fault;
        EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_SCREEN_DAMAGED))) << c.fault;
    }
}

// A group marker that counts more members than the records after it hold damages the file, in the
// figure layer and in the part layer: the load answers 0 and no group is built from what is there.
// An alarm list counting more than its 64 alarm words, or a bar graph more than its ten bars, would
// read past the record's tables: the load fails with the damaged-file message and makes nothing.
TEST_F(ScreenDocuments, APartCountingPastItsTableFailsTheLoad)
{
    const struct
    {
        int32_t typeCode;
        const char* name;
        size_t headBeforeName; // the class header's bytes before the name
        size_t countAfterHead; // the count's offset after the class header and both texts
        char count;
    } cases[] = {{TYPE_ALARM_LIST_DISPLAY, "Alarms", 8, 16 + 8, 65}, {TYPE_BAR_GRAPH, "Bars", 12, 20, 11}};
    for (const auto& c : cases)
    {
        ScreenRequest request(0);
        BaseRequest(request, "counted.scr");
        AddParts({{c.typeCode, c.name, 40, 40}}, request);
        ASSERT_EQ(Save(&request), 1) << c.name;
        std::string damaged = TempFolder::Read(m_folder.File("counted.scr"));
        const size_t name = damaged.find(std::string(c.name) + '\0');
        ASSERT_NE(name, std::string::npos) << c.name;
        const size_t head = name - c.headBeforeName;
        const size_t count = head + static_cast<uint8_t>(damaged[head]) + c.countAfterHead;
        ASSERT_EQ(damaged[count], 0) << c.name << ": a new part has no words or bars";
        damaged[count] = c.count;
        m_folder.Write("counted.scr", damaged);
        const size_t before = m_entities.ObjectCount(), boxes = m_boxes.Count();
        ScreenRequest loaded(0);
        loaded.m_FilePath = m_folder.File("counted.scr").c_str();
        EXPECT_EQ(Load(&loaded), 0) << c.name;
        EXPECT_EQ(m_entities.ObjectCount(), before) << c.name;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.name;
        EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_SCREEN_DAMAGED))) << c.name;
    }
}

TEST_F(ScreenDocuments, AMarkerCountingPastItsLayerFailsTheLoad)
{
    ScreenRequest request(0);
    BaseRequest(request, "grouped.scr");
    GroupedScreen::Fill(request, m_entities);
    ASSERT_EQ(Save(&request), 1);
    const std::string stored = TempFolder::Read(m_folder.File("grouped.scr"));
    auto word = [&stored](size_t offset) { return *reinterpret_cast<const uint32_t*>(stored.data() + offset); };
    const struct
    {
        const char* layer;
        size_t countOffset;
    } cases[] = {{"figures", word(12) + 12}, {"parts", word(24) + 2}};
    for (const auto& c : cases)
    {
        std::string damaged = stored;
        damaged[c.countOffset] = 5;
        m_folder.Write("damaged.scr", damaged);
        const size_t before = m_entities.ObjectCount(), boxes = m_boxes.Count();
        ScreenRequest loaded(0);
        loaded.m_FilePath = m_folder.File("damaged.scr").c_str();
        EXPECT_EQ(Load(&loaded), 0) << c.layer;
        EXPECT_EQ(m_entities.ObjectCount(), before) << c.layer;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.layer;
        EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_SCREEN_DAMAGED))) << c.layer;
    }
}
// Figures grouped two deep: each marker counts its direct members, the inner group as one, and a
// load builds the same nesting again, which saves to the same bytes.
TEST_F(ScreenDocuments, FigureGroupsNestedTwoDeepComeBackNested)
{
    ScreenRequest request(0);
    BaseRequest(request, "nested.scr");
    auto add = [&](uint32_t reference) { request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1); };
    add(GroupedScreen::kBegin);
    add(m_entities.AddObject(TYPE_ARC, "A", 10, 20));
    add(GroupedScreen::kBegin);
    add(m_entities.AddObject(TYPE_ARC, "B", 30, 40));
    add(m_entities.AddObject(TYPE_ARC, "C", 50, 60));
    add(GroupedScreen::kEnd);
    add(GroupedScreen::kEnd);
    ASSERT_EQ(Save(&request), 1);
    const std::string stored = TempFolder::Read(m_folder.File("nested.scr"));
    std::vector<int> counts;
    for (const CFileRecord* record : Document()->GetFigureRecords())
        if (const auto* group = dynamic_cast<const CFigureGroupFileRecord*>(record))
            counts.push_back(group->GetGroupMemberCount());
    EXPECT_EQ(counts, (std::vector<int>{2, 2}));
    // The inner group's rectangle spans its own members only.
    const uint32_t figures = *reinterpret_cast<const uint32_t*>(stored.data() + 12);
    const std::string inner = ExpectedBytes().U8(4).U8(0).U8(0).U8(0).U16(30).U16(40).U16(20).U16(20).U16(2).U16(0).Bytes();
    EXPECT_NE(stored.find(inner, figures), std::string::npos);

    ScreenRequest loaded(0);
    loaded.m_FilePath = m_folder.File("nested.scr").c_str();
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_EQ(GroupedScreen::Shape(loaded.m_Objects, 0), "(o(oo))");
    loaded.m_FilePath = m_folder.File("nested-again.scr").c_str();
    ASSERT_EQ(Save(&loaded), 1);
    EXPECT_EQ(TempFolder::Read(m_folder.File("nested-again.scr")), stored);
}
// The groups of operations in a screen's text table: every format is written and read back, the
// general table with the group's own row before its members' item rows (a bit member's with its
// address), and nothing is refused.
TEST_F(ScreenDocuments, OperationGroupsTextTablesReadBackInEveryFormat)
{
    ScreenRequest request(0);
    BaseRequest(request, "unused.scr");
    OperationGroupsScreen::Fill(request, m_entities, &m_devices);
    for (int colour = 0; colour < 256; ++colour)
        m_services.m_colourTexts[colour].Format("%03d", colour);
    // The multi button's font 5 is of the font list; the font-list label reads back under the text
    // the string resources give both of its numbers.
    m_services.m_typeOfFont[5] = 3;
    m_services.m_fontOfType[3] = 5;
    m_services.m_strings.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_STR_GET_UI_TEXT && message != WM_STR_GET_MESSAGE_TEXT)
                return 0;
            const UINT id = wParam == TXT_UI_SER_LABEL_FONT_LIST_READ ? TXT_UI_SER_LABEL_FONT_LIST
                                                                     : ServiceDoubles::ReadBackAs(static_cast<UINT>(wParam));
            *reinterpret_cast<CString*>(lParam) = message == WM_STR_GET_UI_TEXT ? ServiceDoubles::UiText(id)
                                                                                : ServiceDoubles::MessageText(id);
            return 1;
        });
    for (int format : {0, 1, 2})
    {
        m_boxes.Queue(IDYES);
        ASSERT_EQ(ExportTable(request, format, "groups.csv"), 1) << format;
        const std::vector<std::string> lines = TableLines(TempFolder::Read(m_folder.File("groups.csv")));
        if (format == 0)
        {
            // Each group's row, then the item rows of its key, screen and bit members.
            ASSERT_GE(lines.size(), 7u);
            const size_t start = lines.size() - 7, both = lines.size() - 3;
            EXPECT_EQ(lines[start].substr(0, 16), "1,T20012,Start,T") << "the multi button's row";
            EXPECT_EQ(lines[both].substr(0, 15), "2,T20012,Both,T") << "the multi-function command's row";
            for (size_t item : {start + 1, start + 2, both + 1})
                EXPECT_EQ(lines[item].substr(0, 6), "T5450,") << lines[item];
            EXPECT_EQ(lines[start + 3], "T5450,BitCommand,T5449,T20035,T20060,D40");
            EXPECT_EQ(lines[both + 2], "T5450,BitCommand,T5449,T20035,T20060,D41");
        }
        m_entities.m_window.Clear();
        m_boxes.Queue(IDYES);
        EXPECT_EQ(ImportTable(request, format, "groups.csv"), 1)
            << format << ": " << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
        EXPECT_EQ(m_entities.m_window.Count(WM_SE_SET_RECORDS), 1) << format;
    }
    EXPECT_EQ(m_boxes.Count(), 6u);
}
// The addresses a text table registers while it is read are given back only when that table is not
// taken over: a table taken over keeps the addresses it named for the screen's objects, and a later
// table that fails gives back its own addresses only.
TEST_F(ScreenDocuments, OnlyARefusedTextTableGivesBackTheAddressesItRegistered)
{
    DeviceManagerDouble devices(m_services.m_process);
    TriggerConditionDouble conditions(m_services.m_process, devices);
    auto lamp = std::make_unique<LampRecord>();
    lamp->m_TypeCode = TYPE_LAMP;
    lamp->NameText() = "Pilot";
    lamp->m_StartPoint = CPoint(10, 20);
    lamp->m_EndPoint = CPoint(49, 39);
    devices.Add(1, 0, 100, 255, "D100");
    // Addresses the engineer names in the file: known to the device manager, not yet registered.
    const uint32_t d200 = devices.Add(1, 0, 200, 255, "D200");
    const uint32_t d300 = devices.Add(1, 0, 300, 255, "D300");
    devices.m_unregistered = {d200, d300};
    auto operation = ConditionSettingFields::Operation(lamp->m_Trigger);
    operation.type = 2;
    operation.handle = conditions.Store("D100", 2);
    ScreenRequest request(0);
    BaseRequest(request, "unused.scr");
    request.m_Objects.InsertAt(new CObjectGroupItem(m_entities.AddRecord(std::move(lamp)), 0, CString()), 1, -1);
    m_boxes.Queue(IDYES);
    ASSERT_EQ(ExportTable(request, 0, "texts.csv"), 1);
    const std::string written = TempFolder::Read(m_folder.File("texts.csv"));
    ASSERT_NE(written.find(",D100"), std::string::npos) << written;
    auto naming = [&written](const char* address)
    {
        std::string text = written;
        text.replace(text.find(",D100"), 5, std::string(",") + address);
        return text;
    };

    m_folder.Write("texts.csv", naming("D200"));
    m_boxes.Queue(IDYES);
    ASSERT_EQ(ImportTable(request, 0, "texts.csv"), 1) << m_boxes.Last().text;
    EXPECT_TRUE(devices.m_unregistered.count(d200) == 0) << "the table registered D200";
    EXPECT_TRUE(devices.m_released.empty());

    m_folder.Write("texts.csv", naming("D300") + "\r\nafter\r\n");
    EXPECT_EQ(ImportTable(request, 0, "texts.csv"), 0);
    EXPECT_EQ(devices.m_released, std::vector<uint32_t>{d300}) << "D200 belongs to the screen's lamp";
}

// Every part of a save asks for the project's settings (the conversion scale mode, the kept part
// sizes, the model): one copy serves the whole save or reading, and a change made between two saves
// is seen by the second.
TEST_F(ScreenDocuments, ASaveOrALoadAsksForTheProjectSettingsOnceAndTheNextSeesAChange)
{
    std::vector<FixturePart> parts;
    for (int i = 0; i < 6; ++i)
        for (int32_t kind : {TYPE_NUM_INPUT, TYPE_CHR_INPUT, TYPE_BAR_GRAPH, TYPE_MULTI_LAMP, TYPE_LAMP})
            parts.push_back({kind, "Part", 10 + 8 * i, 20 + 8 * i});
    ScreenRequest request(0);
    BaseRequest(request, "B0003.scr");
    AddParts(parts, request);
    const RecordingWindow& projects = m_services.m_projects;

    // Outside a model conversion (mode 1) only the requests that the manager refuses itself are sent; a
    // conversion adds one for every part's anchor and size.
    int scaledBy[3] = {};
    const uint32_t modes[] = {1, 3, 1};
    for (int step = 0; step < 3; ++step)
    {
        m_services.m_conversionScaleMode = modes[step];
        const int asked = projects.Count(WM_PM_GET_PROJECT_SETTINGS);
        const int scaled = projects.Count(WM_PM_SCALE_FOR_CONVERSION);
        ASSERT_EQ(Save(&request), 1) << "step " << step;
        EXPECT_EQ(projects.Count(WM_PM_GET_PROJECT_SETTINGS) - asked, 1) << "step " << step;
        scaledBy[step] = projects.Count(WM_PM_SCALE_FOR_CONVERSION) - scaled;
    }
    EXPECT_GE(scaledBy[1], scaledBy[0] + static_cast<int>(parts.size())) << "the conversion was seen";
    EXPECT_EQ(scaledBy[2], scaledBy[0]) << "and its end";

    for (int load = 0; load < 2; ++load)
    {
        const int asked = projects.Count(WM_PM_GET_PROJECT_SETTINGS);
        ScreenRequest loaded(0);
        loaded.m_FilePath = m_folder.File("B0003.scr").c_str();
        ASSERT_EQ(Load(&loaded), 1);
        EXPECT_EQ(loaded.m_Objects.GetItemCount(), static_cast<int>(parts.size()));
        EXPECT_LE(projects.Count(WM_PM_GET_PROJECT_SETTINGS) - asked, 1) << "load " << load;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A save makes the file it writes while it builds the records: one refused before it writes removes
// that file again and leaves the old one as it was; a file that cannot be made is told of once, where
// the write comes, never before or beside a refusal; a file an earlier save left beside is replaced.
TEST_F(ScreenDocuments, TheFileASaveMakesAheadIsTakenWhereTheWriteComesAndRemovedOtherwise)
{
    struct Case
    {
        const char* what;
        int screenKind;
        bool leftBeside; // a file an earlier save left beside
        bool blocked;    // a folder stands where the file beside would be made
        bool refused;    // the screen holds a part this format cannot store (the cases last)
        LRESULT answer;
        UINT message; // the one message shown, 0 for none
    } cases[] = {
        {"a base screen", 0, false, false, false, 1, 0},
        {"a base screen over a file left beside", 0, true, false, false, 1, 0},
        {"a popup over a file left beside", 1, true, false, false, 1, 0},
        {"a library screen over a file left beside", 2, true, false, false, 1, 0},
        {"a file that cannot be made", 0, false, true, false, 0, TXT_MSG_SER_SCREEN_NOT_WRITTEN},
        {"a refused save", 0, false, false, true, 0, TXT_MSG_SER_KIND_NOT_STORED},
        {"a refused popup over a file left beside", 1, true, false, true, 0, TXT_MSG_SER_KIND_NOT_STORED},
        {"a refused save whose file cannot be made", 0, false, true, true, 0, TXT_MSG_SER_KIND_NOT_STORED},
    };
    m_entities.AddObject(TYPE_NUM_DISPLAY, "Level", 10, 20);
    int number = 0;
    bool keysListed = false;
    for (const Case& c : cases)
    {
        if (c.refused && !keysListed) // once, for every case after
            keysListed = m_entities.AddObject(TYPE_KEYPAD_DESIGN, "Keys", 1, 1) != 0;
        const std::string name = "S" + std::to_string(++number) + ".scr";
        const std::string old = m_folder.Write(name, "old");
        const std::string beside = old + ".new";
        if (c.leftBeside)
            m_folder.Write(name + ".new", "left");
        if (c.blocked)
        {
            ASSERT_TRUE(CreateDirectoryA(beside.c_str(), nullptr)) << c.what;
        }
        ScreenRequest request(0);
        if (c.screenKind == 0)
            BaseRequest(request, name);
        else if (c.screenKind == 1)
            PopupRequest(request, name);
        else
            LibraryRequest(request, name);
        m_entities.ListObjects(request.m_Objects);
        const size_t boxes = m_boxes.Count();

        EXPECT_EQ(Save(&request), c.answer) << c.what;
        const std::string saved = TempFolder::Read(old);
        if (c.answer == 1)
            EXPECT_GT(saved.size(), 60u) << c.what << ": the screen replaced the old file";
        else
            EXPECT_EQ(saved, "old") << c.what;
        if (c.blocked)
        {
            EXPECT_EQ(GetFileAttributesA(beside.c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY)) << c.what;
            RemoveDirectoryA(beside.c_str());
        }
        else
            EXPECT_EQ(GetFileAttributesA(beside.c_str()), INVALID_FILE_ATTRIBUTES) << c.what << ": nothing beside";
        ASSERT_EQ(m_boxes.Count(), boxes + (c.message != 0 ? 1 : 0)) << c.what;
        if (c.message != 0)
        {
            EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(c.message))) << c.what;
        }
    }
}
} // namespace ScreenDocumentsTests
