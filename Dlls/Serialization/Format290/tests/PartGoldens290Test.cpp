// The parts of the generated 2.90 screens: each golden is a record the 2.90 factory makes, reads whole and
// stores back byte for byte, so that the screens hold only bytes of this format; the parts 2.90 keeps in
// security groups give their groups back, and the operation modes the 2.70 goldens lack and the further
// cases of the kinds (expressions, lamp states, selector kinds) each give the editor what they stand for.
#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "CCrossRefRegistry.h"
#include "FormatProfile.h"
#include "Parts290Goldens.h"
#include "RecordKindHarness.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/InputsAndDisplays/MessagePartSteps.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/LampsAndSwitches/MultiLampEditorFields.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace PartGoldens290Test
{
std::unique_ptr<CFileRecord> Loaded(const golden410::PartGolden& part)
{
    std::unique_ptr<CFileRecord> record(ser290::kMivo290Profile.records.makeRecord(part.typeCode, 0));
    if (record)
        ArchiveImage::Load(part.bytes, [&](CArchive& ar) { record->Serialize(ar); });
    return record;
}

TEST(PartGoldens290, EveryPartIsReadWholeAndStoredBackByteForByte)
{
    RecordKindServices services;
    for (uint8_t messageFontKind : {1, 2})
        for (const golden410::PartGolden& part : golden290::PartGoldens290(messageFontKind))
        {
            const std::unique_ptr<CFileRecord> record = Loaded(part);
            ASSERT_NE(nullptr, record) << part.typeCode;
            EXPECT_EQ(part.bytes, ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); }))
                << part.typeCode;
            EXPECT_EQ(part.bytes.size(), record->GetRecordSize()) << part.typeCode;
        }
}

TEST(PartGoldens290, TheBarGraphCalendarAndLampGiveTheirGroupsToTheEditor)
{
    RecordKindServices services;
    const struct
    {
        int32_t typeCode;
        uint32_t group;
    } kGrouped[] = {{TYPE_BAR_GRAPH, 4}, {TYPE_CALENDAR, 9}, {TYPE_LAMP, 2}};
    for (const auto& grouped : kGrouped)
        for (const golden410::PartGolden& part : golden290::PartGoldens290(2))
            if (part.typeCode == grouped.typeCode)
            {
                const std::unique_ptr<CFileRecord> record = Loaded(part);
                ASSERT_NE(nullptr, record);
                static_cast<CPartFileRecord&>(*record).m_Anchor = {10, 20};
                std::unique_ptr<ScreenObjectRecord> editor(
                    ser290::kMivo290Profile.records.makeEditorRecord(part.typeCode));
                record->ToEditorObject(*editor);
                EXPECT_EQ(grouped.group, static_cast<PartsRecord&>(*editor).m_FirstUserGroup) << part.typeCode;
            }
}
// The editor's mode field of an operation part: the bit or word operation, the screen change kind, the key
// class or the print mode.
int64_t ModeOf(ScreenObjectRecord& editor)
{
    if (auto* key = dynamic_cast<KeyButtonRecord*>(&editor))
        return key->KeyTarget();
    if (auto* print = dynamic_cast<PrintButtonRecord*>(&editor))
        return print->PrintMode();
    if (auto* print = dynamic_cast<PrintCommandRecord*>(&editor))
        return print->PrintMode();
    if (auto* bit = dynamic_cast<BitButtonRecord*>(&editor))
        return bit->OperationCode();
    if (auto* bit = dynamic_cast<BitCommandRecord*>(&editor))
        return bit->OperationCode();
    if (auto* word = dynamic_cast<WordButtonRecord*>(&editor))
        return word->OperationCode();
    if (auto* word = dynamic_cast<WordCommandRecord*>(&editor))
        return word->OperationCode();
    if (auto* change = dynamic_cast<ScreenButtonRecord*>(&editor))
        return change->ScreenOperationKind();
    if (auto* change = dynamic_cast<ScreenCommandRecord*>(&editor))
        return change->ScreenOperationKind();
    return -1;
}

// A key class and print mode no golden holds, so that a load that left the editor's field would show.
void PresetMode(ScreenObjectRecord& editor)
{
    if (auto* key = dynamic_cast<KeyButtonRecord*>(&editor))
        key->KeyTarget() = 5;
    if (auto* print = dynamic_cast<PrintButtonRecord*>(&editor))
        print->PrintMode() = 1;
    if (auto* print = dynamic_cast<PrintCommandRecord*>(&editor))
        print->PrintMode() = 1;
}

