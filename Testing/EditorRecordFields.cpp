/*
 * Takes two records, looks up their exact dynamic type in a fixed list of kinds and collects a
 * text for the differences it finds. Differences tries the kinds in turn; for the matching one
 * CompareIfKind compares the shared texts, then the members its OwnMembers overload names, then
 * the remaining bytes. A Found travels through these calls and carries both the results and a mask
 * of bytes already handled by contents, so the members must be visited before the plain bytes.
 * Groups of actions go back into Differences once per action, each with its own Found.
 */
#include "EditorRecordFields.h"

#include <cstring>
#include <type_traits>
#include <typeinfo>

#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace EditorRecordFields
{
namespace
{
// The differences found, and the bytes of the first record that hold members compared by their
// contents (texts, lists): their pointers are no field and are left out of the plain comparison.
struct Found
{
    std::vector<std::string> differences;
    // Start of the first record, from which member offsets are measured. While it is null,
    // ComparedByContents marks nothing.
    const unsigned char* record = nullptr;
    // One flag per byte of the record, indexed by offset. Both records have the same layout, so an
    // offset taken in the first one holds for the second.
    std::vector<bool> compared;

    void push_back(std::string difference) { differences.push_back(std::move(difference)); }
    // Must be given the member itself inside the first record, by reference: the offset comes from
    // its address, so a copy or a member of the second record would not mark the right bytes.
    template <class Member> void ComparedByContents(const Member& member)
    {
        const auto* at = reinterpret_cast<const unsigned char*>(&member);
        // Leaves out members that do not lie wholly inside the record, such as items in a list's
        // own buffer. In a record of 100 bytes an 8-byte member at offset 92 ends at 100 and is
        // accepted; at offset 96 it would end at 104 and is ignored.
        if (record == nullptr || at < record || at + sizeof(Member) > record + compared.size())
            return;
        for (size_t i = 0; i < sizeof(Member); ++i)
            compared[static_cast<size_t>(at - record) + i] = true;
    }
};

// The bytes of a record that hold owned memory (a non-empty text, a list's items): where a record and
// its own copy differ. They back up the members named as compared by their contents.
template <class Kind> std::vector<bool> OwnedBytes(const Kind& record)
{
    // The copy must stay alive until the bytes have been compared, so that its buffers and those
    // of the original exist at the same time and cannot share an address by reuse.
    const Kind copy(record);
    const auto* original = reinterpret_cast<const unsigned char*>(&record);
    const auto* copied = reinterpret_cast<const unsigned char*>(&copy);
    std::vector<bool> owned(sizeof(Kind));
    // Works byte by byte, so of a pointer that differs just in its low bytes only those are
    // marked. The high bytes agree in record and copy, and may still differ between the two
    // records; that is why the owning members are also named one by one.
    for (size_t i = 0; i < sizeof(Kind); ++i)
        owned[i] = original[i] != copied[i];
    return owned;
}

// Every byte after the virtual table, but those of members compared by their contents and those that
// hold owned memory in either record.
template <class Kind> void ComparePlainBytes(const Kind& first, const Kind& second, Found& found)
{
    // Both records are probed because a list may be filled in one and empty in the other, and then
    // the bytes show as owned in one of them only.
    const std::vector<bool> ownedFirst = OwnedBytes(first);
    const std::vector<bool> ownedSecond = OwnedBytes(second);
    const auto* a = reinterpret_cast<const unsigned char*>(&first);
    const auto* b = reinterpret_cast<const unsigned char*>(&second);
    // Reports bytes, not fields, so one number can give several entries. On a little-endian
    // machine a 32-bit value at offset 40 that is 1 in one record and 258 in the other gives "byte
    // 40 1/2" and "byte 41 0/1".
    for (size_t i = sizeof(void*); i < sizeof(Kind); ++i)
        if (!found.compared[i] && !ownedFirst[i] && !ownedSecond[i] && a[i] != b[i])
            found.push_back("byte " + std::to_string(i) + " " + std::to_string(a[i]) + "/" + std::to_string(b[i]));
}

// Marks the text's bytes even when the texts agree, since two equal texts may still sit at
// different addresses and would otherwise be reported as plain bytes.
void Text(const char* name, const CString& first, const CString& second, Found& found)
{
    found.ComparedByContents(first);
    if (first != second)
        found.push_back(std::string(name) + " \"" + static_cast<LPCSTR>(first) + "\" / \"" +
                        static_cast<LPCSTR>(second) + "\"");
}

// The array's elements lie inside the record, so each call to Text marks its own element. The
// temporary label lives until that call returns, which is long enough for its c_str().
template <size_t N>
void Texts(const char* name, const std::array<CString, N>& first, const std::array<CString, N>& second, Found& found)
{
    for (size_t i = 0; i < N; ++i)
        Text((std::string(name) + "[" + std::to_string(i) + "]").c_str(), first[i], second[i], found);
}

// Compares the items as raw bytes, which suits items of plain data. Items that hold texts need a
// loop of their own, as the message entries, lamp states and switch positions have, because their
// pointers would differ for equal texts.
template <class Item, class Argument>
void List(const char* name, const CArray<Item, Argument>& first, const CArray<Item, Argument>& second, Found& found)
{
    found.ComparedByContents(first);
    if (first.GetSize() != second.GetSize())
    {
        found.push_back(std::string(name) + " count " + std::to_string(first.GetSize()) + " / " +
                        std::to_string(second.GetSize()));
        // Stops here because the loop below uses the first list's count to index both lists, and
        // would run past the end of a shorter second one.
        return;
    }
    for (int i = 0; i < first.GetSize(); ++i)
        if (std::memcmp(&first[i], &second[i], sizeof(Item)) != 0)
        {
            std::string item = std::string(name) + "[" + std::to_string(i) + "]";
            // Only arithmetic items can be printed as numbers; a structure would not compile in
            // the cast. With values 5 and 7 in the third item of a list named "x" the text is
            // "x[2] 5/7", for a structure just "x[2]". Negative integers show as their unsigned
            // 32-bit value, so -1 reads 4294967295.
            if constexpr (std::is_arithmetic_v<Item>)
                item += " " + std::to_string(static_cast<uint32_t>(first[i])) + "/" +
                        std::to_string(static_cast<uint32_t>(second[i]));
            found.push_back(item);
        }
}

// Runs for each supported kind before its OwnMembers, so the overloads below need not repeat these
// members.
void CommonLevels(const FigureRecord& a, const FigureRecord& b, Found& found)
{
    Text("text", a.m_Text, b.m_Text, found);
    Text("name", a.m_ObjectName, b.m_ObjectName, found);
    Text("comment", a.m_ObjectComment, b.m_ObjectComment, found);
    Texts("design picture", a.m_DesignPictureFiles, b.m_DesignPictureFiles, found);
    Texts("figure word 11", a.m_field11, b.m_field11, found);
    // The list of a record the screen-object library hands out holds the object's own item: its
    // count is the field, its buffers' addresses are none (a byte of two addresses may agree with
    // the copy's and so escape the owned-memory check).
    found.ComparedByContents(a.m_Objects);
    // Compares the counts alone: with the list's bytes marked, lists of equal count but different
    // items give no entry.
    if (a.m_Objects.GetItemCount() != b.m_Objects.GetItemCount())
        found.push_back("object list count");
}

// Names just the texts of the trigger and the two fonts. Their other members stay unmarked and are
// left to the plain byte comparison, so a difference there shows as a byte offset.
void PartLevels(const PartsRecord& a, const PartsRecord& b, Found& found)
{
    Text("kind name", a.m_KindName, b.m_KindName, found);
    Text("part comment", a.m_Comment, b.m_Comment, found);
    Texts("condition texts", a.m_ConditionTexts, b.m_ConditionTexts, found);
    Text("trigger note", a.m_Trigger.m_Note, b.m_Trigger.m_Note, found);
    Text("trigger second note", a.m_Trigger.m_SecondNote, b.m_Trigger.m_SecondNote, found);
    Text("font style", a.m_Font.m_StyleName, b.m_Font.m_StyleName, found);
    Text("second font style", a.m_SecondFont.m_StyleName, b.m_SecondFont.m_StyleName, found);
}

// Begins with PartLevels, so a kind that calls this must not call PartLevels too, or each
// differing part text would be listed twice.
void DataLevels(const DataPartsRecord& a, const DataPartsRecord& b, Found& found)
{
    PartLevels(a, b, found);
    Text("first limit text", a.m_LimitA.m_TitleText, b.m_LimitA.m_TitleText, found);
    Text("second limit text", a.m_LimitB.m_TitleText, b.m_LimitB.m_TitleText, found);
    Texts("tag texts", a.m_TagTexts, b.m_TagTexts, found);
    Text("data word 5", a.m_field5, b.m_field5, found);
    Text("data word 12", a.m_field12, b.m_field12, found);
}

// The owned members each kind adds to its levels.
void OwnMembers(const FigureRecord&, const FigureRecord&, Found&) {}
// An empty body means that the kind has no owned members beyond the common ones, and its other
// fields are compared as plain bytes. A kind without an overload still compiles, because the call
// falls back to one for a base class, down to FigureRecord; its texts and lists would then never
// be compared by contents.
void OwnMembers(const ColouredFigureRecord&, const ColouredFigureRecord&, Found&) {}
void OwnMembers(const MultiPointFigureRecord& a, const MultiPointFigureRecord& b, Found& found)
{
    List("vertices", a.m_Vertices, b.m_Vertices, found);
}
void OwnMembers(const RectangleFigureRecord& a, const RectangleFigureRecord& b, Found& found)
{
    List("corners", a.m_CornerPoints, b.m_CornerPoints, found);
}
void OwnMembers(const ArcFigureRecord&, const ArcFigureRecord&, Found&) {}
void OwnMembers(const EllipseFigureRecord&, const EllipseFigureRecord&, Found&) {}
void OwnMembers(const PictureFigureRecord&, const PictureFigureRecord&, Found&) {}
// The font's style name is a text inside a nested structure, so it is marked on its own while the
// rest of the font stays in the byte comparison.
void OwnMembers(const TextFigureRecord& a, const TextFigureRecord& b, Found& found)
{
    Text("figure text", a.m_FigureText, b.m_FigureText, found);
    Text("font style", a.m_TextFont.m_StyleName, b.m_TextFont.m_StyleName, found);
}
void OwnMembers(const AlarmListDisplayRecord& a, const AlarmListDisplayRecord& b, Found& found)
{
    PartLevels(a, b, found);
    List("alarm values", a.m_Values, b.m_Values, found);
    List("flag tables", a.m_FlagTables, b.m_FlagTables, found);
}
void OwnMembers(const AlarmLogRecord& a, const AlarmLogRecord& b, Found& found)
{
    PartLevels(a, b, found);
    // The index becomes part of the label, so a differing title in the third column is listed as
    // "column title 2".
    for (size_t i = 0; i < a.m_Columns.size(); ++i)
        Text(("column title " + std::to_string(i)).c_str(), a.m_Columns[i].m_Title, b.m_Columns[i].m_Title, found);
}
// Gives its two labels the same names as ButtonLevels does, but reaches the part members through
// PartLevels directly.
void OwnMembers(const BitButtonRecord& a, const BitButtonRecord& b, Found& found)
{
    PartLevels(a, b, found);
    Text("off label", a.m_OffStateText, b.m_OffStateText, found);
    Text("on label", a.m_OnStateText, b.m_OnStateText, found);
}
void OwnMembers(const BitCommandRecord& a, const BitCommandRecord& b, Found& found)
{
    PartLevels(a, b, found);
    Texts("command texts", a.m_Texts, b.m_Texts, found);
}
void OwnMembers(const BarGraphRecord& a, const BarGraphRecord& b, Found& found)
{
    DataLevels(a, b, found);
    List("bars", a.m_Bars, b.m_Bars, found);
}
void OwnMembers(const CalendarRecord& a, const CalendarRecord& b, Found& found) { DataLevels(a, b, found); }
void OwnMembers(const ChrInputRecord& a, const ChrInputRecord& b, Found& found) { DataLevels(a, b, found); }
void OwnMembers(const NumInputRecord& a, const NumInputRecord& b, Found& found) { DataLevels(a, b, found); }
void OwnMembers(const NumDisplayRecord& a, const NumDisplayRecord& b, Found& found) { DataLevels(a, b, found); }

// Includes PartLevels, as DataLevels does; an overload calls just one of the three helpers.
void ButtonLevels(const ButtonPartsRecord& a, const ButtonPartsRecord& b, Found& found)
{
    PartLevels(a, b, found);
    Text("off label", a.m_OffStateText, b.m_OffStateText, found);
    Text("on label", a.m_OnStateText, b.m_OnStateText, found);
}

void OwnMembers(const WordButtonRecord& a, const WordButtonRecord& b, Found& found) { ButtonLevels(a, b, found); }
void OwnMembers(const ScreenButtonRecord& a, const ScreenButtonRecord& b, Found& found)
{
    ButtonLevels(a, b, found);
}
// The order of these calls only sets the order in which differences are listed, since each text
// marks its own bytes.
void OwnMembers(const PrintButtonRecord& a, const PrintButtonRecord& b, Found& found)
{
    ButtonLevels(a, b, found);
    Text("print third text", a.m_ThirdText, b.m_ThirdText, found);
    Text("print second text", a.m_SecondText, b.m_SecondText, found);
}
void OwnMembers(const ScriptButtonRecord& a, const ScriptButtonRecord& b, Found& found)
{
    ButtonLevels(a, b, found);
}
void OwnMembers(const LampRecord& a, const LampRecord& b, Found& found) { ButtonLevels(a, b, found); }
void OwnMembers(const KeyButtonRecord& a, const KeyButtonRecord& b, Found& found)
{
    ButtonLevels(a, b, found);
    Text("key text", a.m_KeyText, b.m_KeyText, found);
    Text("middle key text", a.m_MiddleKeyText, b.m_MiddleKeyText, found);
    Text("second key text", a.m_SecondKeyText, b.m_SecondKeyText, found);
    Texts("last key texts", a.m_LastKeyTexts, b.m_LastKeyTexts, found);
}
void OwnMembers(const KeyCommandRecord& a, const KeyCommandRecord& b, Found& found)
{
    PartLevels(a, b, found);
    Text("key text A", a.m_KeyTextA, b.m_KeyTextA, found);
    Text("second text", a.m_SecondText, b.m_SecondText, found);
    Text("key text B", a.m_KeyTextB, b.m_KeyTextB, found);
    Text("key link text", a.m_KeyLinkText, b.m_KeyLinkText, found);
    Text("fifth text", a.m_FifthText, b.m_FifthText, found);
}
void OwnMembers(const WordCommandRecord& a, const WordCommandRecord& b, Found& found)
{
    PartLevels(a, b, found);
    Texts("word texts", a.m_Texts, b.m_Texts, found);
}
void OwnMembers(const ScreenCommandRecord& a, const ScreenCommandRecord& b, Found& found)
{
    PartLevels(a, b, found);
    Texts("screen texts", a.m_Texts, b.m_Texts, found);
}
void OwnMembers(const PrintCommandRecord& a, const PrintCommandRecord& b, Found& found) { PartLevels(a, b, found); }
void OwnMembers(const ScriptCommandRecord& a, const ScriptCommandRecord& b, Found& found)
{
    PartLevels(a, b, found);
}
void OwnMembers(const TimerRecord& a, const TimerRecord& b, Found& found) { PartLevels(a, b, found); }
void OwnMembers(const MessageDisplayRecord& a, const MessageDisplayRecord& b, Found& found)
{
    DataLevels(a, b, found);
    Text("direct text", a.m_FixedText, b.m_FixedText, found);
    List("message items", a.m_Variables, b.m_Variables, found);
}
void OwnMembers(const MessageSwitchRecord& a, const MessageSwitchRecord& b, Found& found)
{
    DataLevels(a, b, found);
    // The entries hold texts, so List with its byte comparison would not do. The whole list object
    // is marked, and the items are compared member by member below.
    found.ComparedByContents(a.m_Entries);
    if (a.m_Entries.GetSize() != b.m_Entries.GetSize())
    {
        found.push_back("messages count");
        // Unequal counts end the comparison, so no message is read past the end of the shorter
        // list.
        return;
    }
    for (int i = 0; i < a.m_Entries.GetSize(); ++i)
    {
        const TextBlockRecord& x = a.m_Entries[i];
        const TextBlockRecord& y = b.m_Entries[i];
        const std::string item = "message " + std::to_string(i);
        // The items live in the list's buffer, out of reach of the plain byte comparison. Only the
        // members named in this loop are compared, so a member added to TextBlockRecord goes
        // unnoticed until it is added here.
        if (x.m_Text != y.m_Text)
            found.push_back(item + " text");
        if (x.m_OwnColours != y.m_OwnColours || x.m_TextColour != y.m_TextColour ||
            x.m_BackgroundColour != y.m_BackgroundColour || x.m_MessageNumber != y.m_MessageNumber)
            found.push_back(item + " colours or number");
    }
}

// A lamp state's texts by their contents and its plain fields as they stand, each by its name.
void StateText(const std::string& name, const LampStateRecord& x, const LampStateRecord& y, Found& found)
{
    // The four texts share one entry, so a state with two differing texts still gives a single
    // "state 2 texts". Nothing is marked here: the caller marks the list or the member that holds
    // the state.
    if (x.m_Name != y.m_Name || x.m_Text != y.m_Text || x.m_StyleName != y.m_StyleName ||
        x.m_ScriptName != y.m_ScriptName)
        found.push_back(name + " texts");
    // The comparisons are all evaluated while the table is built; the loop below only turns the
    // false ones into entries. A new field of the state needs a row here, since its bytes are not
    // compared elsewhere.
    const struct
    {
        const char* field;
        bool same;
    } fields[] = {{"design", x.m_DesignNumber == y.m_DesignNumber},
                  {"colour 1", x.m_Colour1 == y.m_Colour1},
                  {"colour 2", x.m_Colour2 == y.m_Colour2},
                  {"pattern", x.m_Pattern == y.m_Pattern},
                  {"flag", x.m_StateFlag == y.m_StateFlag},
                  {"message", x.m_MessageNumber == y.m_MessageNumber},
                  {"colour 3", x.m_Colour3 == y.m_Colour3},
                  {"font", x.m_Font == y.m_Font},
                  {"font values", x.m_FontValue1 == y.m_FontValue1 && x.m_FontValue2 == y.m_FontValue2},
                  {"point size", x.m_PointSize == y.m_PointSize},
                  {"character set", x.m_CharsetValue == y.m_CharsetValue}};
    for (const auto& field : fields)
        if (!field.same)
            found.push_back(name + " " + field.field);
}

void OwnMembers(const MultiLampRecord& a, const MultiLampRecord& b, Found& found)
{
    ButtonLevels(a, b, found);
    // Only these two texts of the template are marked; its remaining members are compared as plain
    // bytes.
    Text("state template text 3", a.m_StateTemplate.m_field3, b.m_StateTemplate.m_field3, found);
    Text("state template text 8", a.m_StateTemplate.m_field8, b.m_StateTemplate.m_field8, found);
    found.ComparedByContents(a.m_StateTexts);
    // The default state lies in the record itself, unlike the states in the list, so all its bytes
    // are marked here and StateText alone answers for it.
    found.ComparedByContents(a.m_DefaultStateText);
    StateText("default state", a.m_DefaultStateText, b.m_DefaultStateText, found);
    if (a.m_StateTexts.GetSize() != b.m_StateTexts.GetSize())
    {
        found.push_back("states count");
        return;
    }
    for (int i = 0; i < a.m_StateTexts.GetSize(); ++i)
        StateText("state " + std::to_string(i), a.m_StateTexts[i], b.m_StateTexts[i], found);
}

// A group's actions, each compared as a record of its own kind.
void Actions(const SubOperationList& a, const SubOperationList& b, Found& found)
{
    // The list holds pointers to the actions, which differ between two records even when the
    // actions agree, so its bytes are taken out of the plain comparison.
    found.ComparedByContents(a);
    if (a.GetSize() != b.GetSize())
    {
        found.push_back("actions count");
        return;
    }
    // Pairs the actions by position, so the same actions in another order count as different. Each
    // entry must point to a record, as both are dereferenced. An offset in the result counts from
    // the start of the action, not of the group: "action 1 byte 24 0/1" is byte 24 of the second
    // action. Two actions of different kinds give "action 0 kind". An action that is itself a
    // group recurses further.
    for (int i = 0; i < a.GetSize(); ++i)
        for (const std::string& difference : Differences(*a.GetAt(i), *b.GetAt(i)))
            found.push_back("action " + std::to_string(i) + " " + difference);
}

void OwnMembers(const MultiButtonRecord& a, const MultiButtonRecord& b, Found& found)
{
    ButtonLevels(a, b, found);
    Actions(a.m_SubOperations, b.m_SubOperations, found);
}
void OwnMembers(const MultiFunctionCommandRecord& a, const MultiFunctionCommandRecord& b, Found& found)
{
    PartLevels(a, b, found);
    Actions(a.m_SubOperations, b.m_SubOperations, found);
}

// The boundary addresses appear here through their texts only; the meter's numeric fields are left
// to the byte comparison.
void OwnMembers(const MeterRecord& a, const MeterRecord& b, Found& found)
{
    DataLevels(a, b, found);
    Text("minimum text", a.m_MinimumText, b.m_MinimumText, found);
    Text("maximum text", a.m_MaximumText, b.m_MaximumText, found);
    Texts("boundary address texts", a.m_BoundaryAddressTexts, b.m_BoundaryAddressTexts, found);
}
void OwnMembers(const PictureDisplayRecord& a, const PictureDisplayRecord& b, Found& found)
{
    PartLevels(a, b, found);
    List("picture numbers", a.m_PictureNumbers, b.m_PictureNumbers, found);
}
void OwnMembers(const PieChartRecord& a, const PieChartRecord& b, Found& found)
{
    PartLevels(a, b, found);
    List("sectors", a.m_Sectors, b.m_Sectors, found);
}
void OwnMembers(const TrendChartRecord& a, const TrendChartRecord& b, Found& found)
{
    DataLevels(a, b, found);
    List("pens", a.m_Pens, b.m_Pens, found);
}
void OwnMembers(const PotentioMeterRecord& a, const PotentioMeterRecord& b, Found& found) { PartLevels(a, b, found); }

// A position holds a text: its plain members and its text are compared apart.
void OwnMembers(const SelectorSwitchRecord& a, const SelectorSwitchRecord& b, Found& found)
{
    ButtonLevels(a, b, found);
    // Marks the list object, whose buffer address differs between the records, before the count
    // decides whether the positions can be compared.
    found.ComparedByContents(a.m_Positions);
    if (a.m_Positions.GetSize() != b.m_Positions.GetSize())
    {
        found.push_back("position count " + std::to_string(a.m_Positions.GetSize()) + " / " +
                        std::to_string(b.m_Positions.GetSize()));
        return;
    }
    for (int i = 0; i < a.m_Positions.GetSize(); ++i)
    {
        const StateTextRecord& first = a.m_Positions[i];
        const StateTextRecord& second = b.m_Positions[i];
        const std::string name = "position " + std::to_string(i);
        // The three plain members share one entry, "position 1 values", which does not tell which
        // of them differs. As the items are outside the record, a member not named here is not
        // compared.
        if (first.m_Address != second.m_Address || first.m_Colour != second.m_Colour ||
            first.m_MessageNumber != second.m_MessageNumber)
            found.push_back(name + " values");
        if (first.m_Text != second.m_Text)
            found.push_back(name + " text \"" + static_cast<LPCSTR>(first.m_Text) + "\" / \"" +
                            static_cast<LPCSTR>(second.m_Text) + "\"");
    }
}

template <class Kind> bool CompareIfKind(const FigureRecord& first, const FigureRecord& second, Found& found)
{
    // Asks for the exact dynamic type: a record of a derived kind does not match its base, so the
    // order of the kinds does not matter. It also makes the casts below valid and sizeof(Kind) the
    // size of the whole object. Only the first record is tested, so the caller must have checked
    // that both types are equal.
    if (typeid(first) != typeid(Kind))
        return false;
    const auto& a = static_cast<const Kind&>(first);
    const auto& b = static_cast<const Kind&>(second);
    // Must be set together with the cleared mask before any member is compared, because
    // ComparedByContents measures against both.
    found.record = reinterpret_cast<const unsigned char*>(&a);
    found.compared.assign(sizeof(Kind), false);
    CommonLevels(a, b, found);
    OwnMembers(a, b, found);
    // Comes last, when the mask is complete; run earlier, it would report the pointers of texts
    // and lists as differing fields.
    ComparePlainBytes(a, b, found);
    return true;
}

template <class... Kinds> bool CompareAnyKind(const FigureRecord& first, const FigureRecord& second, Found& found)
{
    // The fold over || stops at the first kind that matches, so one comparison runs at most. The
    // result is false when none matches, and the mask is then still empty.
    return (CompareIfKind<Kinds>(first, second, found) || ...);
}
} // namespace

std::vector<std::string> Differences(const FigureRecord& first, const FigureRecord& second)
{
    Found found;
    // The type check comes first and cuts off the search for records of unequal kinds. A kind
    // missing from this list also ends in "kind", even when both records are of it, so a new kind
    // needs an entry here as well as its OwnMembers overload.
    if (typeid(first) != typeid(second) ||
        !CompareAnyKind<FigureRecord, ColouredFigureRecord, MultiPointFigureRecord, RectangleFigureRecord,
                        ArcFigureRecord, EllipseFigureRecord, PictureFigureRecord, TextFigureRecord,
                        AlarmListDisplayRecord, AlarmLogRecord, BitButtonRecord, BitCommandRecord, BarGraphRecord,
                        CalendarRecord, ChrInputRecord, NumInputRecord, NumDisplayRecord, WordButtonRecord,
                        WordCommandRecord, KeyButtonRecord, KeyCommandRecord, ScreenButtonRecord,
                        ScreenCommandRecord, PrintButtonRecord, PrintCommandRecord, ScriptButtonRecord,
                        ScriptCommandRecord, TimerRecord, MessageDisplayRecord, MessageSwitchRecord, LampRecord,
                        MultiLampRecord, MultiButtonRecord, MultiFunctionCommandRecord, MeterRecord,
                        PictureDisplayRecord, PieChartRecord, TrendChartRecord, PotentioMeterRecord,
                        SelectorSwitchRecord>(first, second, found))
        found.push_back("kind");
    return found.differences;
}
} // namespace EditorRecordFields
