// The format-3.30 multi button ('n' 110) and multi-function command ('o' 111) through requests 1025 and
// 1026 of the installed "Lobi\LobiSerialization_330.dll": the group head with the group's name, then
// each member as the complete 3.30 record of its kind (a multi button's first one the button of its
// kind, a key operation in a later place the key command), read back into the same operations and
// saved again byte for byte. A member of a kind the group does not take and a count past the records
// that stand after the group refuse the load whole.
#include "Screens330Fixture.h"

#include <memory>
#include <string>
#include <vector>

#include "Contracts/Serializer/SerializerTexts.h"
#include "DesignDoubles.h"
#include "ExpectedBytes.h"
#include "OperationRows330.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Screens410Goldens.h"

namespace Composites330Test
{
constexpr int kPartLayer = 1;
constexpr int32_t kMultiButton = 535, kMultiFunction = 536;

SubOperationList& Operations(PartsRecord& group)
{
    return group.m_TypeCode == kMultiButton ? static_cast<MultiButtonRecord&>(group).m_SubOperations
                                            : static_cast<MultiFunctionCommandRecord&>(group).m_SubOperations;
}

class Composites330 : public Screens330
{
protected:
    Composites330()
    {
        // the design library's design 77 for the first members' look; the screen's pictures as before
        m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        m_bit = m_devices.Add(1, 0, 100, 3, "D100.3");
        m_word = m_devices.Add(1, 0, 300, 255, "D300");
    }

    // An operation of the kind, named "op" with the comment "note", turning on the value it holds.
    PartsRecord* Operation(int32_t typeCode)
    {
        PartsRecord* entry = nullptr;
        switch (typeCode)
        {
        case TYPE_BIT_COMMAND:
        {
            auto* bit = new BitCommandRecord;
            bit->OperationAddress() = m_bit;
            bit->OperationCode() = 4;
            entry = bit;
            break;
        }
        case TYPE_WORD_COMMAND:
        {
            auto* word = new WordCommandRecord;
            word->DestinationAddress() = m_word;
            word->ItemCount() = 1;
            word->SetFirstValue(5);
            entry = word;
            break;
        }
        case TYPE_SCREEN_COMMAND:
        {
            auto* screen = new ScreenCommandRecord;
            screen->ScreenOperationKind() = 1;
            screen->TargetScreen() = 12;
            entry = screen;
            break;
        }
        case TYPE_KEY_BUTTON:
        {
            auto* key = new KeyButtonRecord;
            key->KeyCode() = 13;
            key->KeyArgument() = 1;
            key->KeyTarget() = 6;
            entry = key;
            break;
        }
        case TYPE_PRINT_COMMAND:
        {
            auto* print = new PrintCommandRecord;
            print->PrintMode() = 2;
            print->FirstPrintOption() = 1;
            entry = print;
            break;
        }
        default:
            entry = new ScriptCommandRecord;
            entry->m_ScriptNumber = 8;
        }
        entry->m_TypeCode = typeCode;
        entry->NameText() = "op";
        entry->m_Comment = "note";
        return entry;
    }

    // A group "Go" of the operations in order, at (10, 20).
    uint32_t AddGroup(int32_t typeCode, const std::vector<int32_t>& operations)
    {
        std::unique_ptr<PartsRecord> group(typeCode == kMultiButton ? static_cast<PartsRecord*>(new MultiButtonRecord)
                                                                    : new MultiFunctionCommandRecord);
        group->m_TypeCode = typeCode;
        group->NameText() = "Go";
        group->m_StartPoint = CPoint(10, 20);
        group->m_EndPoint = CPoint(109, 59);
        for (int32_t operation : operations)
            Operations(*group).Add(Operation(operation));
        return m_entities.AddRecord(std::move(group));
    }

    PartsRecord& Loaded(size_t index)
    {
        return const_cast<PartsRecord&>(
            static_cast<const PartsRecord&>(*m_entities.Object(m_entities.m_createdReferences[index])));
    }

    // The value each kind's operation turns on, as Operation gives it.
    static int64_t ValueOf(PartsRecord& entry)
    {
        switch (entry.TypeCode())
        {
        case TYPE_BIT_COMMAND:
            return static_cast<BitCommandRecord&>(entry).OperationCode();
        case TYPE_WORD_COMMAND:
            return static_cast<int64_t>(static_cast<WordCommandRecord&>(entry).FirstValue());
        case TYPE_SCREEN_COMMAND:
            return static_cast<ScreenCommandRecord&>(entry).TargetScreen();
        case TYPE_KEY_BUTTON:
            return static_cast<KeyButtonRecord&>(entry).KeyCode();
        case TYPE_PRINT_COMMAND:
            return static_cast<PrintCommandRecord&>(entry).PrintMode() * 10 +
                   static_cast<PrintCommandRecord&>(entry).FirstPrintOption();
        case TYPE_SCRIPT_COMMAND:
            return entry.m_ScriptNumber;
        default:
            return -1;
        }
    }