TEST(PartGoldens290, EachOperationModeGoldenGivesTheEditorItsMode)
{
    RecordKindServices services;
    // the bit set, set, invert, invert and invert while pressed; the word copy, arithmetic and logical
    // operation; the word command's seven constants, arithmetic operations 6, 8, 9, 10 and 6, logical
    // operations 11 and 13 and the copy of both extra addresses; the screen changes of modes 0, 10, 2, 4, 6,
    // 8, 3, 5, 7 and 9; the key classes 1 (stored 0), 2, 7 and 8; the print button's and command's mode 0
    const int64_t kModes[] = {0,  0,  2, 2, 3,  5, 7, 12, 0, 0, 0, 0, 0, 0, 0, 6, 8, 9, 10, 6,
                              11, 13, 5, 0, 10, 2, 4, 6,  8, 3, 5, 7, 9, 1, 2, 7, 8, 0, 0};
    const std::vector<golden410::PartGolden> parts = golden290::OperationModeGoldens290();
    ASSERT_EQ(parts.size(), std::size(kModes));
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const std::unique_ptr<CFileRecord> record = Loaded(parts[i]);
        ASSERT_NE(nullptr, record) << i;
        EXPECT_EQ(parts[i].bytes, ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); })) << i;
        static_cast<CPartFileRecord&>(*record).m_Anchor = {10, 20};
        std::unique_ptr<ScreenObjectRecord> editor(ser290::kMivo290Profile.records.makeEditorRecord(parts[i].typeCode));
        PresetMode(*editor);
        record->ToEditorObject(*editor);
        EXPECT_EQ(ModeOf(*editor), kModes[i]) << i << " type " << parts[i].typeCode;
    }
}

// The keys the panel gives a fixed meaning give the editor the value they store, as every other key does.
TEST(PartGoldens290, AKeyButtonOfAFixedMeaningKeyGivesTheEditorItsStoredValue)
{
    RecordKindServices services;
    const int32_t kKeys[] = {0xFFB2, 0xFFB3, 0xFFF2, 0xFFF3};
    const std::vector<golden410::PartGolden> parts = golden290::FixedMeaningKeyGoldens290();
    ASSERT_EQ(parts.size(), std::size(kKeys));
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const std::unique_ptr<CFileRecord> record = Loaded(parts[i]);
        ASSERT_NE(nullptr, record) << i;
        static_cast<CPartFileRecord&>(*record).m_Anchor = {10, 20};
        KeyButtonRecord editor;
        editor.KeyArgument() = 9;
        record->ToEditorObject(editor);
        EXPECT_EQ(editor.KeyCode(), kKeys[i]) << i;
        EXPECT_EQ(editor.KeyArgument(), 5) << "key " << kKeys[i];
    }
}

// What a further case stands for, as the editor record it loads into holds it: a numeric part's
// expressions (the display's, which the editor keeps second, then the input's) and data type, the multi
// lamp's states,
// the selector switch's kind and notches, the message switch's mode, the lamp's address mode and label
// kind, the alarm list's entries, the bar graph's bars, the meter's zones, the pie chart's style and
// sectors, the trend chart's source mode and pens, the picture display's pictures, a button's pictures.
// A switch of its own texts: the texts, "|" between them, and the two alignment codes.
std::string OwnTextsOf(MessageSwitchRecord& messages)
{
    if (MessagePartSteps::UseMessageNumber(messages) != 0)
        return std::string();
    std::string texts = " texts ";
    for (INT_PTR i = 0; i < messages.m_Entries.GetSize(); ++i)
        texts += (i > 0 ? "|" : "") + std::string(static_cast<LPCSTR>(messages.m_Entries[i].EntryText()));
    return texts + " align " + std::to_string(MessagePartSteps::HorizontalAlign(messages)) + " " +
           std::to_string(NumericEditorFields::VerticalAlign(messages));
}

