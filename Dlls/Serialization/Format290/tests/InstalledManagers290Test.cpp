// The installed "Mivo\MivoSerialization_290.dll" beside the installed Mivo device manager, screen-object
// library, message, script and representation managers and the trigger-condition library, with stand-ins
// for the project database, the font, picture and project managers and the security component:
// - a base screen of every figure and part kind is read (1026) into the screen-object library with every
//   object, and saved (1025) from it as a base and as a library screen, each of which reads back with
//   every object and saves again byte for byte;
// - a numeric input's display and input expressions are given to the editor with the handles of their
//   addresses, and again after the screen is saved (compiled) and read back;
// - a numeric display's expression is compiled by the script manager when the screen is saved and given
//   back to the editor when it is read, with the device manager's handle of the address it names; a
//   stored text the script manager refuses is rebuilt from its code by the trigger-condition library;
// - the generated screens' refused expressions give the editor their rebuilt texts, with the addresses
//   of a rebuilt text the script manager takes and none of one it refuses again;
// - a button's and a lamp's labels stored with bitmaps in the font manager's current font kind give the
//   editor their fonts, which a save stores again;
// - a lamp of message-number labels keeps the font of the model's message texts through a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ComplexDesigns290.h"
#include "EditorFormGoldens290.h"
#include "Goldens270.h"
#include "InstallationFolder.h"
#include "InstalledDesigns290.h"
#include "LabelBitmapGoldens290.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "OperationParts270Goldens.h"
#include "Parts290Goldens.h"
#include "RecordingWindow.h"
#include "Screens290Fixture.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace InstalledManagers290Test
{
using namespace NumericEditorFields;

constexpr int32_t kBaseScreen = 0;
constexpr int32_t kLibraryScreen = 2;
constexpr uint8_t kPlainPanelMessages = 2; // the message font kind of a panel without colours
// The message font kind a part keeps where the project database names no text kind, as this fixture's
// stand-in does not.
constexpr uint8_t kUnnamedTextKindMessages = 1;
constexpr int kDisplayExpression = 2;
constexpr int kInputExpression = 1;
constexpr size_t kLibraryVersionAt = 20; // the library screen's version bytes in its head

const char* const kLibraries[] = {"Mivo\\MivoDeviceManager.dll",         "Mivo\\MivoScreenEntities.dll",
                                  "Mivo\\MivoMessageManager.dll",        "Mivo\\MivoScriptManager.dll",
                                  "Mivo\\MivoRepresentationManager.dll", "PLUGINS\\Trevanth.dll",
                                  "Mivo\\MivoSerialization_290.dll"};

// Every figure kind and then every part kind of the generated 2.90 screens.
std::string FigureArea()
{
    std::string figures;
    for (const golden270::StoredFigure& figure : golden270::FigureRecords())
        figures += figure.bytes;
    return figures;
}

std::string EveryKindScreen()
{
    return golden270::BaseScreenOfParts(FigureArea(), golden290::PartGoldens290(kPlainPanelMessages));
}

// A base screen of the generated screens' golden of the kind alone.
std::string ScreenOfTheGolden(int32_t typeCode)
{
    std::vector<golden410::PartGolden> parts;
    for (const golden410::PartGolden& part : golden290::PartGoldens290(kPlainPanelMessages))
        if (part.typeCode == typeCode)
            parts.push_back(part);
    EXPECT_EQ(parts.size(), 1u) << typeCode;
    return golden270::BaseScreenOfParts(std::string(), parts);
}

// Eight bytes from the place given, in hexadecimal.
std::string Hex(const std::string& bytes, size_t at)
{
    std::string text;
    char digits[4];
    for (size_t i = at; i < bytes.size() && i < at + 8; ++i)
    {
        snprintf(digits, sizeof digits, "%02X ", static_cast<uint8_t>(bytes[i]));
        text += digits;
    }
    return text;
}

std::string OtherDifferences(const std::string& a, const std::string& b, size_t first)
{
    std::string text;
    int shown = 0;
    for (size_t at = first + 8; at < a.size() && at < b.size() && shown < 6; ++at)
        if (a[at] != b[at])
        {
            text += "; at " + std::to_string(at) + ": " + Hex(a, at) + " / " + Hex(b, at);
            at += 8;
            ++shown;
        }
    return text;
}

// Where two byte strings first differ, for a failure's message.
std::string FirstDifference(const std::string& a, const std::string& b)
{
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    return "sizes " + std::to_string(a.size()) + " / " + std::to_string(b.size()) + ", first difference at " +
           std::to_string(at) + ": " + Hex(a, at) + " / " + Hex(b, at) + OtherDifferences(a, b, at);
}

class InstalledManagers290 : public ::testing::Test
{
protected:
    InstalledManagers290()
    {
        StandInScreenServices(m_services, m_pictures, m_users);
        // The font manager also describes the fonts of the generated bar graph's and trend chart's scale
        // texts (codes 6 and 5) and of the alarm log's list in its complex design (code 7), so that they
        // are named again on saving.
        for (const int code : {5, 6, golden290::kAlarmLogFontCode})
        {
            m_services.m_fontOfType[code] = 10 + code;
            m_services.m_typeOfFont[10 + code] = code;
        }
    }
    void SetUp() override
    {
        for (const char* file : kLibraries)
        {
            HINSTANCE library = AfxLoadLibrary(InstalledFile(file).c_str());
            ASSERT_NE(library, nullptr) << file;
            m_libraries.push_back(library);
        }
        // The generated controller's devices, its data register "D" the goldens' word device among them.
        CString definitions = InstalledFile("CONFIGURATIONDATA\\Devices\\ModbusRtu.def").c_str();
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&definitions)), 1);
        // The installation's part designs, as the core hands them over when it starts.
        CString designs = InstalledFile("Lib\\Parts").c_str();
        ASSERT_EQ(SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), 0), 1);
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RESET_KIND_DESIGNS, 0, 0), 1);
    }
    void TearDown() override
    {
        for (auto library = m_libraries.rbegin(); library != m_libraries.rend(); ++library)
            AfxFreeLibrary(*library);
    }

    // A request of the screen kind on the file: "MAIN" number 3 of the generated screens, or the
    // library screen "LIB1" number 4.
    ScreenFileRequest Request(int32_t kind, const std::string& file) const
    {
        ScreenFileRequest request;
        request.m_ScreenKind = kind;
        request.m_FilePath = m_folder.File(file).c_str();
        request.OwnerScreenKey() = 0x0042;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        request.ScreenName() = kind == kLibraryScreen ? "LIB1" : "MAIN";
        request.m_ScreenNumber = kind == kLibraryScreen ? 4 : 3;
        request.m_Width = 320;
        request.m_Height = 240;
        request.m_BackgroundColor = 0x050505;
        request.InputOrder() = 1;
        return request;
    }
    // The screen of these bytes read into the screen-object library; the load's answer.
    LRESULT Load(ScreenFileRequest& request, const std::string& bytes) const
    {
        m_folder.Write(FileName(request), bytes);
        return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&request));
    }
    // The request's objects saved to another file of the folder: the bytes written, empty on a refusal.
    std::string Save(ScreenFileRequest& request, const std::string& file) const
    {
        request.m_FilePath = m_folder.File(file).c_str();
        if (SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&request)) != 1)
            return std::string();
        return TempFolder::Read(m_folder.File(file));
    }
    std::string FileName(const ScreenFileRequest& request) const
    {
        return std::string(request.m_FilePath).substr(m_folder.Path().size());
    }
    // The editor record of the request's first object.
    static LRESULT FirstRecord(const ScreenFileRequest& request, ScreenObjectRecord& record)
    {
        return SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, request.m_Objects.GetObjectReference(FirstObject(request)),
                          reinterpret_cast<LPARAM>(&record));
    }
    static int FirstObject(const ScreenFileRequest& request)
    {
        for (int i = 0; i < request.m_Objects.GetItemCount(); ++i)
            if (request.m_Objects.GetObjectReference(i) != 0)
                return i;
        return -1;
    }

    ServiceDoubles m_services;
    RecordingWindow m_pictures;
    RecordingWindow m_users;
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    std::vector<HINSTANCE> m_libraries;
};