    DesignDoubles m_designs{m_services.m_process};
    uint32_t m_bit = 0;
    uint32_t m_word = 0;
};

// The goldens of both groups, laid out from the layout tables, load into a multi button of a bit
// operation and a key operation, a multi-function command of a word operation and a key operation and a
// multi button of two script operations, and save back as the same bytes.
TEST_F(Composites330, TheGoldenGroupsLoadIntoTheirOperationsAndSaveBackByteForByte)
{
    const std::string golden = golden410::BaseScreenOfParts("", OperationRows330::CompositeGoldens(), 3);
    m_folder.Write("golden.scr", golden);
    const size_t first = m_entities.m_createdReferences.size();
    ScreenFileRequest loaded;
    Prepare(loaded, 0, "golden.scr");
    ASSERT_EQ(Load(&loaded), 1) << LastBox();
    ASSERT_EQ(m_entities.m_createdReferences.size(), first + 3);

    PartsRecord& button = Loaded(first);
    EXPECT_EQ(kMultiButton, button.m_TypeCode);
    EXPECT_EQ(CString("Go"), button.NameText());
    EXPECT_EQ(CString("Pump station"), button.m_Comment) << "the first member's comment is the group's";
    ASSERT_EQ(2, Operations(button).GetSize());
    auto& bit = static_cast<BitCommandRecord&>(*Operations(button).GetAt(0));
    EXPECT_EQ(TYPE_BIT_COMMAND, bit.TypeCode()) << "the bit button comes back as the bit operation";
    EXPECT_EQ(CString("Pump"), bit.NameText()) << "the first member holds its operation's own name";
    EXPECT_EQ(1, bit.OperationCode());
    EXPECT_EQ(CPoint(109, 59), button.m_EndPoint) << "the group takes the bit button's look and place";
    auto& key = static_cast<KeyButtonRecord&>(*Operations(button).GetAt(1));
    EXPECT_EQ(TYPE_KEY_BUTTON, key.TypeCode()) << "the key command comes back as the key operation";
    EXPECT_EQ(6, key.KeyCode());
    EXPECT_EQ(CString("Escape key"), key.m_Comment);

    PartsRecord& command = Loaded(first + 1);
    EXPECT_EQ(kMultiFunction, command.m_TypeCode);
    EXPECT_EQ(CString("Go"), command.NameText());
    ASSERT_EQ(2, Operations(command).GetSize());
    auto& word = static_cast<WordCommandRecord&>(*Operations(command).GetAt(0));
    EXPECT_EQ(TYPE_WORD_COMMAND, word.TypeCode());
    EXPECT_EQ(7, word.OperationCode());
    EXPECT_EQ(TYPE_KEY_BUTTON, Operations(command).GetAt(1)->TypeCode());
    EXPECT_EQ(CPoint(command.m_StartPoint.x + 20, command.m_StartPoint.y + 20), command.m_EndPoint)
        << "a command group is 21 by 21 dots";

    PartsRecord& scripts = Loaded(first + 2);
    EXPECT_EQ(kMultiButton, scripts.m_TypeCode);
    EXPECT_EQ(CString("Run"), scripts.NameText());
    EXPECT_EQ(CString("Night run"), scripts.m_Comment) << "the first member's comment is the group's";
    ASSERT_EQ(2, Operations(scripts).GetSize());
    PartsRecord& batch = *Operations(scripts).GetAt(0);
    EXPECT_EQ(TYPE_SCRIPT_COMMAND, batch.TypeCode()) << "the script button comes back as the script operation";
    EXPECT_EQ(CString("Batch"), batch.NameText());
    EXPECT_EQ(12, batch.m_ScriptNumber);
    EXPECT_EQ(CPoint(scripts.m_StartPoint.x + 99, scripts.m_StartPoint.y + 39), scripts.m_EndPoint)
        << "the group takes the script button's look and place";
    EXPECT_EQ(3, scripts.m_OperationKind) << "the group's button mode is its script button's";
    PartsRecord& later = *Operations(scripts).GetAt(1);
    EXPECT_EQ(TYPE_SCRIPT_COMMAND, later.TypeCode());
    EXPECT_EQ(-2, later.m_ScriptNumber);
    EXPECT_EQ(CString("Start batch"), later.m_Comment);

    // the used addresses, which the golden does not list, are listed again by the save
    const std::string again = SavedScreen(loaded, "again.scr");
    const size_t tags = golden.size() - 4;
    ASSERT_GE(again.size(), tags);
    EXPECT_EQ(again.substr(0, tags), golden.substr(0, tags));
    EXPECT_EQ(m_boxes.Count(), 0u) << LastBox();
}

// Every operation kind of this format first in turn, the others after it, in both groups on a base and
// a library screen: the multi button's head holds the count and the group's name, each operation
// comes back of its kind with its value, and the loaded screen saves again byte for byte. A multi button
// whose first button is of any kind (the go-to-screen button among them) stays a part of its own screen
// and takes the button's place. One operation and an empty group come back too, an empty group at its
// place.
TEST_F(Composites330, GroupsOfEveryOperationKindEachKindFirstComeBackByteForByte)
{
    const std::vector<int32_t> every = {TYPE_BIT_COMMAND,   TYPE_WORD_COMMAND,  TYPE_SCREEN_COMMAND,
                                        TYPE_KEY_BUTTON,    TYPE_PRINT_COMMAND, TYPE_SCRIPT_COMMAND};
    std::vector<std::vector<int32_t>> cases = {{TYPE_KEY_BUTTON}, {}};
    for (int32_t first : every)
    {
        std::vector<int32_t> operations = {first};
        for (int32_t later : every)
            if (later != first)
                operations.push_back(later);
        cases.push_back(operations);
    }
    for (int32_t screenKind : {0, 2})
        for (int32_t typeCode : {kMultiButton, kMultiFunction})
            for (const std::vector<int32_t>& operations : cases)
            {
                const std::string label = std::to_string(typeCode) + " on screen kind " + std::to_string(screenKind) +
                                          " of " + std::to_string(operations.size()) + " first " +
                                          (operations.empty() ? "none" : std::to_string(operations[0]));
                ScreenFileRequest request;
                Prepare(request, screenKind, "unused");
                Add(request, AddGroup(typeCode, operations), kPartLayer);
                const std::string saved = SavedScreen(request, "groups.scr");
                ASSERT_FALSE(saved.empty()) << label << LastBox();
                // A group of no operation stores a member of its default operation all the same,
                // which carries its place, and loads back with that operation.
                const bool standIn = operations.empty();
                const std::vector<int32_t> stored = standIn ? std::vector<int32_t>{TYPE_BIT_COMMAND} : operations;
                const auto count = static_cast<int16_t>(stored.size());
                const std::string head =
                    typeCode == kMultiButton
                        ? ExpectedBytes().U8(12).U8(110).I16(count).I16(0).I16(0).PaddedText("Go").Bytes()
                        : ExpectedBytes().U8(16).U8(111).I16(count).I16(0).I16(0).PaddedText("Go").Bytes();
                EXPECT_NE(saved.find(head), std::string::npos) << label;

                const size_t created = m_entities.m_createdReferences.size();
                ScreenFileRequest loaded;
                Prepare(loaded, screenKind, "groups.scr");
                ASSERT_EQ(Load(&loaded), 1) << label << LastBox();
                ASSERT_EQ(m_entities.m_createdReferences.size(), created + 1) << label;
                PartsRecord& group = Loaded(created);
                EXPECT_EQ(typeCode, group.m_TypeCode) << label;
                EXPECT_EQ(CString("Go"), group.NameText()) << label;
                EXPECT_EQ(loaded.OwnerScreenKey(), group.m_OwnerKey) << label;
                if (typeCode == kMultiButton)
                {
                    EXPECT_EQ(CPoint(10, 20), group.m_StartPoint) << label;
                    EXPECT_EQ(CPoint(109, 59), group.m_EndPoint) << label;
                }
                else
                {
                    EXPECT_EQ(CPoint(10, 20), group.m_StartPoint) << label;
                }
                ASSERT_EQ(static_cast<int>(stored.size()), Operations(group).GetSize()) << label;
                for (size_t i = 0; i < stored.size(); ++i)
                {
                    PartsRecord& back = *Operations(group).GetAt(static_cast<int>(i));
                    EXPECT_EQ(stored[i], back.TypeCode()) << label << " operation " << i;
                    if (standIn)
                        continue;
                    EXPECT_EQ(CString("op"), back.NameText()) << label << " operation " << i;
                    std::unique_ptr<PartsRecord> given(Operation(operations[i]));
                    EXPECT_EQ(ValueOf(*given), ValueOf(back)) << label << " operation " << i;
                }
                EXPECT_EQ(SavedScreen(loaded, "groups-again.scr"), saved) << label;
            }
    EXPECT_EQ(m_boxes.Count(), 0u) << LastBox();
}

// Script operations in both groups, each stored with its kind section (stored kind 54, the operation's
// name and a comment) and its script number: the first, numbered 1 by the group, is a multi button's
// script button or a multi-function command's script command and carries the group's (empty) comment;
// the later one is the script command with the operation's own comment. Numbers, names and the later
// comment come back.
TEST_F(Composites330, ScriptOperationsAreStoredAsTheScriptButtonAndTheScriptCommand)
{
    const auto scriptSection = [](const std::string& comment, uint16_t number)
    {
        // a padded text takes its length rounded down to four and four bytes more
        const size_t padded = 4 + (comment.size() - comment.size() % 4 + 4);
        return ExpectedBytes()
            .U8(static_cast<uint8_t>(8 + padded))
            .U8(54)
            .U16(number)
            .U32(0)
            .PaddedText("op")
            .PaddedText(comment)
            .I16(8)
            .U16(0)
            .Bytes();
    };
    for (int32_t typeCode : {kMultiButton, kMultiFunction})
    {
        ScreenFileRequest request;
        Prepare(request, 0, "unused");
        Add(request, AddGroup(typeCode, {TYPE_SCRIPT_COMMAND, TYPE_SCRIPT_COMMAND}), kPartLayer);
        const std::string saved = SavedScreen(request, "script.scr");
        ASSERT_FALSE(saved.empty()) << typeCode << LastBox();
        const std::string first = scriptSection("", 1);
        const std::string later = scriptSection("note", 0);
        const size_t at = saved.find(first);
        ASSERT_NE(at, std::string::npos) << typeCode;
        EXPECT_NE(saved.find(later, at + first.size()), std::string::npos) << typeCode;

        const size_t created = m_entities.m_createdReferences.size();
        ScreenFileRequest loaded;
        Prepare(loaded, 0, "script.scr");
        ASSERT_EQ(Load(&loaded), 1) << typeCode << LastBox();
        ASSERT_EQ(m_entities.m_createdReferences.size(), created + 1) << typeCode;
        PartsRecord& group = Loaded(created);
        ASSERT_EQ(2, Operations(group).GetSize()) << typeCode;
        for (int i = 0; i < 2; ++i)
        {
            PartsRecord& back = *Operations(group).GetAt(i);
            EXPECT_EQ(TYPE_SCRIPT_COMMAND, back.TypeCode()) << typeCode << " operation " << i;
            EXPECT_EQ(8, back.m_ScriptNumber) << typeCode << " operation " << i;
            EXPECT_EQ(CString("op"), back.NameText()) << typeCode << " operation " << i;
        }
        EXPECT_EQ(CString("note"), Operations(group).GetAt(1)->m_Comment) << typeCode;
    }
    EXPECT_EQ(m_boxes.Count(), 0u) << LastBox();
}

// A multi-function command whose member is a button (a kind it does not take), or whose count names
// more records than stand after it, is not read: the load answers 0, makes no object and leaves the
// file.
TEST_F(Composites330, AMemberOfAKindTheGroupDoesNotTakeOrACountPastTheRecordsRefusesTheLoad)
{
    std::vector<golden410::PartGolden> goldens = OperationRows330::CompositeGoldens();
    const golden410::PartGolden& multiButton = goldens[0];
    golden410::PartGolden& multiFunction = goldens[1];
    // the multi button's bit button in place of the command group's word command
    golden410::PartGolden withButton = multiFunction;
    const uint32_t head = multiFunction.indexed[0].first;
    const uint32_t wordSize = multiFunction.indexed[1].first - head;
    const uint32_t bitAt = multiButton.indexed[0].first, bitSize = multiButton.indexed[1].first - bitAt;
    withButton.bytes = multiFunction.bytes.substr(0, head) + multiButton.bytes.substr(bitAt, bitSize) +
                       multiFunction.bytes.substr(head + wordSize);
    withButton.indexed = {{head, head + multiButton.indexed[0].second - bitAt},
                          {head + bitSize, head + bitSize + (multiFunction.indexed[1].second - head - wordSize)}};
    // a count of three over its two members, the last part of the screen
    golden410::PartGolden pastTheRecords = multiFunction;
    pastTheRecords.bytes[2] = 3;

    for (const golden410::PartGolden& group : {withButton, pastTheRecords})
    {
        const std::string bytes = golden410::BaseScreenOfParts("", {group}, 3);
        m_folder.Write("refused.scr", bytes);
        ScreenFileRequest loaded;
        Prepare(loaded, 0, "refused.scr");
        const size_t created = m_entities.m_createdReferences.size();
        EXPECT_EQ(Load(&loaded), 0);
        EXPECT_EQ(m_entities.m_createdReferences.size(), created);
        EXPECT_EQ(loaded.m_Objects.GetSectionSize(kPartLayer), 0);
        EXPECT_EQ(TempFolder::Read(m_folder.File("refused.scr")), bytes);
    }
}
} // namespace Composites330Test
