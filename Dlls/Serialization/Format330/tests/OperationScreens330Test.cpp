// Screens of the format-3.30 operation parts through requests 1025 and 1026 of the installed 3.30
// library: the document numbers every part before it fills any, so the key button and the bit command
// take the shared type-51 numbers first and the bit and word buttons theirs as they are filled; the
// comments travel in the kind sections, and the loaded screen saves again byte for byte.
#include "Screens330Fixture.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CCrossRefRegistry.h"
#include "DesignPartRows330.h"
#include "EditorRecordFields.h"
#include "ExpectedBytes.h"
#include "FormatProfile.h"
#include "OperationParts330Goldens.h"
#include "OperationRows330.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/Screens/ScreenObjectStatistics.h"
#include "Screens410Goldens.h"
#include "StoredRecordWalk.h"
#include "TempFolder.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace OperationScreens330Test
{
constexpr int kPartLayer = 1;

// A kind section's head: length over both texts, type byte (51 unless given), kind number, the 32-bit
// flag, texts.
std::string KindHead(const std::string& kind, uint16_t number, const std::string& comment, uint8_t typeByte = 51)
{
    const auto padded = [](const std::string& text) { return static_cast<uint8_t>(text.size() / 4 * 4 + 4); };
    ExpectedBytes bytes;
    bytes.U8(static_cast<uint8_t>(8 + padded(kind) + padded(comment))).U8(typeByte).U16(number).U32(0);
    return bytes.PaddedText(kind).PaddedText(comment).Bytes();
}

class OperationScreens330 : public Screens330
{
protected:
    template <class Editor> uint32_t AddPart(int32_t typeCode, const char* kind, const char* comment, Editor*& part)
    {
        auto record = std::make_unique<Editor>();
        record->m_TypeCode = typeCode;
        record->NameText() = kind;
        record->m_Comment = comment;
        record->m_StartPoint = CPoint(10, 20);
        record->m_EndPoint = CPoint(69, 49);
        part = record.get();
        return m_entities.AddRecord(std::move(record));
    }
};

TEST_F(OperationScreens330, TheSharedTypeFiftyOneNumbersGoToTheKeyPartsFirstAndTheCommentsToTheKindSections)
{
    for (int32_t screenKind : {0, 2})
    {
        const std::string label = "screen kind " + std::to_string(screenKind);
        ScreenFileRequest request;
        Prepare(request, screenKind, "unused");
        BitButtonRecord* bit = nullptr;
        KeyButtonRecord* key = nullptr;
        BitCommandRecord* command = nullptr;
        WordButtonRecord* word = nullptr;
        Add(request, AddPart(501, "BitButton", "Pump", bit), kPartLayer);
        Add(request, AddPart(504, "KeyButton", "Enter", key), kPartLayer);
        Add(request, AddPart(521, "BitCommand", "", command), kPartLayer);
        Add(request, AddPart(502, "WordButton", "Preset", word), kPartLayer);
        bit->OperationAddress() = m_devices.Add(1, 0, 100, 3, "D100.3");
        bit->OperationCode() = 1;
        command->OperationAddress() = bit->OperationAddress();
        command->OperationCode() = 1;
        key->KeyCode() = 13;
        key->KeyTarget() = 6;
        word->DestinationAddress() = m_devices.Add(1, 0, 300, 255, "D300");
        word->ItemCount() = 1;
        word->SetFirstValue(5);

        const std::string saved = SavedScreen(request, "operations.scr");
        ASSERT_FALSE(saved.empty()) << label << LastBox();
        EXPECT_NE(saved.find(KindHead("KeyButton", 1, "Enter")), std::string::npos) << label;
        EXPECT_NE(saved.find(KindHead("BitCommand", 2, "")), std::string::npos) << label;
        EXPECT_NE(saved.find(KindHead("BitButton", 3, "Pump").substr(4)), std::string::npos) << label;
        EXPECT_NE(saved.find(std::string("\x1C\x33\x03\x00", 4)), std::string::npos) << label << ": bit button 3";
        EXPECT_NE(saved.find(KindHead("WordButton", 4, "Preset")), std::string::npos) << label;

        const size_t created = m_entities.m_createdReferences.size();
        ScreenFileRequest loaded;
        Prepare(loaded, screenKind, "operations.scr");
        ASSERT_EQ(Load(&loaded), 1) << label << LastBox();
        ASSERT_EQ(m_entities.m_createdReferences.size(), created + 4) << label;
        const int32_t kinds[] = {501, 504, 521, 502};
        const char* const comments[] = {"Pump", "Enter", "", "Preset"};
        for (size_t i = 0; i < 4; ++i)
        {
            const auto* part =
                dynamic_cast<const PartsRecord*>(m_entities.Object(m_entities.m_createdReferences[created + i]));
            ASSERT_NE(nullptr, part) << label;
            EXPECT_EQ(kinds[i], part->m_TypeCode) << label;
            EXPECT_EQ(CString(comments[i]), part->m_Comment) << label;
        }
        EXPECT_EQ(SavedScreen(loaded, "operations-again.scr"), saved) << label;
    }
    EXPECT_EQ(m_boxes.Count(), 0u) << LastBox();
}
// Each word command draws the next number of its action kind as it is filled: two arithmetic commands
// get 1 and 2, the constant command between them 1 of its own counter.
TEST_F(OperationScreens330, WordCommandsNumberByTheirActionKind)
{
    ScreenFileRequest request;
    Prepare(request, 0, "unused");
    WordCommandRecord* first = nullptr;
    WordCommandRecord* constant = nullptr;
    WordCommandRecord* second = nullptr;
    Add(request, AddPart(522, "WordCommand", "Add A", first), kPartLayer);
    Add(request, AddPart(522, "WordCommand", "Set", constant), kPartLayer);
    Add(request, AddPart(522, "WordCommand", "Add B", second), kPartLayer);
    const uint32_t target = m_devices.Add(1, 0, 300, 255, "D300");
    const uint32_t operand = m_devices.Add(1, 0, 100, 255, "D100");
    for (WordCommandRecord* word : {first, constant, second})
    {
        word->DestinationAddress() = target;
        word->OperandAddress() = operand;
        word->OperationCode() = word == constant ? 0 : 6;
        word->SetFirstValue(3);
    }

    const std::string saved = SavedScreen(request, "commands.scr");
    ASSERT_FALSE(saved.empty()) << LastBox();
    EXPECT_NE(saved.find(KindHead("WordCommand", 1, "Add A", 56)), std::string::npos);
    EXPECT_NE(saved.find(KindHead("WordCommand", 1, "Set")), std::string::npos);
    EXPECT_NE(saved.find(KindHead("WordCommand", 2, "Add B", 56)), std::string::npos);

    const size_t created = m_entities.m_createdReferences.size();
    ScreenFileRequest loaded;
    Prepare(loaded, 0, "commands.scr");
    ASSERT_EQ(Load(&loaded), 1) << LastBox();
    ASSERT_EQ(m_entities.m_createdReferences.size(), created + 3);
    const int32_t operations[] = {6, 0, 6};
    const char* const comments[] = {"Add A", "Set", "Add B"};
    for (size_t i = 0; i < 3; ++i)
    {
        auto* word = dynamic_cast<WordCommandRecord*>(m_entities.EditObject(m_entities.m_createdReferences[created + i]));
        ASSERT_NE(nullptr, word) << i;
        EXPECT_EQ(CString(comments[i]), word->m_Comment) << i;
        EXPECT_EQ(operations[i], word->OperationCode()) << i;
        EXPECT_EQ(3.0, word->FirstValue()) << i;
    }
    EXPECT_EQ(SavedScreen(loaded, "commands-again.scr"), saved);
    EXPECT_EQ(m_boxes.Count(), 0u) << LastBox();
}

// A key command or a script button of its own is read where a screen holds one but never saved: the
// save answers 0 with a message, and the file that stood there stays.
TEST_F(OperationScreens330, ATopLevelKeyCommandOrScriptButtonIsNotSaved)
{
    for (int32_t typeCode : {537, 538})
    {
        ScreenFileRequest request;
        Prepare(request, 0, "kept.scr");
        m_folder.Write("kept.scr", "the screen saved before");
        KeyCommandRecord* key = nullptr;
        ScriptButtonRecord* script = nullptr;
        if (typeCode == 537)
            Add(request, AddPart(537, "KeyCommand", "Escape", key), kPartLayer);
        else
            Add(request, AddPart(538, "ScriptButton", "Start", script), kPartLayer);
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Save(&request), 0) << typeCode;
        EXPECT_EQ(m_boxes.Count(), boxes + 1) << typeCode << ": the refusal is told";
        EXPECT_EQ(TempFolder::Read(m_folder.File("kept.scr")), "the screen saved before") << typeCode;
    }
}