// The screen-object library numbers the objects itself and the representation manager gives the parts
// the designs of the installation's libraries, which the goldens' design numbers are not all among: so
// the first save is the editor's form of the screen, which every later read and save keeps byte for byte.
TEST_F(InstalledManagers290, AScreenOfEveryKindKeepsItsObjectsAndSavesAlikeAfterEveryRead)
{
    const int objects =
        static_cast<int>(golden270::FigureRecords().size() + golden290::PartGoldens290(kPlainPanelMessages).size());
    for (int32_t kind : {kBaseScreen, kLibraryScreen})
    {
        ScreenFileRequest first = Request(kBaseScreen, "golden.scr");
        ASSERT_EQ(Load(first, EveryKindScreen()), 1);
        ASSERT_EQ(first.m_Objects.GetObjectCount(), objects) << "every object of the golden is read";
        ScreenFileRequest saved = Request(kind, "saved.scr");
        saved.m_Objects = first.m_Objects;
        const std::string once = Save(saved, "saved.scr");
        ASSERT_FALSE(once.empty()) << kind;
        if (kind == kLibraryScreen)
        {
            EXPECT_EQ(once.substr(kLibraryVersionAt, 3), std::string("\x90\x00\x02", 3)) << "a library screen of 2.90";
        }

        ScreenFileRequest read = Request(kind, "read.scr");
        ASSERT_EQ(Load(read, once), 1) << kind;
        EXPECT_EQ(read.m_Objects.GetObjectCount(), objects) << kind;
        const std::string twice = Save(read, "read-again.scr");
        EXPECT_TRUE(twice == once) << kind << ": " << FirstDifference(twice, once);
        for (ScreenFileRequest* request : {&first, &read})
            SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(request));
    }
}