std::string CaseOf(ScreenObjectRecord& editor)
{
    const auto expression = [&editor](int number)
    {
        PartsRecord& part = static_cast<PartsRecord&>(editor);
        return NumericEditorFields::UseExpression(part, number) == 1
                   ? std::string(static_cast<LPCSTR>(NumericEditorFields::ExpressionText(part, number)))
                   : std::string("none");
    };
    const auto dataType = [&editor] {
        return " type " +
               std::to_string(NumericEditorFields::DataType(static_cast<DataPartsRecord&>(editor)));
    };
    if (dynamic_cast<NumDisplayRecord*>(&editor) != nullptr)
        return "display " + expression(2) + dataType();
    if (dynamic_cast<NumInputRecord*>(&editor) != nullptr)
        return "input " + expression(2) + " " + expression(1) + dataType();
    if (auto* lamp = dynamic_cast<MultiLampRecord*>(&editor))
        return "states " + std::to_string(lamp->StateCount()) + " " +
               std::to_string(lamp->m_StateTexts.GetSize());
    if (auto* selector = dynamic_cast<SelectorSwitchRecord*>(&editor))
        return "kind " + std::to_string(selector->m_PositionMode) + " notches " +
               std::to_string(selector->m_Positions.GetSize());
    if (auto* messages = dynamic_cast<MessageSwitchRecord*>(&editor))
        return "switch mode " + std::to_string(messages->SwitchKind()) + OwnTextsOf(*messages);
    if (auto* lamp = dynamic_cast<LampRecord*>(&editor))
        return "lamp mode " + std::to_string(lamp->LampKind()) + " label kind " +
               std::to_string(lamp->MessageTextFlag());
    if (auto* alarms = dynamic_cast<AlarmListDisplayRecord*>(&editor))
        return "alarms " + std::to_string(alarms->m_FlagTables.GetSize());
    if (auto* graph = dynamic_cast<BarGraphRecord*>(&editor))
        return "bars " + std::to_string(graph->m_Bars.GetSize());
    if (auto* meter = dynamic_cast<MeterRecord*>(&editor))
        return "zones " + std::to_string(meter->BandCount());
    if (auto* trend = dynamic_cast<TrendChartRecord*>(&editor))
        return "trend mode " + std::to_string(trend->DataSource()) + " pens " +
               std::to_string(trend->m_Pens.GetSize());
    if (auto* pie = dynamic_cast<PieChartRecord*>(&editor))
        return "pie style " + std::to_string(pie->PieKind()) + " sectors " +
               std::to_string(pie->m_Sectors.GetSize());
    if (auto* display = dynamic_cast<PictureDisplayRecord*>(&editor))
        return "pictures " + std::to_string(display->m_PictureNumbers.GetSize());
    // the two numbers in record order (the picture manager gives file number n as picture n - 100)
    if (auto* button = dynamic_cast<ButtonPartsRecord*>(&editor))
        return std::string(button->DesignKind() == 1 ? "button of pictures " : "button of designs ") +
               std::to_string(static_cast<int32_t>(button->SecondDesignNumber())) + " " +
               std::to_string(static_cast<int32_t>(button->FirstDesignNumber()));
    return "?";
}