// A script command, a timer, a potentiometer and a two-position selector switch save with their kinds'
// heads (the potentiometer's revision 1, the selector's 3), load back as their kinds and save again byte
// for byte.
TEST_F(OperationScreens330, ScriptTimerAndDesignPartsSaveAndLoadBack)
{
    ScreenFileRequest request;
    Prepare(request, 0, "unused");
    ScriptCommandRecord* script = nullptr;
    TimerRecord* timer = nullptr;
    PotentioMeterRecord* meter = nullptr;
    SelectorSwitchRecord* selector = nullptr;
    Add(request, AddPart(531, "ScriptCommand", "Run", script), kPartLayer);
    Add(request, AddPart(524, "Timer", "Cycle", timer), kPartLayer);
    Add(request, AddPart(506, "Flow", "Tank", meter), kPartLayer);
    Add(request, AddPart(505, "Sel", "Pump", selector), kPartLayer);
    script->m_ScriptNumber = 4;
    timer->ConstantTime() = 250;
    timer->TimeAddressHandle() = m_devices.Add(1, 0, 200, 255, "D200");
    meter->AddressHandle() = m_devices.Add(1, 0, 300, 255, "D300");
    selector->m_Positions.SetSize(2);
    selector->m_Positions[0].m_Address = m_devices.Add(1, 0, 100, 255, "D100");
    selector->m_Positions[0].m_Text = "On";
    selector->m_Positions[1].m_Address = m_devices.Add(1, 0, 101, 255, "D101");
    selector->m_Positions[1].m_Text = "Off";

    const std::string saved = SavedScreen(request, "parts.scr");
    ASSERT_FALSE(saved.empty()) << LastBox();
    EXPECT_NE(saved.find(KindHead("ScriptCommand", 1, "Run", 54)), std::string::npos);
    EXPECT_NE(saved.find(KindHead("Timer", 1, "Cycle", 58)), std::string::npos);
    EXPECT_NE(saved.find(std::string("\x18\x17\x01\x00\x00\x00\x01\x00", 8)), std::string::npos)
        << "the potentiometer's head: length, kind 23, number 1, revision 1";
    EXPECT_NE(saved.find(std::string("\x18\x19\x01\x00\x00\x00\x03\x00", 8)), std::string::npos)
        << "the selector's head: length, kind 25, number 1, revision 3";

    const size_t created = m_entities.m_createdReferences.size();
    ScreenFileRequest loaded;
    Prepare(loaded, 0, "parts.scr");
    ASSERT_EQ(Load(&loaded), 1) << LastBox();
    ASSERT_EQ(m_entities.m_createdReferences.size(), created + 4);
    const int32_t kinds[] = {531, 524, 506, 505};
    const char* const comments[] = {"Run", "Cycle", "Tank", "Pump"};
    for (size_t i = 0; i < 4; ++i)
    {
        const auto* part =
            dynamic_cast<const PartsRecord*>(m_entities.Object(m_entities.m_createdReferences[created + i]));
        ASSERT_NE(nullptr, part) << i;
        EXPECT_EQ(kinds[i], part->m_TypeCode) << i;
        EXPECT_EQ(CString(comments[i]), part->m_Comment) << i;
    }
    const auto* back = dynamic_cast<const SelectorSwitchRecord*>(m_entities.Object(m_entities.m_createdReferences[created + 3]));
    ASSERT_NE(nullptr, back);
    ASSERT_EQ(2, back->m_Positions.GetSize());
    EXPECT_EQ(CString("Off"), back->m_Positions[1].m_Text) << "the second position is stored in the third block";
    EXPECT_EQ(SavedScreen(loaded, "parts-again.scr"), saved);
    EXPECT_EQ(m_boxes.Count(), 0u) << LastBox();
}
// The addresses of the potentiometer (D300) and of the three-position selector switch (D100 to D102):
// a load that fails at a later part makes no object and leaves none of them registered; a load of the
// two registers each with the device manager and hands the objects its handles; the rebuild's walk over
// the stored records counts each kind under its own screen-list key and lists each address as a use.
TEST_F(OperationScreens330, TheDesignPartsAddressesAreRegisteredByALoadAndCountedByTheRebuildsWalk)
{
    const std::vector<golden410::PartGolden> design = DesignPartRows330::Goldens();
    // the multi-function command's count of three over its two members, after the design parts
    golden410::PartGolden pastTheRecords = OperationRows330::CompositeGoldens()[1];
    pastTheRecords.bytes[2] = 3;
    std::vector<golden410::PartGolden> refused = design;
    refused.push_back(pastTheRecords);
    m_folder.Write("refused.scr", golden410::BaseScreenOfParts("", refused, 3));
    const size_t known = m_devices.m_addresses.size();
    const size_t created = m_entities.m_createdReferences.size();
    ScreenFileRequest failed;
    Prepare(failed, 0, "refused.scr");
    EXPECT_EQ(Load(&failed), 0);
    EXPECT_EQ(m_entities.m_createdReferences.size(), created);
    for (size_t handle = known + 1; handle <= m_devices.m_addresses.size(); ++handle)
        EXPECT_NE(std::find(m_devices.m_released.begin(), m_devices.m_released.end(), handle),
                  m_devices.m_released.end())
            << "address " << m_devices.m_addresses[handle - 1].m_AddressNumber << " is kept registered";

    m_folder.Write("design.scr", golden410::BaseScreenOfParts("", design, 3));
    ScreenFileRequest loaded;
    Prepare(loaded, 0, "design.scr");
    ASSERT_EQ(Load(&loaded), 1) << LastBox();
    ASSERT_EQ(m_entities.m_createdReferences.size(), created + 2);
    const auto numberOf = [this](uint32_t handle) -> int64_t
    { return handle == 0 ? -1 : static_cast<int64_t>(m_devices.m_addresses.at(handle - 1).m_AddressNumber); };
    auto& meter = const_cast<PotentioMeterRecord&>(
        static_cast<const PotentioMeterRecord&>(*m_entities.Object(m_entities.m_createdReferences[created])));
    EXPECT_EQ(300, numberOf(meter.AddressHandle()));
    const auto& selector =
        static_cast<const SelectorSwitchRecord&>(*m_entities.Object(m_entities.m_createdReferences[created + 1]));
    ASSERT_EQ(3, selector.m_Positions.GetSize());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(100 + i, numberOf(selector.m_Positions[i].m_Address)) << i;

    const std::map<int32_t, ScreenCount> ownKey = {{506, COUNT_CPM}, {505, COUNT_CSS}};
    const std::map<int32_t, std::set<uint32_t>> uses = {{506, {300}}, {505, {100, 101, 102}}};
    for (const golden410::PartGolden& golden : design)
    {
        std::unique_ptr<CFileRecord> record(ser330::kLobi330Profile.records.makeRecord(golden.typeCode, 0));
        ASSERT_NE(nullptr, record) << golden.typeCode;
        CCrossRefRegistry registry;
        StoredRecordWalk::Walk(*record, golden.bytes, registry);
        for (const auto& [typeCode, key] : ownKey)
            EXPECT_EQ(typeCode == golden.typeCode ? 1u : 0u, registry.m_ScreenSummary.m_field1[key])
                << golden.typeCode << " key word " << key;
        std::set<uint32_t> listed;
        for (const auto& entry : registry.TagUses())
            if (entry->m_Address.m_DeviceNumber == 1 && !entry->m_Uses.empty())
                listed.insert(entry->m_Address.m_AddressNumber);
        EXPECT_EQ(uses.at(golden.typeCode), listed) << golden.typeCode;
    }
}
// The generated project's operation parts, laid out from the layout tables on the word device, load
// into one object a part (each group one) of its kind, and the loaded screen saves into a file that
// loads back into the same editor records, field by field.
TEST_F(OperationScreens330, TheGeneratedProjectsOperationPartsLoadAndComeBackThroughASave)
{
    const std::vector<golden410::PartGolden> parts = golden330::OperationPartGoldens();
    m_folder.Write("operations.scr", golden410::BaseScreenOfParts("", parts, 3));
    const auto loadedObjects = [this, &parts](const char* file)
    {
        const size_t created = m_entities.m_createdReferences.size();
        auto loaded = std::make_unique<ScreenFileRequest>();
        Prepare(*loaded, 0, file);
        EXPECT_EQ(Load(loaded.get()), 1) << file << LastBox();
        EXPECT_EQ(m_entities.m_createdReferences.size(), created + parts.size()) << file;
        std::vector<const FigureRecord*> objects;
        for (size_t i = created; i < m_entities.m_createdReferences.size(); ++i)
            objects.push_back(m_entities.Object(m_entities.m_createdReferences[i]));
        return std::make_pair(std::move(loaded), objects);
    };
    auto [golden, first] = loadedObjects("operations.scr");
    ASSERT_EQ(first.size(), parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(parts[i].typeCode, first[i]->m_TypeCode) << i;
    ASSERT_FALSE(SavedScreen(*golden, "operations-again.scr").empty()) << LastBox();
    const auto again = loadedObjects("operations-again.scr");
    ASSERT_EQ(again.second.size(), parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(std::vector<std::string>(), EditorRecordFields::Differences(*first[i], *again.second[i]))
            << i << " type " << parts[i].typeCode;
    EXPECT_EQ(m_boxes.Count(), 0u) << LastBox();
}
} // namespace OperationScreens330Test