// A part alone on a screen is saved as the editor's form of its golden: the part and its kind numbered
// anew, every other byte as the golden has it.
TEST_F(InstalledManagers290, APartAloneIsSavedInTheEditorsFormOfItsGolden)
{
    const std::vector<golden410::PartGolden> parts = golden290::GoldensWithoutDesigns290(kPlainPanelMessages);
    ASSERT_FALSE(parts.empty());
    for (size_t n = 0; n < parts.size(); ++n)
    {
        ScreenFileRequest screen = Request(kBaseScreen, "alone.scr");
        ASSERT_EQ(Load(screen, golden270::BaseScreenOfParts(std::string(), {parts[n]})), 1) << n;
        const std::string saved = Save(screen, "alone-saved.scr");
        const std::string expected =
            golden270::BaseScreenOfParts(std::string(), {golden290::AloneInEditorForm(parts[n])});
        EXPECT_TRUE(saved == expected) << n << " type " << parts[n].typeCode << ": " << FirstDifference(saved, expected);
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(&screen));
    }
}

// A screen of those parts together is saved as the editor's form of their goldens: the parts numbered in
// screen order and the kinds by the draws of a save, the bit parts' second draw of their operation's counter
// coming after the key buttons' one draw.
TEST_F(InstalledManagers290, AScreenOfThosePartsIsSavedInTheEditorsFormOfTheirGoldens)
{
    const std::vector<golden410::PartGolden> parts = golden290::GoldensWithoutDesigns290(kPlainPanelMessages);
    ScreenFileRequest screen = Request(kBaseScreen, "parts.scr");
    ASSERT_EQ(Load(screen, golden270::BaseScreenOfParts(std::string(), parts)), 1);
    const std::string saved = Save(screen, "parts-saved.scr");
    const std::string expected = golden270::BaseScreenOfParts(std::string(), golden290::InEditorForm(parts));
    EXPECT_TRUE(saved == expected) << FirstDifference(saved, expected);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(&screen));
}