TEST(PartGoldens290, EachFurtherCaseIsStoredBackAndGivesTheEditorItsCase)
{
    RecordKindServices services;
    const char* const kCases[] = {"input none none type 0",
                                  "input none none type 1",
                                  "input none none type 2",
                                  "input none none type 3",
                                  "input none none type 4",
                                  "input none none type 5",
                                  "input none none type 6",
                                  "input @*[D100] none type 1",
                                  "display none type 0",
                                  "display none type 1",
                                  "display none type 2",
                                  "display none type 3",
                                  "display none type 4",
                                  "display none type 5",
                                  "display none type 6",
                                  "states 16 16",
                                  "kind 0 notches 2",
                                  "kind 2 notches 2",
                                  "kind 3 notches 3",
                                  "kind 4 notches 3",
                                  "kind 5 notches 3",
                                  "kind 6 notches 3",
                                  "lamp mode 0 label kind 0",
                                  "lamp mode 2 label kind 1",
                                  "switch mode 1",
                                  "alarms 64",
                                  "bars 10",
                                  "zones 5",
                                  "pie style 0 sectors 2",
                                  "pie style 1 sectors 2",
                                  "pie style 2 sectors 10",
                                  "trend mode 0 pens 3",
                                  "trend mode 2 pens 1",
                                  "trend mode 1 pens 20",
                                  "pictures 2",
                                  "button of pictures -98 -92",
                                  "button of pictures -98 -92",
                                  "button of pictures -98 -92",
                                  "button of pictures -98 -92",
                                  "button of pictures -98 -92",
                                  "button of pictures -98 -92",
                                  "lamp mode 2 label kind 0",
                                  "states 2 2",
                                  // the stand-in script manager takes every text: the stored one stays
                                  "display @+@*[D1] type 4",
                                  "display @/@+[D5] type 4",
                                  "input @*[D100] @@+[D2] type 1",
                                  "switch mode 0 texts Run|Stop\r\nnow align 7 8"};
    const std::vector<golden410::PartGolden> parts = golden290::CaseGoldens290(2);
    ASSERT_EQ(parts.size(), std::size(kCases));
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const std::unique_ptr<CFileRecord> record = Loaded(parts[i]);
        ASSERT_NE(nullptr, record) << i;
        EXPECT_EQ(parts[i].bytes, ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); })) << i;
        EXPECT_EQ(parts[i].bytes.size(), record->GetRecordSize()) << i;
        static_cast<CPartFileRecord&>(*record).m_Anchor = {10, 20};
        std::unique_ptr<ScreenObjectRecord> editor(
            ser290::kMivo290Profile.records.makeEditorRecord(parts[i].typeCode));
        record->ToEditorObject(*editor);
        EXPECT_EQ(CaseOf(*editor), kCases[i]) << i;
    }
}

// The pictures a picture part gives the editor: the display's list, the multi lamp's state pictures, a
// button's or lamp's two pictures, each after "pictures" when the part shows pictures at all.
std::string PicturesOf(ScreenObjectRecord& editor)
{
    std::string pictures;
    const auto add = [&pictures](int64_t picture) { pictures += " " + std::to_string(picture); };
    if (auto* display = dynamic_cast<PictureDisplayRecord*>(&editor))
        for (int i = 0; i < display->m_PictureNumbers.GetSize(); ++i)
            add(static_cast<int32_t>(display->m_PictureNumbers[i]));
    else if (auto* lamp = dynamic_cast<MultiLampRecord*>(&editor))
        for (int i = 0; i < lamp->m_StateTexts.GetSize(); ++i)
            add(static_cast<int32_t>(MultiLampEditorFields::StateDesign(lamp->m_StateTexts[i])));
    else
    {
        // the two numbers in record order, the style block's or frame's first number first
        auto& part = static_cast<PartsRecord&>(editor);
        if (part.DesignKind() != 1)
            return "designs";
        add(static_cast<int32_t>(part.SecondDesignNumber()));
        add(static_cast<int32_t>(part.FirstDesignNumber()));
    }
    return "pictures" + pictures;
}

// What a part's cross references list for the pictures given: each one's number and its uses' part
// names, and how many pictures the registry lists in all. (Which picture a part names first only orders
// the registry's entries, which the picture list keeps in the library's order.)
std::string PictureUsesOf(const CCrossRefRegistry& registry, const std::vector<int16_t>& pictures)
{
    std::string uses;
    for (int16_t picture : pictures)
    {
        uses += std::to_string(picture) + ":";
        int index = 0;
        if (registry.FindPictureEntry(picture, index))
            for (const auto& use : registry.PictureUses()[static_cast<size_t>(index)]->m_Uses)
                uses += " " + std::string(static_cast<LPCSTR>(use->m_Text));
        uses += ";";
    }
    return uses + " of " + std::to_string(registry.PictureUses().size());
}

// A part's bytes without the numbers a screen's numbering pass gives it: the 16-bit number of its head
// and of its kind section's head, each at their third byte.
std::string WithoutNumbers(std::string bytes, const golden410::PartGolden& part)
{
    for (size_t at : {size_t{2}, part.indexed[0].second + size_t{2}})
        bytes.replace(at, 2, 2, '\0');
    return bytes;
}

