// Design attributes through slot 8: the colour triples of a design's layers built from a part record,
// the edited triples written back, the list layer an alarm log names, and the keyed items "A1" and
// "A0". The database double gives palette number n the colour kBase + n; the core double gives pattern
// index n the code n + 100.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "CByteArray.h"
#include "CMapStringToPtr.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace DesignAttributesTests
{
constexpr uint32_t kBase = 0x10000;
constexpr uint32_t kPatternBase = 100;

// Design 1: a plate shape, a foreground-variable shape, a background-variable shape and an empty slot in
// its OFF layer; a variable shape and a fixed one in its ON layer. Design 5 declares no layer.
const char* const kButtonLibrary = "#RECTANGLE\r\n"
                                   "NAME:Vars\r\nID:1(41,21)(0,0)\r\nON:1,2,3,41,42,43\r\nOFF:1,2,3,51,52,53\r\n"
                                   "OFF:(4)\r\nBOX(0,0)(40,20)(p,p,0)(0)\r\nBOX(0,0)(40,20)(off_f,5,6)(0)\r\n"
                                   "BOX(0,0)(40,20)(7,off_b,8)(0)\r\n"
                                   "ON:(2)\r\nBOX(0,0)(40,20)(on_f,on_b,on_pt)(0)\r\nBOX(0,0)(40,20)(7,8,9)(0)\r\n"
                                   "NAME:Frame\r\nID:5(16,16)(0,0)\r\n";
// Lamp 1 without OFF colours: its OFF defaults come from the flange set. Lamp 2 takes every OFF value
// and the ON foreground from the part, lamp 3 none; lamp 4 gives no colour lines and no variable; lamp 5
// gives no colour lines and takes the OFF foreground and background and the ON foreground.
const char* const kLampLibrary = "#STANDARD\r\nNAME:Lamp\r\nID:1(10,10)(0,0)\r\nON:1,2,3,71,72,73\r\nFLANGE:1,2,3,61,62,63\r\n"
                                 "OFF:(1)\r\nBOX(0,0)(9,9)(1,1,1)(0)\r\n"
                                 "NAME:Vars\r\nID:2(10,10)(0,0)\r\nON:0,0,0,71,72,73\r\nOFF:0,0,0,61,62,63\r\n"
                                 "OFF:(1)\r\nBOX(0,0)(9,9)(off_f,off_b,off_pt)(0)\r\n"
                                 "ON:(1)\r\nBOX(0,0)(9,9)(on_f,3,4)(0)\r\n"
                                 "NAME:Fixed\r\nID:3(10,10)(0,0)\r\nON:0,0,0,71,72,73\r\nOFF:0,0,0,61,62,63\r\n"
                                 "OFF:(1)\r\nBOX(0,0)(9,9)(1,2,3)(0)\r\nON:(1)\r\nBOX(0,0)(9,9)(4,5,6)(0)\r\n"
                                 "NAME:Bare\r\nID:4(10,10)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(9,9)(1,2,3)(0)\r\n"
                                 "ON:(1)\r\nBOX(0,0)(9,9)(4,5,6)(0)\r\n"
                                 "NAME:Half\r\nID:5(10,10)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(9,9)(off_f,off_b,1)(0)\r\n"
                                 "ON:(1)\r\nBOX(0,0)(9,9)(on_f,2,3)(0)\r\n";
// The alarm log 30 and two list layers, each a plate box.
const char* const kAlarmLogLibrary = "ID:901(60,40)(2,2)\r\nOFF:(1)\r\nBOX(0,0)(59,39)(1,1,1)(0)\r\n"
                                     "ID:906(101,51)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(100,50)(p,p,0)(0)\r\n"
                                     "ID:907(51,26)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(50,25)(p,p,0)(0)\r\n"
                                     "#STANDARD\r\nNAME:Log\r\nCOMPLEX:(30 1)\r\nFLANGE:ID(901)\r\n";
// Design 50: item "a1" with key 902 (a fixed and a variable OFF shape, one ON shape); its "A0" names a
// key design the library lacks, so the design keeps no item "A0"; its list layer 901 takes no colour of
// the part. Design 51's list layer 908 takes the OFF foreground and background. Design 2 is simple.
const char* const kSelectorLibrary =
    "ID:901(60,40)(2,2)\r\nOFF:(1)\r\nBOX(0,0)(59,39)(1,1,1)(0)\r\n"
    "ID:902(20,12)(1,1)\r\nOFF:(2)\r\nBOX(0,0)(19,11)(1,2,3)(1)\r\nBOX(0,0)(19,11)(on_f,on_b,on_pt)(1)\r\n"
    "ON:(1)\r\nBOX(0,0)(19,11)(4,5,6)(0)\r\n"
    "ID:908(60,40)(2,2)\r\nOFF:(1)\r\nBOX(0,0)(59,39)(fl_f,fl_b,7)(1)\r\n"
    "#STANDARD\r\nNAME:Plain\r\nID:2(10,10)(0,0)\r\nOFF:(1)\r\nBOX(0,0)(9,9)(1,1,1)(0)\r\n"
    "NAME:Keys\r\nCOMPLEX:(50 3)\r\nFLANGE:ID(901)\r\n"
    "(5,5):(SW902)(K)(a1)(L1)(T3)(T4)(0)(0)(0)(0)(0)\r\n"
    "(40,20):(SW999)(K)(A0)(L0)(T3)(T4)(1)(0)(0)(0)(0)\r\n"
    "NAME:Framed\r\nCOMPLEX:(51 1)\r\nFLANGE:0,0,0,1,2,3\r\nFLANGE:ID(908)\r\n";

PartsRecord Record(int32_t type, uint32_t first, uint32_t second)
{
    PartsRecord record;
    record.m_TypeCode = type;
    record.FirstDesignNumber() = first;
    record.SecondDesignNumber() = second;
    record.m_Colour1 = kBase + 20;                        // ON foreground
    record.PartAppearanceRecord::m_OnColour2 = kBase + 21;
    record.PartAppearanceRecord::m_OnFillPattern = kPatternBase + 5; // ON background, pattern
    record.m_Colour2 = kBase + 10;                        // OFF foreground
    record.PartAppearanceRecord::m_OffColour2 = kBase + 11;
    record.PartAppearanceRecord::m_OffFillPattern = kPatternBase + 3; // OFF background, pattern
    record.m_Colour3 = kBase + 12;                        // plate
    return record;
}

std::string Text(const ByteTripleArray& triples)
{
    std::string text;
    for (int i = 0; i < triples.GetSize(); ++i)
        text += "(" + std::to_string(triples[i].m_Bytes[0]) + "," + std::to_string(triples[i].m_Bytes[1]) + "," +
                std::to_string(triples[i].m_Bytes[2]) + ")";
    return text;
}

void Add(ByteTripleArray& triples, uint8_t foreground, uint8_t background, uint8_t pattern)
{
    ByteTriple triple;
    triple.m_Bytes[0] = foreground;
    triple.m_Bytes[1] = background;
    triple.m_Bytes[2] = pattern;
    triples.Add(triple);
}

// ON foreground, background, pattern, OFF foreground, background, pattern, plate.
std::string Colours(const PartsRecord& record)
{
    auto word = [](uint32_t value) { return std::to_string(value >= kBase ? value - kBase : value) + " "; };
    return word(record.m_Colour1) + word(record.PartAppearanceRecord::m_OnColour2) +
           word(record.PartAppearanceRecord::m_OnFillPattern) + word(record.m_Colour2) +
           word(record.PartAppearanceRecord::m_OffColour2) + word(record.PartAppearanceRecord::m_OffFillPattern) +
           word(record.m_Colour3);
}

LRESULT Ask(UINT message, const void* wParam, const void* lParam)
{
    return SendToSlot(SLOT_REPRESENTATION, message, reinterpret_cast<WPARAM>(wParam),
                      reinterpret_cast<LPARAM>(lParam));
}

class DesignAttributesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_CORE, m_core.Handle());
        m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaRepresentationManager.dll").c_str());
        ASSERT_NE(m_library, nullptr);
        m_folder.Write("CBTN_VWQ4.ini", kButtonLibrary);
        m_folder.Write("CLMP_VWQ4.ini", kLampLibrary);
        m_folder.Write("CALG_VWQ4.ini", kAlarmLogLibrary);
        // A category line first: the reader keeps the name-line state of the file read before.
        m_folder.Write("CVID_VWQ7M.ini", std::string("#STANDARD\r\n") + kAlarmLogLibrary);
        m_folder.Write("CSSW_VWQ4.ini", kSelectorLibrary);
        std::string path = m_folder.Path();
        path.pop_back();
        CString designs = path.c_str();
        Ask(WM_REP_LOAD_LIBRARIES, &designs, nullptr);
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    SlotTableProcess m_process;
    RecordingWindow m_database{[](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                               {
                                   if (message == WM_PDB_IS_COLOUR_DISPLAY)
                                       *reinterpret_cast<int32_t*>(lParam) = 1;
                                   else if (message == WM_PDB_COLOUR_TO_RGB)
                                       *reinterpret_cast<uint32_t*>(lParam) = kBase + static_cast<uint32_t>(wParam);
                                   else if (message == WM_PDB_RGB_TO_COLOUR)
                                       *reinterpret_cast<uint32_t*>(lParam) = static_cast<uint32_t>(wParam) - kBase;
                                   else
                                       return 0;
                                   return 1;
                               }};
    RecordingWindow m_core{[](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                           {
                               if (message == WM_CORE_INDEX_TO_CODE)
                                   *reinterpret_cast<uint32_t*>(lParam) = static_cast<uint32_t>(wParam) + kPatternBase;
                               else if (message == WM_CORE_CODE_TO_INDEX)
                                   *reinterpret_cast<int32_t*>(lParam) =
                                       *reinterpret_cast<int32_t*>(wParam) - static_cast<int32_t>(kPatternBase);
                               else
                                   return 0;
                               return 1;
                           }};
    MessageBoxAnswerer m_boxes;
    TempFolder m_folder;
    HINSTANCE m_library = nullptr;
};

TEST_F(DesignAttributesTest, TheLayersTriplesTakeTheRecordsIndicesForTheirVariables)
{
    PartsRecord button = Record(501, 0, 1);
    CByteTripleArrays data;
    ASSERT_EQ(Ask(WM_REP_GET_DESIGN_ATTRIBUTES, &button, &data), 1);
    EXPECT_EQ(data.m_FirstValue, 1);
    EXPECT_EQ(data.m_FirstCount, 4);
    EXPECT_EQ(data.m_SecondCount, 2);
    // The plate shape takes the plate index twice, the empty slot gives no triple.
    EXPECT_EQ(Text(data.m_FirstItems), "(12,12,0)(10,5,6)(7,11,8)");
    EXPECT_EQ(Text(data.m_SecondItems), "(20,21,5)(7,8,9)");

    // Without a layer of its own the design lists no OFF triple and leaves the sender's OFF count.
    PartsRecord frame = Record(501, 0, 5);
    CByteTripleArrays framed;
    framed.m_FirstCount = 77;
    ASSERT_EQ(Ask(WM_REP_GET_DESIGN_ATTRIBUTES, &frame, &framed), 1);
    EXPECT_EQ(framed.m_FirstCount, 77);
    EXPECT_EQ(framed.m_FirstItems.GetSize(), 0);

    PartsRecord unknown = Record(501, 0, 99);
    EXPECT_EQ(Ask(WM_REP_GET_DESIGN_ATTRIBUTES, &unknown, &data), 0);
    EXPECT_EQ(Ask(WM_REP_GET_DESIGN_ATTRIBUTES, nullptr, &data), 0);
    EXPECT_EQ(Ask(WM_REP_GET_DESIGN_ATTRIBUTES, &button, nullptr), 0);
}

TEST_F(DesignAttributesTest, AppliedTriplesSetTheVariableColoursAndDefaultsTheRest)
{
    struct Case
    {
        const char* name;
        int32_t type;
        uint32_t first;
        uint16_t designNumber;
        int offTriples; // how many of the edited OFF triples the sender passes
        LRESULT answer;
        uint32_t firstAfter;
        uint32_t secondAfter;
        const char* colours;
    };
    const Case cases[] = {
        // OFF foreground and background from the last shapes of their kinds, the OFF pattern from the
        // second OFF set (53), the plate from the plate shape; ON from the variable shape's triple.
        {"whole", 501, 0, 1, 3, 1, 1, 1, "33 34 104 31 32 153 30 "},
        // Triples the sender does not pass leave their words alone.
        {"short", 501, 0, 1, 1, 1, 1, 1, "33 34 104 10 11 153 30 "},
        {"unknown design", 501, 0, 99, 3, 0, 0, 1, "20 21 105 10 11 103 12 "},
        // A lamp keeps its first design number; its OFF defaults come from the flange set.
        {"lamp", 509, 1, 7, 3, 1, 1, 1, "71 72 173 61 62 163 12 "},
    };
    for (const Case& c : cases)
    {
        PartsRecord record = Record(c.type, c.first, 1);
        CByteTripleArrays data;
        data.m_FirstValue = c.designNumber;
        const uint8_t off[][3] = {{30, 30, 0}, {31, 5, 6}, {7, 32, 8}};
        for (int i = 0; i < c.offTriples; ++i)
            Add(data.m_FirstItems, off[i][0], off[i][1], off[i][2]);
        if (c.type != 509)
            Add(data.m_SecondItems, 33, 34, 4);
        EXPECT_EQ(Ask(WM_REP_APPLY_DESIGN, &data, &record), c.answer) << c.name;
        EXPECT_EQ(record.FirstDesignNumber(), c.firstAfter) << c.name;
        EXPECT_EQ(record.SecondDesignNumber(), c.secondAfter) << c.name;
        EXPECT_EQ(Colours(record), c.colours) << c.name;
    }
    PartsRecord record = Record(501, 0, 1);
    CByteTripleArrays data;
    EXPECT_EQ(Ask(WM_REP_APPLY_DESIGN, nullptr, &record), 0);
    EXPECT_EQ(Ask(WM_REP_APPLY_DESIGN, &data, nullptr), 0);
}

TEST_F(DesignAttributesTest, EachAlarmLogTakesTheListLayerOfItsOwnNumber)
{
    struct Case
    {
        uint32_t listFlag;
        uint16_t listLayer;
        LRESULT answer;
        uint16_t layerNumber;
    };
    // Asked in turn: a later log with another number gets its own layer, not the first one's.
    const Case cases[] = {{1, 906, 1, 906}, {1, 907, 1, 907}, {0, 907, 1, 901}, {1, 999, 0, 0}};
    // The Seva video display takes its list layers as the alarm log does.
    for (int32_t type : {514, 543})
    for (const Case& c : cases)
    {
        PartsRecord log = Record(type, 0, 30);
        log.PartAppearanceRecord::m_DesignLock = c.listFlag;
        log.PartAppearanceRecord::m_field14 = c.listLayer;
        CByteTripleArrays data;
        ASSERT_EQ(Ask(WM_REP_GET_LAYER_ATTRIBUTES, &log, &data), c.answer) << type << " " << c.listLayer;
        EXPECT_EQ(data.m_FirstValue, c.layerNumber) << type << " " << c.listLayer;

        CByteTripleArrays edited;
        Add(edited.m_FirstItems, 40, 40, 0);
        EXPECT_EQ(Ask(WM_REP_APPLY_LAYER_DESIGN, &edited, &log), c.answer) << c.listLayer;
        if (c.answer == 1 && c.layerNumber != 901)
        {
            EXPECT_EQ(log.m_Colour3, kBase + 40) << c.listLayer; // the layer's plate shape
        }
        EXPECT_EQ(log.SecondDesignNumber(), 30u);
    }
    // The plate's index 0 equals the count of an empty array: that colour is left unset.
    PartsRecord video = Record(543, 0, 30);
    video.PartAppearanceRecord::m_DesignLock = 1;
    video.PartAppearanceRecord::m_field14 = 906;
    const uint32_t plate = video.m_Colour3;
    CByteTripleArrays none;
    EXPECT_EQ(Ask(WM_REP_APPLY_LAYER_DESIGN, &none, &video), 1);
    EXPECT_EQ(video.m_Colour3, plate);
    PartsRecord simple = Record(501, 0, 1);
    CByteTripleArrays data;
    EXPECT_EQ(Ask(WM_REP_GET_LAYER_ATTRIBUTES, &simple, &data), 0);
    EXPECT_EQ(Ask(WM_REP_APPLY_LAYER_DESIGN, &data, &simple), 0);
}

TEST_F(DesignAttributesTest, KeyedItemsExchangeTheirKeyDesignsColours)
{
    PartsRecord selector = Record(505, 0, 50);
    CByteTripleArrays data;
    ASSERT_EQ(Ask(WM_REP_GET_ITEM_A1_ATTRIBUTES, &selector, &data), 1); // "a1" matches regardless of case
    EXPECT_EQ(data.m_FirstValue, 902);
    EXPECT_EQ(data.m_SecondValue, 161);
    EXPECT_EQ(data.m_FirstCount, 2);
    EXPECT_EQ(data.m_SecondCount, 1);
    EXPECT_EQ(Text(data.m_FirstItems), "(1,2,3)(20,21,5)");
    EXPECT_EQ(Text(data.m_SecondItems), "(0,0,0)");

    CByteTripleArrays edited;
    Add(edited.m_FirstItems, 1, 2, 3);
    Add(edited.m_FirstItems, 44, 45, 7);
    ASSERT_EQ(Ask(WM_REP_SET_ITEM_A1_ATTRIBUTES, &edited, &selector), 1);
    EXPECT_EQ(Colours(selector), "44 45 107 10 11 103 12 ");

    // The variable shape's triple missing: 0 and the record unchanged.
    PartsRecord untouched = Record(505, 0, 50);
    CByteTripleArrays shortData;
    Add(shortData.m_FirstItems, 1, 2, 3);
    EXPECT_EQ(Ask(WM_REP_SET_ITEM_A1_ATTRIBUTES, &shortData, &untouched), 0);
    EXPECT_EQ(Colours(untouched), Colours(Record(505, 0, 50)));

    // No item "A0" (its key design is missing), and a design without items: 1, nothing changed.
    CByteTripleArrays empty;
    const std::string before = Colours(selector);
    EXPECT_EQ(Ask(WM_REP_GET_ITEM_A0_ATTRIBUTES, &selector, &empty), 1);
    EXPECT_EQ(empty.m_FirstItems.GetSize(), 0);
    EXPECT_EQ(Ask(WM_REP_SET_ITEM_A0_ATTRIBUTES, &edited, &selector), 1);
    EXPECT_EQ(Colours(selector), before);
    PartsRecord plain = Record(505, 0, 2);
    EXPECT_EQ(Ask(WM_REP_SET_ITEM_A0_ATTRIBUTES, &edited, &plain), 1);
    EXPECT_EQ(Colours(plain), Colours(Record(505, 0, 2)));
    EXPECT_EQ(Ask(WM_REP_GET_ITEM_A1_ATTRIBUTES, &plain, &empty), 1);
    EXPECT_EQ(empty.m_FirstItems.GetSize(), 0);
    EXPECT_EQ(Ask(WM_REP_GET_ITEM_A1_ATTRIBUTES, nullptr, &empty), 0);
}
// The lock lists of WM_REP_GET_DESIGN_COLOR_SETS of the names, each byte signed.
std::string Locks(PartsRecord& record, std::initializer_list<const char*> names = {"OFF", "ON", "FLANGE"})
{
    CMapStringToPtr lists;
    if (Ask(WM_REP_GET_DESIGN_COLOR_SETS, &record, &lists) != 1)
        return "no answer";
    std::string text;
    for (const char* name : names)
    {
        void* found = nullptr;
        text += text.empty() ? "" : " ";
        if (!lists.Lookup(name, found) || found == nullptr)
        {
            text += "-";
            continue;
        }
        const auto* bytes = static_cast<CByteArray*>(found);
        for (int i = 0; i < bytes->GetSize(); ++i)
            text += (i > 0 ? "," : "") + std::to_string(static_cast<int8_t>(bytes->GetAt(i)));
    }
    POSITION position = lists.GetStartPosition();
    while (position != nullptr)
    {
        CString key;
        void* value = nullptr;
        lists.GetNextAssoc(position, key, value);
        delete static_cast<CByteArray*>(value);
    }
    return text;
}

// A value that no shape of the layer takes from the part is locked, whatever the colour lines say: the
// part could not keep it.
TEST_F(DesignAttributesTest, ColourSetsLockTheValuesNoShapeTakesFromThePart)
{
    struct Case
    {
        uint32_t design;
        const char* locks;
    };
    const Case cases[] = {
        {2, "0,0,0 0,1,1 -1,-1,-1"}, // the flange lists no locks and the OFF layer takes all three
        {3, "1,1,1 1,1,1 1,1,1"},
        {4, "1,1,1 1,1,1 1,1,1"},
        // lists without colour lines lock what no shape takes and free the rest
        {5, "0,0,1 0,1,1 0,0,1"},
    };
    for (const Case& c : cases)
    {
        PartsRecord lamp = Record(509, c.design, c.design);
        EXPECT_EQ(Locks(lamp), c.locks) << "design " << c.design;
    }
}

// A complex design's OFF colours are kept in its list layer, its ON colours there and in its items "A1"
// and "A0": what none of them takes from the part is locked in its flange and OFF lists, whatever its
// colour lines say.
TEST_F(DesignAttributesTest, AComplexDesignsListsLockWhatNeitherItsListLayerNorItsItemsTake)
{
    // design 50: a list layer of fixed colours, an item "a1" whose key takes the colours
    PartsRecord items = Record(505, 50, 50);
    EXPECT_EQ(Locks(items, {"FLANGE_CMPLX", "OFF_CMPLX"}), "1,1,1 -1,-1,-1");
    // design 51: a list layer taking the OFF foreground and background, no item
    PartsRecord framed = Record(505, 51, 51);
    EXPECT_EQ(Locks(framed, {"FLANGE_CMPLX", "OFF_CMPLX"}), "0,0,1 1,1,1");
}
} // namespace DesignAttributesTests