// The state colours the representation manager gave the editor record of the screen's first part, as
// palette numbers (the stand-in palette's grey of n is n * 0x010101): OFF foreground and background,
// then ON.
template <typename Record> std::vector<uint32_t> StateColoursOf(const ScreenFileRequest& screen)
{
    Record record;
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD,
                   screen.m_Objects.GetObjectReference(0), reinterpret_cast<LPARAM>(&record)) != 1)
        return {};
    const PartAppearanceRecord& words = record;
    return {words.m_Colour2 & 0xFF, words.m_OffColour2 & 0xFF, words.m_Colour1 & 0xFF, words.m_OnColour2 & 0xFF};
}

std::vector<uint32_t> StateColoursOfKind(int32_t typeCode, const ScreenFileRequest& screen)
{
    switch (typeCode)
    {
    case TYPE_METER:
        return StateColoursOf<MeterRecord>(screen);
    case TYPE_CHR_INPUT:
        return StateColoursOf<ChrInputRecord>(screen);
    case TYPE_PIE_CHART:
        return StateColoursOf<PieChartRecord>(screen);
    case TYPE_MESSAGE_DISPLAY:
        return StateColoursOf<MessageDisplayRecord>(screen);
    case TYPE_MESSAGE_SWITCH:
        return StateColoursOf<MessageSwitchRecord>(screen);
    case TYPE_BAR_GRAPH:
        return StateColoursOf<BarGraphRecord>(screen);
    case TYPE_CALENDAR:
        return StateColoursOf<CalendarRecord>(screen);
    case TYPE_TREND_CHART:
        return StateColoursOf<TrendChartRecord>(screen);
    case TYPE_LAMP:
        return StateColoursOf<LampRecord>(screen);
    case TYPE_NUM_INPUT:
        return StateColoursOf<NumInputRecord>(screen);
    case TYPE_NUM_DISPLAY:
        return StateColoursOf<NumDisplayRecord>(screen);
    case TYPE_ALARM_LOG:
        return StateColoursOf<AlarmLogRecord>(screen);
    case TYPE_POTENTIO_METER:
        return StateColoursOf<PotentioMeterRecord>(screen);
    case TYPE_SELECTOR_SWITCH:
        return StateColoursOf<SelectorSwitchRecord>(screen);
    default:
        return {};
    }
}

// The state colours the design parts' lists give: OFF foreground and background, then ON; no pattern,
// since no core lists the pattern codes here.
const golden290::StateColours kOffColours = {1, 11, 0}, kOnColours = {3, 13, 0};

std::vector<golden410::PartGolden> DesignGoldens()
{
    return golden290::GoldensInInstalledDesigns290(kUnnamedTextKindMessages, kOffColours, kOnColours);
}

// The states whose colours the golden's lists give the part: both, the OFF state alone (a kind of no ON
// list, the alarm log's list layer) or none (the alarm list display, which loads with no design).
size_t StatesListed(int32_t typeCode)
{
    if (golden290::IsComplexDesignKind(typeCode))
        return static_cast<size_t>(golden290::StatesListedByComplexDesign(typeCode));
    return golden290::KeepsOnList(typeCode) ? 2 : 1;
}