// Each part in its picture form is stored back byte for byte; the editor gets its pictures as the picture
// manager answers for their stored numbers (the services' picture manager gives file number n as picture
// n - 100), and its cross references list each picture under the comment the generated project's picture
// list expects (a key button none). The bit button of the style flag besides the picture kind lists its
// pictures too. Saved from the editor record, each stores its pictures' numbers again.
TEST(PartGoldens290, EachPicturePartGivesTheEditorItsPicturesAndListsThemUnderItsComment)
{
    RecordKindServices services;
    const std::vector<golden290::PicturePart290> parts = golden290::PictureParts290();
    ASSERT_EQ(parts.size(), 9u);
    for (const golden290::PicturePart290& shown : parts)
    {
        const golden410::PartGolden& part = shown.part;
        const std::unique_ptr<CFileRecord> record = Loaded(part);
        ASSERT_NE(nullptr, record) << part.typeCode;
        EXPECT_EQ(part.bytes, ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); })) << part.typeCode;
        EXPECT_EQ(part.bytes.size(), record->GetRecordSize()) << part.typeCode;

        static_cast<CPartFileRecord&>(*record).m_Anchor = {10, 20};
        std::unique_ptr<ScreenObjectRecord> editor(ser290::kMivo290Profile.records.makeEditorRecord(part.typeCode));
        record->ToEditorObject(*editor);
        std::string expected = "pictures", listed;
        for (int16_t picture : shown.pictures)
        {
            expected += " " + std::to_string(picture - 100);
            listed += std::to_string(picture) + ":" + (shown.listed ? " " + shown.comment : std::string()) + ";";
        }
        listed += " of " + std::to_string(shown.listed ? shown.pictures.size() : 0);
        EXPECT_EQ(PicturesOf(*editor), expected) << part.typeCode;

        CCrossRefRegistry registry;
        registry.SetPosition(1, 1);
        record->AddCrossReferences(0, registry);
        EXPECT_EQ(PictureUsesOf(registry, shown.pictures), listed) << part.typeCode;

        // saved from the editor record, the part stores its bytes again, the pictures' file numbers
        // through the picture manager, but for the numbers a screen's numbering pass gives
        std::unique_ptr<CFileRecord> saved(ser290::kMivo290Profile.records.makeRecord(part.typeCode, 0));
        saved->FromEditorObject(*editor);
        const std::string again = ArchiveImage::Store([&](CArchive& ar) { saved->Serialize(ar); });
        EXPECT_EQ(WithoutNumbers(again, part), WithoutNumbers(part.bytes, part)) << part.typeCode;
    }
}

// A word command's data format, its constant (or its operand address), the hexadecimal flag and, of a
// constant written, how many values; of a copy, which of its two extra addresses are in use.
std::string WordOperandOf(WordCommandRecord& word)
{
    std::ostringstream text;
    text << std::setprecision(10) << "format " << word.DataType() << " ";
    if (word.OperandIsAddress() == 1)
        text << "address";
    else
        text << word.FirstValue();
    text << " hex " << word.HexadecimalFlag();
    if (word.OperationCode() == 0)
        text << " values " << word.ItemCount();
    if (word.OperationCode() == 5)
        text << " extra " << word.FirstExtraFlag() << " " << word.SecondExtraFlag();
    return text.str();
}

// Every data format reads back from its stored code, and each constant in its format: a float as its
// single-precision bits, an unsigned 32-bit number as unsigned, the others signed.
TEST(PartGoldens290, EachWordCommandModeGivesTheEditorItsFormatAndOperand)
{
    RecordKindServices services;
    const char* const kOperands[] = {"format 1 -5 hex 0 values 1",
                                     "format 2 70000 hex 0 values 1",
                                     "format 3 -70000 hex 0 values 4",
                                     "format 4 1234 hex 0 values 1",
                                     "format 5 99999999 hex 0 values 1",
                                     "format 6 1.5 hex 0 values 1",
                                     "format 0 43981 hex 1 values 1",
                                     "format 1 -5 hex 0",
                                     "format 3 3 hex 0",
                                     "format 4 10 hex 0",
                                     "format 6 2 hex 0",
                                     "format 0 address hex 0",
                                     "format 0 255 hex 1",
                                     "format 2 252645135 hex 1",
                                     "format 0 address hex 0 extra 1 1"};
    std::vector<golden410::PartGolden> words;
    for (const golden410::PartGolden& part : golden290::OperationModeGoldens290())
        if (part.typeCode == TYPE_WORD_COMMAND)
            words.push_back(part);
    ASSERT_EQ(words.size(), std::size(kOperands));
    for (size_t i = 0; i < words.size(); ++i)
    {
        const std::unique_ptr<CFileRecord> record = Loaded(words[i]);
        ASSERT_NE(nullptr, record) << i;
        static_cast<CPartFileRecord&>(*record).m_Anchor = {10, 20};
        WordCommandRecord editor;
        record->ToEditorObject(editor);
        EXPECT_EQ(WordOperandOf(editor), kOperands[i]) << i;
    }
}

