/*
 * The code compares two figure records member by member and gathers readable lines for what
 * differs. Differences first matches the exact class of the records against a fixed list of kinds,
 * and CompareIfKind then runs three steps over one shared Found. CommonLevels and OwnMembers
 * compare texts and lists by their contents and mark the bytes those members take up;
 * ComparePlainBytes then compares the bytes left unmarked. The marking has to come first, because
 * equal texts in two records may lie at different addresses and would show up as differing pointer
 * bytes.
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
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"

namespace EditorRecordFields
{
namespace
{
// The differences found, and the bytes of the first record that hold members compared by their
// contents (texts, lists): their pointers are no field and are left out of the plain comparison.
struct Found
{
    std::vector<std::string> differences;
    // Start of the first record as its concrete class. CompareIfKind sets it before any member is
    // compared; while it is null, ComparedByContents marks nothing.
    const unsigned char* record = nullptr;
    // One flag for each byte of the concrete class, indexed by the offset from the start of the
    // record.
    std::vector<bool> compared;

    void push_back(std::string difference) { differences.push_back(std::move(difference)); }
    // Turns the member's address into an offset within the first record, so it must be given a
    // reference to the first record's own member. A copy, or the second record's member, lies
    // outside that range and is ignored.
    template <class Member> void ComparedByContents(const Member& member)
    {
        const auto* at = reinterpret_cast<const unsigned char*>(&member);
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
    // A text or list that owns its memory gets a new address in the copy, while a plain number
    // keeps its bytes. Two addresses can agree in some of their bytes (0x1000 and 0x2000 differ in
    // one), so this finds part of a pointer at best and cannot replace the explicit marking.
    const Kind copy(record);
    const auto* original = reinterpret_cast<const unsigned char*>(&record);
    const auto* copied = reinterpret_cast<const unsigned char*>(&copy);
    std::vector<bool> owned(sizeof(Kind));
    for (size_t i = 0; i < sizeof(Kind); ++i)
        owned[i] = original[i] != copied[i];
    return owned;
}

// Every byte after the virtual table, but those of members compared by their contents and those that
// hold owned memory in either record.
template <class Kind> void ComparePlainBytes(const Kind& first, const Kind& second, Found& found)
{
    // Both records are probed, since a text may be empty in one and filled in the other, and the
    // pointer bytes then show as owned in one of them alone.
    const std::vector<bool> ownedFirst = OwnedBytes(first);
    const std::vector<bool> ownedSecond = OwnedBytes(second);
    const auto* a = reinterpret_cast<const unsigned char*>(&first);
    const auto* b = reinterpret_cast<const unsigned char*>(&second);
    // The result has one entry per differing byte, not per field: a 32-bit -1 against 0 at offset
    // 40 gives four entries, from "byte 40 255/0" to "byte 43 255/0".
    for (size_t i = sizeof(void*); i < sizeof(Kind); ++i)
        if (!found.compared[i] && !ownedFirst[i] && !ownedSecond[i] && a[i] != b[i])
            found.push_back("byte " + std::to_string(i) + " " + std::to_string(a[i]) + "/" + std::to_string(b[i]));
}

// The member is marked even when the texts agree, or its pointer would be reported later. Marking
// the first record's member is enough, as the same offset serves both records.
void Text(const char* name, const CString& first, const CString& second, Found& found)
{
    found.ComparedByContents(first);
    if (first != second)
        found.push_back(std::string(name) + " \"" + static_cast<LPCSTR>(first) + "\" / \"" +
                        static_cast<LPCSTR>(second) + "\"");
}

template <size_t N>
void Texts(const char* name, const std::array<CString, N>& first, const std::array<CString, N>& second, Found& found)
{
    // The built name lives until the call to Text has returned, so passing its c_str() is valid.
    for (size_t i = 0; i < N; ++i)
        Text((std::string(name) + "[" + std::to_string(i) + "]").c_str(), first[i], second[i], found);
}

template <class Item, class Argument>
void List(const char* name, const CArray<Item, Argument>& first, const CArray<Item, Argument>& second, Found& found)
{
    // This covers the whole array object, so a difference in its bookkeeping, such as spare
    // capacity, does not count; only the item count and the items do.
    found.ComparedByContents(first);
    // With unequal counts the items are not compared, which also keeps the loop below from
    // indexing past the shorter list.
    if (first.GetSize() != second.GetSize())
    {
        found.push_back(std::string(name) + " count " + std::to_string(first.GetSize()) + " / " +
                        std::to_string(second.GetSize()));
        return;
    }
    // Items are compared as raw memory, so Item must be a plain type without pointers to memory of
    // its own.
    for (int i = 0; i < first.GetSize(); ++i)
        if (std::memcmp(&first[i], &second[i], sizeof(Item)) != 0)
        {
            std::string item = std::string(name) + "[" + std::to_string(i) + "]";
            // Numbers are shown as unsigned 32-bit values, so an item of -1 against 65535 reads
            // "[0] 4294967295/65535". Items of other types are named by their index alone.
            if constexpr (std::is_arithmetic_v<Item>)
                item += " " + std::to_string(static_cast<uint32_t>(first[i])) + "/" +
                        std::to_string(static_cast<uint32_t>(second[i]));
            found.push_back(item);
        }
}

void CommonLevels(const FigureRecord& a, const FigureRecord& b, Found& found)
{
    Text("text", a.m_Text, b.m_Text, found);
    Text("name", a.m_ObjectName, b.m_ObjectName, found);
    Text("comment", a.m_ObjectComment, b.m_ObjectComment, found);
    Texts("design picture", a.m_DesignPictureFiles, b.m_DesignPictureFiles, found);
    Texts("figure word 11", a.m_field11, b.m_field11, found);
    // The object list is compared here by its count and is not marked, so its bytes still go
    // through the plain comparison, less those OwnedBytes finds.
    if (a.m_Objects.GetItemCount() != b.m_Objects.GetItemCount())
        found.push_back("object list count");
}

// Texts nested in the trigger and the fonts are named one by one, because their pointers are no
// more comparable than those of the record itself.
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

// Runs PartLevels itself, so an OwnMembers overload calls one of the two and not both.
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
// Overloads are chosen by the static type CompareIfKind casts to. A kind without its own overload
// would silently take that of a base class, down to the empty one for FigureRecord, and its texts
// would go unmarked.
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
    for (size_t i = 0; i < a.m_Columns.size(); ++i)
        Text(("column title " + std::to_string(i)).c_str(), a.m_Columns[i].m_Title, b.m_Columns[i].m_Title, found);
}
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
    List("bars", a.m_Blocks, b.m_Blocks, found);
}
// These kinds own nothing beyond the data levels, but still need their overloads to reach
// DataLevels.
void OwnMembers(const CalendarRecord& a, const CalendarRecord& b, Found& found) { DataLevels(a, b, found); }
void OwnMembers(const ChrInputRecord& a, const ChrInputRecord& b, Found& found) { DataLevels(a, b, found); }
void OwnMembers(const NumInputRecord& a, const NumInputRecord& b, Found& found) { DataLevels(a, b, found); }
void OwnMembers(const NumDisplayRecord& a, const NumDisplayRecord& b, Found& found) { DataLevels(a, b, found); }

// Answers whether the kind was handled, not whether the records agree.
template <class Kind> bool CompareIfKind(const FigureRecord& first, const FigureRecord& second, Found& found)
{
    // The exact type is required, not a derived one, so that sizeof(Kind) is the size of the whole
    // object. The second record is not checked here; Differences has already made sure that it has
    // the same type.
    if (typeid(first) != typeid(Kind))
        return false;
    const auto& a = static_cast<const Kind&>(first);
    const auto& b = static_cast<const Kind&>(second);
    found.record = reinterpret_cast<const unsigned char*>(&a);
    found.compared.assign(sizeof(Kind), false);
    CommonLevels(a, b, found);
    OwnMembers(a, b, found);
    ComparePlainBytes(a, b, found);
    return true;
}

// The fold stops at the first kind that matches and gives false when none does.
template <class... Kinds> bool CompareAnyKind(const FigureRecord& first, const FigureRecord& second, Found& found)
{
    return (CompareIfKind<Kinds>(first, second, found) || ...);
}
} // namespace

std::vector<std::string> Differences(const FigureRecord& first, const FigureRecord& second)
{
    Found found;
    // The type check comes first and short-circuits, so the casts in CompareIfKind are never
    // reached with two different classes. Two records of one class that is not in the list also
    // give "kind".
    if (typeid(first) != typeid(second) ||
        !CompareAnyKind<FigureRecord, ColouredFigureRecord, MultiPointFigureRecord, RectangleFigureRecord,
                        ArcFigureRecord, EllipseFigureRecord, PictureFigureRecord, TextFigureRecord,
                        AlarmListDisplayRecord, AlarmLogRecord, BitButtonRecord, BitCommandRecord, BarGraphRecord,
                        CalendarRecord, ChrInputRecord, NumInputRecord, NumDisplayRecord>(first, second, found))
        found.push_back("kind");
    return found.differences;
}
} // namespace EditorRecordFields