// The design parts named in the installation's designs: the golden of each kind alone, its lists in the
// part's colours, gives the editor those colours and is saved as its editor form.
TEST_F(InstalledManagers290, ADesignPartAloneIsSavedInTheEditorsFormOfItsGolden)
{
    const std::vector<golden410::PartGolden> parts = DesignGoldens();
    ASSERT_FALSE(parts.empty());
    for (const golden410::PartGolden& part : parts)
    {
        ScreenFileRequest screen = Request(kBaseScreen, "design.scr");
        ASSERT_EQ(Load(screen, golden270::BaseScreenOfParts(std::string(), {part})), 1) << part.typeCode;
        // A state the lists do not give keeps its colours as the record has them.
        const size_t listed = 2 * StatesListed(part.typeCode);
        std::vector<uint32_t> colours = StateColoursOfKind(part.typeCode, screen);
        if (colours.size() > listed)
            colours.resize(listed);
        std::vector<uint32_t> expectedColours = {1, 11, 3, 13};
        expectedColours.resize(listed);
        EXPECT_EQ(colours, expectedColours) << part.typeCode;
        const std::string saved = Save(screen, "design-saved.scr");
        const std::string expected =
            golden270::BaseScreenOfParts(std::string(), {golden290::AloneInEditorForm(part)});
        EXPECT_TRUE(saved == expected) << "type " << part.typeCode << " part at "
                                       << expected.find(golden290::AloneInEditorForm(part).bytes) << ": "
                                       << FirstDifference(saved, expected);
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(&screen));
    }
}

// In the numeric display's "frame" design: the bezel in the plate colour lists the part's plate colour
// whatever the stored list held, the line its fixed colour, and the value's anchor stands in the middle of
// the active area stretched into the part.
TEST_F(InstalledManagers290, ANumericDisplayInTheFrameDesignIsSavedInTheEditorsFormOfItsGolden)
{
    const golden410::PartGolden part =
        golden290::NumDisplayInTheFrameDesign290(kUnnamedTextKindMessages, kOffColours, kOnColours);
    ASSERT_EQ(part.typeCode, TYPE_NUM_DISPLAY);
    ScreenFileRequest screen = Request(kBaseScreen, "frame.scr");
    ASSERT_EQ(Load(screen, golden270::BaseScreenOfParts(std::string(), {part})), 1);
    EXPECT_EQ(StateColoursOfKind(part.typeCode, screen), (std::vector<uint32_t>{1, 11, 3, 13}));
    const std::string saved = Save(screen, "frame-saved.scr");
    const std::string expected = golden270::BaseScreenOfParts(std::string(), {golden290::AloneInEditorForm(part)});
    EXPECT_TRUE(saved == expected) << FirstDifference(saved, expected);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(&screen));
}

// The parts without designs and the design parts together on one screen are saved as the editor's form
// of their goldens: each design kind numbered from a counter of its own.
TEST_F(InstalledManagers290, AScreenOfDesignPartsIsSavedInTheEditorsFormOfTheirGoldens)
{
    std::vector<golden410::PartGolden> parts = golden290::GoldensWithoutDesigns290(kUnnamedTextKindMessages);
    for (const golden410::PartGolden& part : DesignGoldens())
        parts.push_back(part);
    ScreenFileRequest screen = Request(kBaseScreen, "designs.scr");
    ASSERT_EQ(Load(screen, golden270::BaseScreenOfParts(std::string(), parts)), 1);
    EXPECT_EQ(screen.m_Objects.GetObjectCount(), static_cast<int>(parts.size()));
    const std::string saved = Save(screen, "designs-saved.scr");
    const std::string expected = golden270::BaseScreenOfParts(std::string(), golden290::InEditorForm(parts));
    EXPECT_TRUE(saved == expected) << FirstDifference(saved, expected);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(&screen));
}

// The device manager's texts of an expression's address handles.
std::string AddressTexts(PartsRecord& record, int expression)
{
    std::string texts;
    const CDWordArray& handles = ExpressionHandles(record, expression);
    for (INT_PTR i = 0; i < handles.GetSize(); ++i)
    {
        CString address;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handles[i], reinterpret_cast<LPARAM>(&address));
        texts += (i > 0 ? ", " : "") + std::string(static_cast<LPCSTR>(address));
    }
    return texts;
}