// The calendar's display block follows the 24-byte head, its 10-byte kind head, the texts "\0Cal\0\0" and
// the empty comment; its plate colour is the block's byte 9.
constexpr size_t kCalendarPlate = 24 + 10 + 6 + 4 + 9;

// The generated calendar read into a new editor record (plate white, as the screen-object library makes
// it) and stored again from that record.
std::string CalendarStoredAgain(const std::string& bytes)
{
    const std::unique_ptr<CFileRecord> record = Loaded({TYPE_CALENDAR, bytes, {}, {}, {}});
    static_cast<CPartFileRecord&>(*record).m_Anchor = {10, 20};
    CalendarRecord editor;
    NumericEditorFields::PlateColour(editor) = 0xFFFFFF;
    record->ToEditorObject(editor);
    std::unique_ptr<CFileRecord> again(ser290::kMivo290Profile.records.makeRecord(TYPE_CALENDAR, 0));
    again->FromEditorObject(editor);
    return ArchiveImage::Store([&](CArchive& ar) { again->Serialize(ar); });
}

// The generated screens' golden of the kind.
std::string GoldenOf(int32_t typeCode)
{
    for (const golden410::PartGolden& part : golden290::PartGoldens290(2))
        if (part.typeCode == typeCode)
            return part.bytes;
    return std::string();
}

// A stored plate colour is the calendar's own: a load that left the new record's white in the editor
// would have the next save store white in its place; "no colour" (248) leaves the editor's.
TEST(PartGoldens290, ACalendarKeepsItsPlateColourThroughALoadAndASave)
{
    RecordKindServices services;
    const std::string golden = GoldenOf(TYPE_CALENDAR);
    ASSERT_EQ(3, golden.at(kCalendarPlate)) << "the golden's plate colour";
    std::string noPlate = golden;
    noPlate[kCalendarPlate] = static_cast<char>(248);
    const struct
    {
        const std::string* stored;
        uint8_t plate;
    } kCases[] = {{&golden, 3}, {&noPlate, 255}};
    for (const auto& c : kCases)
    {
        const std::string again = CalendarStoredAgain(*c.stored);
        ASSERT_GT(again.size(), kCalendarPlate);
        EXPECT_EQ(c.plate, static_cast<uint8_t>(again[kCalendarPlate])) << int{c.plate};
    }
}

// The alarm log's list block starts after the 24-byte head, the 8-byte kind head with "Log" and "Shift" and
// the 16-byte offset block; its first word is the design number.
constexpr size_t kAlarmLogDesign = 24 + 20 + 16 + 4;

// A load gives the design number to both of the editor's design numbers; a 2.90 save takes it from the
// first.
TEST(PartGoldens290, AnAlarmLogsListBlockKeepsItsDesignNumber)
{
    RecordKindServices services;
    const std::string golden = GoldenOf(TYPE_ALARM_LOG);
    ASSERT_EQ(3, golden.at(kAlarmLogDesign)) << "the golden's design number";
    const std::unique_ptr<CFileRecord> record = Loaded({TYPE_ALARM_LOG, golden, {}, {}, {}});
    AlarmLogRecord editor;
    record->ToEditorObject(editor);
    EXPECT_EQ(editor.FirstDesignNumber(), 3u);
    EXPECT_EQ(editor.SecondDesignNumber(), 3u);

    editor.FirstDesignNumber() = 30;
    editor.SecondDesignNumber() = 31;
    std::unique_ptr<CFileRecord> again(ser290::kMivo290Profile.records.makeRecord(TYPE_ALARM_LOG, 0));
    again->FromEditorObject(editor);
    const std::string stored = ArchiveImage::Store([&](CArchive& ar) { again->Serialize(ar); });
    ASSERT_GT(stored.size(), kAlarmLogDesign + 1);
    EXPECT_EQ(30, stored[kAlarmLogDesign]);
    EXPECT_EQ(0, stored[kAlarmLogDesign + 1]);
}
} // namespace PartGoldens290Test
