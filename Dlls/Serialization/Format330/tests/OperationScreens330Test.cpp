// Screens of the format-3.30 operation parts through requests 1025 and 1026 of the installed 3.30
// library: the document numbers every part before it fills any, so the key button and the bit command
// take the shared type-51 numbers first and the bit and word buttons theirs as they are filled; the
// comments travel in the kind sections, and the loaded screen saves again byte for byte.
#include "Screens330Fixture.h"

#include <memory>
#include <string>

#include "ExpectedBytes.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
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
} // namespace OperationScreens330Test