// The generated screens' numeric input shows the value times D100 and writes the value entered plus D110.
TEST_F(InstalledManagers290, ANumericInputsTwoExpressionsReachTheEditorAndComeBackAfterTheirCompile)
{
    ScreenFileRequest golden = Request(kBaseScreen, "input.scr");
    ASSERT_EQ(Load(golden, ScreenOfTheGolden(TYPE_NUM_INPUT)), 1);
    ScreenFileRequest back = Request(kBaseScreen, "input-read.scr");
    ASSERT_EQ(Load(back, Save(golden, "input-saved.scr")), 1);
    for (ScreenFileRequest* screen : {&golden, &back})
    {
        const char* const label = screen == &golden ? "golden" : "saved";
        NumInputRecord loaded;
        ASSERT_EQ(FirstRecord(*screen, loaded), 1) << label;
        EXPECT_EQ(UseExpression(loaded, kDisplayExpression), 1u) << label;
        EXPECT_STREQ(ExpressionText(loaded, kDisplayExpression), "@*[D100]") << label;
        EXPECT_EQ(AddressTexts(loaded, kDisplayExpression), "D 00100") << label;
        EXPECT_EQ(UseExpression(loaded, kInputExpression), 1u) << label;
        EXPECT_STREQ(ExpressionText(loaded, kInputExpression), "@+[D110]") << label;
        EXPECT_EQ(AddressTexts(loaded, kInputExpression), "D 00110") << label;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(screen));
    }
}

// The expression reads the value and D100, which the script manager lists as the formula's one reference.
TEST_F(InstalledManagers290, ANumericDisplaysExpressionIsCompiledOnSavingAndGivenBackOnReading)
{
    ScreenFileRequest screen = Request(kBaseScreen, "display.scr");
    ASSERT_EQ(Load(screen, ScreenOfTheGolden(TYPE_NUM_DISPLAY)), 1);
    NumDisplayRecord edited;
    ASSERT_EQ(FirstRecord(screen, edited), 1);
    UseExpression(edited, kDisplayExpression) = 1;
    ExpressionText(edited, kDisplayExpression) = "@*[D100]";
    const uint32_t reference = screen.m_Objects.GetObjectReference(FirstObject(screen));
    ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, reference, reinterpret_cast<LPARAM>(&edited)), 1);
    const std::string saved = Save(screen, "expression.scr");
    const std::string storedText("@*[D100]\0", 9);
    const size_t text = saved.find(storedText);
    ASSERT_NE(text, std::string::npos) << "the expression's padded text";

    // A stored text the script manager takes is the editor's; one it refuses (two values) is rebuilt
    // from the code the script manager compiled on saving.
    const std::string refused = std::string(saved).replace(text, storedText.size(), std::string("@+@+[D1]\0", 9));
    for (const std::string& stored : {saved, refused})
    {
        const char* const label = stored == refused ? "refused" : "taken";
        ScreenFileRequest back = Request(kBaseScreen, "expression-read.scr");
        ASSERT_EQ(Load(back, stored), 1) << label;
        NumDisplayRecord loaded;
        ASSERT_EQ(FirstRecord(back, loaded), 1) << label;
        EXPECT_EQ(UseExpression(loaded, kDisplayExpression), 1u) << label;
        EXPECT_STREQ(ExpressionText(loaded, kDisplayExpression), "@*[D100]") << label;
        EXPECT_EQ(AddressTexts(loaded, kDisplayExpression), "D 00100") << label;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(&back));
    }
}
// A stored text the script manager refuses is rebuilt from its stored code by the trigger-condition
// library: the editor gets the rebuilt text, with the addresses it names where the script manager takes
// it and with none where it refuses the rebuilt text too. A numeric input's display expression beside a
// refused input expression is taken as it stands.
TEST_F(InstalledManagers290, ARefusedExpressionIsRebuiltFromItsCodeAndNamesAddressesOnlyWhenTheRebuiltTextIsTaken)
{
    const std::vector<golden410::PartGolden> cases = golden290::CaseGoldens290(kPlainPanelMessages);
    for (const golden290::RefusedExpression290& refused : golden290::RefusedExpressions290())
    {
        const std::string& stored = refused.stored.text;
        const auto part = std::find_if(cases.begin(), cases.end(),
                                       [&](const golden410::PartGolden& candidate)
                                       {
                                           return candidate.typeCode == refused.typeCode &&
                                                  candidate.bytes.find(stored + '\0') != std::string::npos;
                                       });
        ASSERT_NE(part, cases.end()) << stored;
        ScreenFileRequest screen = Request(kBaseScreen, "refused.scr");
        ASSERT_EQ(Load(screen, golden270::BaseScreenOfParts(std::string(), {*part})), 1) << stored;
        const bool display = refused.typeCode == TYPE_NUM_DISPLAY;
        NumDisplayRecord shown;
        NumInputRecord entered;
        PartsRecord& loaded = display ? static_cast<PartsRecord&>(shown) : static_cast<PartsRecord&>(entered);
        ASSERT_EQ(FirstRecord(screen, loaded), 1) << stored;
        const int expression = display ? kDisplayExpression : kInputExpression;
        EXPECT_EQ(UseExpression(loaded, expression), 1u) << stored;
        EXPECT_STREQ(ExpressionText(loaded, expression), refused.stored.compiledFrom.c_str()) << stored;
        EXPECT_EQ(AddressTexts(loaded, expression), refused.addresses) << stored;
        if (!display)
        {
            EXPECT_STREQ(ExpressionText(loaded, kDisplayExpression), "@*[D100]");
            EXPECT_EQ(AddressTexts(loaded, kDisplayExpression), "D 00100");
        }
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(&screen));
    }
}
// How often a text stands in the bytes.
size_t CountOf(const std::string& bytes, const std::string& text)
{
    size_t count = 0;
    for (size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1))
        ++count;
    return count;
}

// A label font as the editor holds it: the face name, the height and the spacings, and with the bitmap the
// size and byte count of the bitmap read (a save renders its own in this machine's fonts); against the
// label the golden stores.
std::string FontText(const FontRecord& font, bool withBitmap)
{
    std::string text = std::string(font.m_LogFont.lfFaceName) + " " + std::to_string(font.m_LogFont.lfHeight) +
                       " " + std::to_string(font.m_CharacterSpacing) + " " + std::to_string(font.m_LineSpacing);
    if (withBitmap)
        text += " " + std::to_string(font.m_FontSize.cx) + "x" + std::to_string(font.m_FontSize.cy) + " " +
                std::to_string(font.m_BitmapSize);
    return text;
}

std::string FontText(const golden290::StoredLabel& label, bool withBitmap)
{
    std::string text = label.faceName + " " + std::to_string(label.fontHeight) + " " +
                       std::to_string(label.characterSpacing) + " " + std::to_string(label.lineSpacing);
    if (withBitmap)
        text += " " + std::to_string(label.width) + "x" + std::to_string(label.height) + " " +
                std::to_string(golden290::BitmapByteCount(label.width, label.height));
    return text;
}

template <typename Record>
void ExpectLabelFonts(const ScreenFileRequest& screen, int object, const char* kind, bool withBitmap = true)
{
    Record record;
    ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, screen.m_Objects.GetObjectReference(object),
                         reinterpret_cast<LPARAM>(&record)),
              1)
        << kind;
    EXPECT_EQ(record.SystemFontFlag(), 1u) << kind;
    EXPECT_EQ(FontText(record.m_Font, withBitmap), FontText(golden290::kFirstLabel, withBitmap)) << kind;
    EXPECT_EQ(FontText(record.m_SecondFont, withBitmap), FontText(golden290::kSecondLabel, withBitmap)) << kind;
}

// The font manager names its current font kind 9 on reading and on saving, so the labels of that kind
// are read with their bitmaps; the screen-object library keeps the fonts the blocks name, and a save
// from its records stores each label's font block, text and face name again.
TEST_F(InstalledManagers290, LabelsStoredWithBitmapsGiveTheEditorTheirFontsAndAreSavedWithThemAgain)
{
    constexpr uint8_t kNamedFontKind = 9;
    m_services.m_systemFontKind = kNamedFontKind;
    const std::vector<golden410::PartGolden> parts = {golden290::BitButtonWithLabelBitmaps(kNamedFontKind),
                                                      golden290::LampWithLabelBitmaps(kNamedFontKind)};
    ScreenFileRequest screen = Request(kBaseScreen, "labels.scr");
    ASSERT_EQ(Load(screen, golden270::BaseScreenOfParts(std::string(), parts)), 1);
    ASSERT_EQ(screen.m_Objects.GetObjectCount(), 2);
    ExpectLabelFonts<BitButtonRecord>(screen, 0, "button");
    ExpectLabelFonts<LampRecord>(screen, 1, "lamp");
    const std::string saved = Save(screen, "labels-saved.scr");
    for (const golden290::StoredLabel* label : {&golden290::kFirstLabel, &golden290::kSecondLabel})
        EXPECT_EQ(CountOf(saved, golden290::SectionAfterBitmap(*label)), 2u) << label->text;
    ScreenFileRequest back = Request(kBaseScreen, "labels-read.scr");
    ASSERT_EQ(Load(back, saved), 1) << "the saved labels are read with their bitmaps again";
    ExpectLabelFonts<BitButtonRecord>(back, 0, "button read back", false);
    ExpectLabelFonts<LampRecord>(back, 1, "lamp read back", false);
    for (ScreenFileRequest* request : {&screen, &back})
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(request));
}
// A lamp whose labels are message numbers takes the font of the model's message texts: the project
// database's text kind 0 (a panel without colours) gives the message font kind 2, kind 1 the kind 1. The
// generated lamp of that kind is read into the editor, saved and read again: both reads give the editor
// that kind's font, so a conversion keeps the lamp's font.
TEST_F(InstalledManagers290, AMessageLabelLampKeepsTheFontOfTheModelsMessageTextsThroughASave)
{
    constexpr int32_t kColourFont = 21, kPlainFont = 22;
    m_services.m_fontOfType[1] = kColourFont;
    m_services.m_fontOfType[2] = kPlainFont;
    struct Case
    {
        int32_t textKind;
        uint8_t messageFontKind;
        int32_t font;
    };
    for (const Case& c : {Case{0, kPlainPanelMessages, kPlainFont}, Case{1, 1, kColourFont}})
    {
        m_services.m_moreDatabaseAnswers = [&c](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message != WM_PDB_GET_TEXT_KIND)
                return false;
            *reinterpret_cast<int32_t*>(lParam) = c.textKind;
            answer = 1;
            return true;
        };
        ScreenFileRequest screen = Request(kBaseScreen, "message-lamp.scr");
        ASSERT_EQ(Load(screen, golden270::BaseScreenOfParts(
                                   std::string(), {golden290::MessageLabelLamp290(c.messageFontKind)})),
                  1);
        LampRecord read;
        ASSERT_EQ(FirstRecord(screen, read), 1);
        EXPECT_EQ(read.PanelFontNumber(), static_cast<uint32_t>(c.font)) << "text kind " << c.textKind;
        const std::string saved = Save(screen, "message-lamp-saved.scr");
        ASSERT_FALSE(saved.empty());
        ScreenFileRequest back = Request(kBaseScreen, "message-lamp-read.scr");
        ASSERT_EQ(Load(back, saved), 1);
        LampRecord again;
        ASSERT_EQ(FirstRecord(back, again), 1);
        EXPECT_EQ(again.PanelFontNumber(), static_cast<uint32_t>(c.font))
            << "text kind " << c.textKind << " read back";
        for (ScreenFileRequest* request : {&screen, &back})
            SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, 0, reinterpret_cast<LPARAM>(request));
    }
}
} // namespace InstalledManagers290Test
