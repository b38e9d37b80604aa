// Every record's copy against a source whose plain bytes all hold a pattern: a member added to a
// record and forgotten by CopyFrom or the copy constructor shows as a byte that kept the fresh
// record's value. Members that own memory (texts, arrays, maps) take a value through their own
// calls and compare as values; they are listed per class below, so a new owning member that is
// not listed is overwritten by the pattern and the test fails. The table pointer is left alone,
// and so are the members a record's copy keeps (Kept).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <type_traits>
#include <vector>

#include "CByteArray.h"
#include "CDWordArray.h"
#include "CPtrArray.h"
#include "CPtrList.h"
#include "CStringArray.h"
#include "Contracts/DeviceManager/ChannelListRecord.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/ChildObjectRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/NumberedText.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/WindowsFontEntry.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/Monitor/ByteArrayRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Communication/ChannelSetting.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Records/Communication/EthernetSetting.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Communication/OwnedRecordArray.h"
#include "Records/Communication/SubCommand.h"
#include "Records/Communication/UserCommSetting.h"
#include "Records/Project/GroupedArraySetting.h"
#include "Records/Project/TextListSetting.h"
#include "Records/Values/WordArrayRecord.h"
#include "Records/Values/CompactValueRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/Values/DWordListRecord.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "Records/Screens/EntityRowRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Contracts/Archive/FileListRecord.h"
#include "Records/ScreenObjects/FontRecord.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Records/Values/IndexedTextRecord.h"
#include "Records/Monitor/OnlineScreenData.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/Project/LargeOptionsSetting.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Messages/TextFontTable.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/Devices/AddressUseEntry.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Monitor/MonitorAddressRecord.h"
#include "Records/Monitor/MonitorEntryList.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/Monitor/MonitorValueRecord.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Monitor/MonitorTextListRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/Values/NamedObjectMap.h"
#include "Records/Project/NamedValueSetting.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/Project/OptionsSetting.h"
#include "Records/ScreenObjects/PartAppearanceRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/Project/ProjectDescriptorRecord.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/Values/QuadWordRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/Screens/ScreenListRecord.h"
#include "Records/Screens/StructureDiagramEntry.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/Screens/ScreenRecord.h"
#include "Records/Values/SixWordRecord.h"
#include "Records/Project/SizeLimitsSetting.h"
#include "Records/Values/TextArraysRecord.h"
#include "Records/Values/TextEntryListRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "Records/Values/TextItemRecord.h"
#include "Records/Values/ThreeTextRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/Project/RecordPointerList.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "Records/Project/UserSettingsRecord.h"
#include "Contracts/Online/StationTable.h"
#include "Records/Monitor/ValueMapRecord.h"
#include "Records/ScreenObjects/VideoDisplayRecord.h"
#include "Records/Monitor/WordBlockMonitorRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
namespace
{
// Bytes from 0x01 to 0x3E: never a default of 0, never a floating-point NaN that a copy could alter.
char PatternByte(size_t index, int seed)
{
    // Walks through 62 values in steps of 7, adding 1 so that 0 does not occur. With seed 0, byte
    // 8 gives 1 + 56 = 57 and byte 9 gives 1 + 63 % 62 = 2. Because 7 and 62 share no factor, a
    // value comes back after 62 bytes and neighbouring bytes differ, so a member copied from the
    // wrong offset nearby is noticed too.
    return static_cast<char>(0x01 + (index * 7 + static_cast<size_t>(seed)) % 0x3E);
}

// A range of bytes inside an object that must not take the pattern. The two functions get a
// pointer to the range's own first byte, with the offset already added, and cast it back to the
// member's type. Leaving one of them null switches that step off for the range, as Kept does with
// both.
struct Span
{
    size_t offset;
    size_t size;
    std::string name;
    std::function<void(char*, int)> mark;                  // null: left as constructed
    std::function<bool(const char*, const char*)> same;    // null: not compared
};

// Where the pattern goes in a T and how the other members get and compare their values.
class Spans
{
public:
    // The size is that of the whole object and hasTable says whether it starts with a virtual
    // table pointer. Without spans, all the remaining bytes count as plain data.
    Spans(size_t size, bool hasTable) : m_size(size), m_hasTable(hasTable) {}

    void Add(Span span) { m_spans.push_back(std::move(span)); }

    // Writes into an object that has already been constructed. Plain bytes are set directly, while
    // the members in spans keep their constructed state until their own mark function changes
    // them; raw bytes over a CString or an array would destroy the pointer it later frees.
    void Fill(char* at, int seed) const
    {
        for (size_t i = 0; i < m_size; ++i)
        {
            if (IsPlain(i))
                at[i] = PatternByte(i, seed);
        }
        for (const Span& span : m_spans)
        {
            if (span.mark)
                span.mark(at + span.offset, seed);
        }
    }

    // The first difference, empty when there is none.
    std::string Difference(const char* expected, const char* actual) const
    {
        // Plain bytes are compared one by one, and whatever lies outside the spans is plain,
        // padding between members included. The number reported is an offset from the start of the
        // object, which leads to the member that was not copied. The spans come after, so a
        // missing plain member is reported before a wrong text.
        for (size_t i = 0; i < m_size; ++i)
        {
            if (IsPlain(i) && expected[i] != actual[i])
                return "byte " + std::to_string(i);
        }
        for (const Span& span : m_spans)
        {
            if (span.same && !span.same(expected + span.offset, actual + span.offset))
                return span.name;
        }
        return std::string();
    }

    void AddShifted(const Spans& inner, size_t offset, const std::string& name)
    {
        if (inner.m_hasTable)
            Add({offset, sizeof(void*), name + " table", nullptr, nullptr});
        for (const Span& span : inner.m_spans)
            Add({offset + span.offset, span.size, span.name, span.mark, span.same});
    }

private:
    // The table pointer is taken to sit in the first sizeof(void*) bytes, so in a 64-bit build
    // bytes 0 to 7 of a polymorphic record are left out. A span covers offset up to but not
    // including offset + size: one at 16 with size 8 takes 16 to 23, and 24 is plain again.
    bool IsPlain(size_t index) const
    {
        if (m_hasTable && index < sizeof(void*))
            return false;
        for (const Span& span : m_spans)
        {
            if (index >= span.offset && index < span.offset + span.size)
                return false;
        }
        return true;
    }

    size_t m_size;
    bool m_hasTable;
    // Filled while SpansOf builds the description and read-only afterwards. The order is that of
    // marking and of comparing, so the first listed mismatch gives the name.
    std::vector<Span> m_spans;
};

// Declared ahead because these templates call one another: marking a record goes through SpansOf,
// whose spans mark the members, which can be records again. An unqualified call inside a template
// finds functions declared further down through the namespaces of its arguments alone, and the
// record types live outside this one. An overload for another owning kind therefore belongs above
// Layout; placed later, the general byte version would be chosen in its place.
template <class T> const Spans& SpansOf();
template <class T> void MarkValue(T& value, int seed);
template <class T> bool SameValue(const T& a, const T& b);
template <class T, size_t N> void MarkValue(std::array<T, N>& values, int seed);
template <class T, size_t N> bool SameValue(const std::array<T, N>& a, const std::array<T, N>& b);
template <class T, class A> void MarkValue(CArray<T, A>& array, int seed);
template <class T, class A> bool SameValue(const CArray<T, A>& a, const CArray<T, A>& b);

// Values of the owning member kinds; a record or struct member takes its own spans.
void MarkValue(CString& text, int seed) { text.Format("text %d", seed); }
bool SameValue(const CString& a, const CString& b) { return a == b; }

// Leaves exactly two numbers, whatever the array held before: 3 and 40 for seed 0, 32 and 69 for
// seed 29. Two different values make a lost, repeated or swapped element visible. The cast needs
// the bare element type, as array[0] may give a reference.
template <class Array> void MarkNumbers(Array& array, int seed)
{
    array.SetSize(0);
    array.Add(static_cast<typename std::remove_reference<decltype(array[0])>::type>(seed + 3));
    array.Add(static_cast<typename std::remove_reference<decltype(array[0])>::type>(seed + 40));
}
// Sizes are compared first, which keeps the loop from reading past the shorter array. The elements
// go back through SameValue, so texts and nested records are compared by content.
template <class Array> bool SameElements(const Array& a, const Array& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (int i = 0; i < a.GetSize(); ++i)
    {
        if (!SameValue(a[i], b[i]))
            return false;
    }
    return true;
}
bool SameValue(uint32_t a, uint32_t b) { return a == b; }
void MarkValue(CDWordArray& array, int seed) { MarkNumbers(array, seed); }
bool SameValue(const CDWordArray& a, const CDWordArray& b) { return SameElements(a, b); }
void MarkValue(CByteArray& array, int seed) { MarkNumbers(array, seed); }
// A pointer list that a record does not own: the pointers themselves are its value.
void MarkValue(CPtrArray& array, int seed)
{
    array.SetSize(0);
    // The number stands in for an address and is compared, not followed. Adding 5 keeps it from
    // being null at seed 0, where an entry that was sized but not copied could pass for a good
    // one.
    array.Add(reinterpret_cast<void*>(static_cast<uintptr_t>(seed + 5)));
}
bool SameValue(const CPtrArray& a, const CPtrArray& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (int i = 0; i < a.GetSize(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}
bool SameValue(const CByteArray& a, const CByteArray& b) { return SameElements(a, b); }
void MarkValue(CStringArray& array, int seed)
{
    // The second text gets the next number, "text 0" and "text 1" for seed 0, so exchanged entries
    // do not compare equal.
    array.SetSize(2);
    MarkValue(array[0], seed);
    MarkValue(array[1], seed + 1);
}
bool SameValue(const CStringArray& a, const CStringArray& b) { return SameElements(a, b); }

// A group list is left as it was constructed and judged by its size, so the groups inside it are
// outside what this test checks. The overload keeps the byte pattern away from the list.
void MarkValue(CObjectGroupList&, int) {}
bool SameValue(const CObjectGroupList& a, const CObjectGroupList& b) { return a.GetSize() == b.GetSize(); }

// SetAt adds to the entries the map already has, so those stay in the comparison beside the two
// keys written here, for instance 29 and 46 for seed 29.
void MarkValue(CMap<int32_t, int32_t, int32_t, int32_t>& map, int seed)
{
    map.SetAt(seed, 1);
    map.SetAt(seed + 17, 2);
}
bool SameValue(const CMap<int32_t, int32_t, int32_t, int32_t>& a, const CMap<int32_t, int32_t, int32_t, int32_t>& b)
{
    // With equal counts, finding each key of a in b is enough to prove that both have the same
    // keys, so the reverse search is not needed. The hash table size is compared too: a copy that
    // holds the right pairs but was built with another table size fails.
    if (a.GetCount() != b.GetCount() || a.GetHashTableSize() != b.GetHashTableSize())
        return false;
    // GetNextAssoc moves the position on and sets it to null after the last pair, which ends the
    // loop; an empty map starts with null.
    for (POSITION at = a.GetStartPosition(); at;)
    {
        int32_t key, value, other;
        a.GetNextAssoc(at, key, value);
        if (!b.Lookup(key, other) || other != value)
            return false;
    }
    return true;
}

// A message's own font: the copy holds a font of its own with the same bytes.
void MarkValue(MessageFont*& font, int seed)
{
    // Deleting a null pointer does nothing, so this works whether or not the fresh record came
    // with a font. The new font belongs to the record from here on, and the pattern goes into the
    // font and not into the pointer to it.
    delete font;
    font = new MessageFont();
    MarkValue(*font, seed);
}
bool SameValue(MessageFont* const& a, MessageFont* const& b)
{
    // Equal bytes are not enough: the two pointers have to differ, since a font shared by source
    // and copy would have two owners. A missing font on either side counts as a difference, even
    // if both are null.
    return a != nullptr && b != nullptr && a != b && SameValue(*a, *b);
}
// The texts of a table, each owned by it: equal entries under the same numbers, other pointers.
void MarkValue(TextFontMap& map, int seed)
{
    for (int32_t number : {seed, seed + 17})
    {
        auto* entry = new TextFontRecord();
        // The entry's seed is the sum of both numbers, which makes the two entries unlike each
        // other: for seed 29 they sit under 29 and 46 and are marked with 58 and 75.
        MarkValue(*entry, seed + number);
        map.SetAt(number, entry);
    }
}
bool SameValue(const TextFontMap& a, const TextFontMap& b)
{
    if (a.GetCount() != b.GetCount() || a.GetHashTableSize() != b.GetHashTableSize())
        return false;
    for (POSITION at = a.GetStartPosition(); at;)
    {
        int32_t number = 0;
        TextFontRecord* entry = nullptr;
        TextFontRecord* other = nullptr;
        a.GetNextAssoc(at, number, entry);
        // The order of the tests matters: Lookup fills other, and the null checks have to pass
        // before the two entries are dereferenced. An entry with the same address in both maps is
        // refused, because each table owns its texts.
        if (!b.Lookup(number, other) || entry == other || entry == nullptr || other == nullptr ||
            !SameValue(*entry, *other))
            return false;
    }
    return true;
}

// An owned list is copied by value into entries of the copy's own: equal entries, other pointers.
template <class T> T* MarkedEntry(const T*, int seed)
{
    // The first parameter carries no value. Callers pass a null pointer of type const T*, and its
    // type alone picks this general version or one of the overloads below. The caller owns the
    // result.
    T* entry = new T();
    MarkValue(*entry, seed);
    return entry;
}
// Kind families get real kinds, since a kind code that names no class is not copied.
SubCommand* MarkedEntry(const SubCommand*, int seed)
{
    // Consecutive seeds alternate between kinds 0 and 1, so a list marked with seed and seed + 1
    // holds both. Members are set by name instead of by pattern, because pattern bytes would also
    // land on whatever says which kind the entry is.
    SubCommand* entry = SubCommand::Create(seed % 2);
    entry->m_DescriptionText.Format("port %d", seed);
    entry->m_CommandMode = static_cast<uint32_t>(seed);
    return entry;
}
LinkSetting* MarkedEntry(const LinkSetting*, int seed)
{
    // Kinds start at 1 here: seed 0 gives kind 1 and seed 1 gives kind 2. The added function
    // number also shows whether the entry's own list is copied.
    LinkSetting* entry = LinkSetting::Create(1 + seed % 2);
    entry->m_Function = seed;
    entry->m_AllowedFunctions.Add(static_cast<DWORD>(seed));
    return entry;
}
// A node's children would be marked with children of their own without end: entries are leaves.
StructureDiagramEntry* MarkedEntry(const StructureDiagramEntry*, int seed)
{
    // The children stay as constructed in source and copy, which ends the recursion; the link code
    // and the text are what tells the two nodes of a marked list apart.
    auto* entry = new StructureDiagramEntry();
    entry->m_LinkTypeCode = seed;
    entry->m_DisplayText.Format("node %d", seed);
    return entry;
}
TypedSetting* MarkedEntry(const TypedSetting*, int seed)
{
    // The remainder keeps the kind between 0 and 6. A list started with seed 0 gets kinds 0 and 1,
    // one started with 29 gets 1 and 2, as 29 % 7 is 1.
    TypedSetting* entry = TypedSetting::Create(seed % 7);
    entry->m_Name.Format("setting %d", seed);
    return entry;
}
template <class T, class C> void MarkValue(OwnedPtrArray<T, C>& list, int seed)
{
    // Entries that the constructor made are deleted first, so the list has exactly the two marked
    // ones. TakeOwnership hands each new entry over to the list; the null pointer argument is
    // there for its type.
    list.DeleteAll();
    list.Add(TakeOwnership(MarkedEntry(static_cast<const T*>(nullptr), seed)));
    list.Add(TakeOwnership(MarkedEntry(static_cast<const T*>(nullptr), seed + 1)));
}
template <class T, class C> bool SameValue(const OwnedPtrArray<T, C>& a, const OwnedPtrArray<T, C>& b)
{
    if (a.GetSize() != b.GetSize())
        return false;
    for (int i = 0; i < a.GetSize(); ++i)
    {
        const T* first = static_cast<const T*>(a[i]);
        const T* second = static_cast<const T*>(b[i]);
        // An entry has to be a separate object of the same real class with equal content. The
        // typeid comparison catches a derived entry that was copied as its base, which SameValue
        // would let pass: it works with T's own spans and size, so it sees the part that T
        // declares and not what a derived kind adds. Null entries fail, since none are marked.
        if (first == nullptr || second == nullptr || first == second || typeid(*first) != typeid(*second) ||
            !SameValue(*first, *second))
            return false;
    }
    return true;
}
// The name list is a derived list type, which the templates above would not be chosen for.
void MarkValue(IndexedNameList& list, int seed) { MarkValue(static_cast<IndexedNameList::OwnedPtrArray&>(list), seed); }
bool SameValue(const IndexedNameList& a, const IndexedNameList& b)
{
    // Casting to the base, named here through the derived class, makes the OwnedPtrArray overload
    // an exact match. Without it the general template would win and compare the list object byte
    // by byte.
    return SameValue(static_cast<const IndexedNameList::OwnedPtrArray&>(a), static_cast<const IndexedNameList::OwnedPtrArray&>(b));
}

void MarkValue(CPtrList& list, int seed)
{
    // Two made-up addresses, 0x100 and 0x200 above the seed, replace the list's content. They are
    // compared as numbers and nothing reads what they point to.
    list.RemoveAll();
    list.AddTail(reinterpret_cast<void*>(static_cast<uintptr_t>(seed + 0x100)));
    list.AddTail(reinterpret_cast<void*>(static_cast<uintptr_t>(seed + 0x200)));
}
bool SameValue(const CPtrList& a, const CPtrList& b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    // Both positions advance in the loop body, so the pointers are compared in list order; the
    // equal counts checked above let one position stand for both in the loop condition.
    for (POSITION first = a.GetHeadPosition(), second = b.GetHeadPosition(); first;)
    {
        if (a.GetNext(first) != b.GetNext(second))
            return false;
    }
    return true;
}

// Maps take two keys and values of their kinds; a copy has the source's keys with equal values.
template <class K, class AK, class V, class AV, class MakeValue>
void MarkMap(CMap<K, AK, V, AV>& map, int seed, MakeValue makeValue)
{
    // Starts from an empty map and adds two keys, made from seed and seed + 1 by the MarkValue of
    // the key type. The value comes from the callback, so the same code serves maps that hold
    // plain values and maps that hold pointers to new entries.
    map.RemoveAll();
    for (int i = 0; i < 2; ++i)
    {
        K key{};
        MarkValue(key, seed + i);
        map[key] = makeValue(seed + i);
    }
}
template <class K, class AK, class V, class AV, class Same>
bool SameMap(const CMap<K, AK, V, AV>& a, const CMap<K, AK, V, AV>& b, Same same)
{
    // As for the integer map, equal counts make a search in one direction enough. What counts as
    // equal values is left to the caller, which lets the owning maps ask for separate objects as
    // well as equal content.
    if (a.GetCount() != b.GetCount() || a.GetHashTableSize() != b.GetHashTableSize())
        return false;
    for (POSITION at = a.GetStartPosition(); at;)
    {
        K key{};
        V value{}, other{};
        a.GetNextAssoc(at, key, value);
        if (!b.Lookup(key, other) || !same(value, other))
            return false;
    }
    return true;
}
template <class K, class AK, class V, class AV> void MarkPlainMap(CMap<K, AK, V, AV>& map, int seed)
{
    // The value is built empty and then marked, so numbers, texts and records can share this path.
    MarkMap(map, seed, [](int valueSeed) {
        V value{};
        MarkValue(value, valueSeed);
        return value;
    });
}
template <class K, class AK, class V, class AV> bool SamePlainMap(const CMap<K, AK, V, AV>& a, const CMap<K, AK, V, AV>& b)
{
    return SameMap(a, b, [](const V& first, const V& second) { return SameValue(first, second); });
}
// The named map types derive from CMap, which the generic templates would take as plain bytes.
void MarkValue(ScreenValueMap& map, int seed) { MarkPlainMap(map, seed); }
bool SameValue(const ScreenValueMap& a, const ScreenValueMap& b) { return SamePlainMap(a, b); }
void MarkValue(PackedAddressMap& map, int seed) { MarkPlainMap(map, seed); }
bool SameValue(const PackedAddressMap& a, const PackedAddressMap& b) { return SamePlainMap(a, b); }
template <class Map, class T> void MarkValue(OwnedPtrMap<Map, T>& map, int seed)
{
    // The new entry's pointer is stored in the map, which owns it from then on; the value seed
    // equals the key seed, so a pointer under the wrong key shows.
    MarkMap(map, seed, [](int valueSeed) { return MarkedEntry(static_cast<const T*>(nullptr), valueSeed); });
}
template <class Map, class T> bool SameValue(const OwnedPtrMap<Map, T>& a, const OwnedPtrMap<Map, T>& b)
{
    // The callback takes untyped pointers, so it fits whatever pointer type the underlying map
    // stores, and casts them to T for the content. A pointer found in both maps is refused, as in
    // the owned lists.
    return SameMap(a, b, [](const void* first, const void* second) {
        return first != nullptr && second != nullptr && first != second &&
               SameValue(*static_cast<const T*>(first), *static_cast<const T*>(second));
    });
}

// The fallback for a type without an overload of its own: its description says which bytes are
// plain. For a number all bytes get the pattern, so a 4-byte integer with seed 0 becomes
// 0x160F0801 on a little-endian machine. A type derived from one of the kinds above lands here too
// unless it has its own overload, since the template matches it exactly and the base overload
// needs a conversion.
template <class T> void MarkValue(T& value, int seed) { SpansOf<T>().Fill(reinterpret_cast<char*>(&value), seed); }
template <class T> bool SameValue(const T& a, const T& b)
{
    // Two values are equal when the description finds no first difference; the name of the member
    // is dropped here, so a nested mismatch is reported under the outer member.
    return SpansOf<T>().Difference(reinterpret_cast<const char*>(&a), reinterpret_cast<const char*>(&b)).empty();
}
template <class T, size_t N> void MarkValue(std::array<T, N>& values, int seed)
{
    // Element i takes seed + i, so neighbouring elements differ and a copy that shifts or repeats
    // them is caught.
    for (size_t i = 0; i < N; ++i)
        MarkValue(values[i], seed + static_cast<int>(i));
}
template <class T, size_t N> bool SameValue(const std::array<T, N>& a, const std::array<T, N>& b)
{
    for (size_t i = 0; i < N; ++i)
    {
        if (!SameValue(a[i], b[i]))
            return false;
    }
    return true;
}
template <class T, class A> void MarkValue(CArray<T, A>& array, int seed)
{
    // The array is set to two elements, whatever it had before, and the second is marked with seed
    // + 5 so that it does not equal the first.
    array.SetSize(2);
    MarkValue(array[0], seed);
    MarkValue(array[1], seed + 5);
}
template <class T, class A> bool SameValue(const CArray<T, A>& a, const CArray<T, A>& b) { return SameElements(a, b); }

// Collects a record class's spans; Describe below lists each class's own members, then its base's.
template <class R> class Layout
{
public:
    explicit Layout(Spans& spans) : m_spans(spans) {}

    // Registers a member that is marked and compared as a value. The two functions are captureless
    // lambdas for the member type M; they turn the byte pointer back into an M and call MarkValue
    // or SameValue, which pick the overload for M when the template is instantiated. A plain
    // struct that holds a text has to be registered as well, because the pattern would otherwise
    // run through the text inside it.
    template <class C, class M> void Owned(const char* name, M C::*member)
    {
        size_t offset = OffsetOf(member);
        m_spans.Add({offset, sizeof(M), name,
                     [](char* at, int seed) { MarkValue(*reinterpret_cast<M*>(at), seed); },
                     [](const char* a, const char* b) {
                         return SameValue(*reinterpret_cast<const M*>(a), *reinterpret_cast<const M*>(b));
                     }});
    }

    // Takes a member out of the test altogether: no pattern goes in and no comparison is made. It
    // is meant for members that a copy deliberately does not carry over, and it also means that a
    // change in how the copy treats them is not noticed here.
    template <class C, class M> void Kept(M C::*member)
    {
        m_spans.Add({OffsetOf(member), sizeof(M), "kept", nullptr, nullptr});
    }

private:
    // Measures the member's place inside R, even when the member is declared in a base C, by
    // applying the member pointer to an address and subtracting the start. The storage is
    // correctly aligned raw memory of R's size in which no R is built, so no constructor runs and
    // no member is read. It can be static because nothing but its address is used.
    template <class C, class M> static size_t OffsetOf(M C::*member)
    {
        alignas(R) static char storage[sizeof(R)];
        const R* probe = reinterpret_cast<const R*>(storage);
        return static_cast<size_t>(reinterpret_cast<const char*>(&(probe->*member)) - storage);
    }

    Spans& m_spans;
};

// Chosen when nothing more specific fits, for classes whose bytes are all plain. A conversion to a
// base class ranks above one to const void*, and a nearer base above a farther one, so a record
// without its own overload gets the list of its closest described base. The overloads may stand in
// any order: Layout belongs to this namespace, so a call with a Layout argument finds those
// declared later too.
template <class R> void Describe(Layout<R>&, const void*) {}

// No row tests this class by itself; its list is used when one is met inside another record. The
// same holds for the other entry classes that are described here but have no row.
template <class R> void Describe(Layout<R>& layout, const IndexedNameSetting*)
{
    layout.Owned("IndexedNameSetting::m_Name", &IndexedNameSetting::m_Name);
}

// Listing a container is enough: its elements are marked and compared by the overloads for the
// element type.
template <class R> void Describe(Layout<R>& layout, const AddressListSetting*)
{
    layout.Owned("AddressListSetting::m_GroupChoiceName", &AddressListSetting::m_GroupChoiceName);
    layout.Owned("AddressListSetting::m_Password", &AddressListSetting::m_Password);
    layout.Owned("AddressListSetting::m_Names", &AddressListSetting::m_Names);
    layout.Owned("AddressListSetting::m_PortAddresses", &AddressListSetting::m_PortAddresses);
    layout.Owned("AddressListSetting::m_TextArrays", &AddressListSetting::m_TextArrays);
}

template <class R> void Describe(Layout<R>& layout, const PortAddressEntry*)
{
    layout.Owned("PortAddressEntry::m_Name", &PortAddressEntry::m_Name);
    layout.Owned("PortAddressEntry::m_Password", &PortAddressEntry::m_Password);
}

// Whatever is not listed counts as plain bytes. In the owned lists those bytes are not filled by
// the pattern, as MarkedEntry sets named members so that the kind stays valid, but the comparison
// still covers all of them.
template <class R> void Describe(Layout<R>& layout, const SubCommand*)
{
    layout.Owned("SubCommand::m_DescriptionText", &SubCommand::m_DescriptionText);
}

template <class R> void Describe(Layout<R>& layout, const LinkSetting*)
{
    layout.Owned("LinkSetting::m_AllowedFunctions", &LinkSetting::m_AllowedFunctions);
}

template <class R> void Describe(Layout<R>& layout, const UserCommSetting*)
{
    layout.Owned("UserCommSetting::m_CommandName", &UserCommSetting::m_CommandName);
    layout.Owned("UserCommSetting::m_Trigger", &UserCommSetting::m_Trigger);
    layout.Owned("UserCommSetting::m_SubCommands", &UserCommSetting::m_SubCommands);
}

template <class R> void Describe(Layout<R>& layout, const CommInterfaceSetting*)
{
    layout.Owned("CommInterfaceSetting::m_ProtocolName", &CommInterfaceSetting::m_ProtocolName);
    layout.Owned("CommInterfaceSetting::m_InterfaceName", &CommInterfaceSetting::m_InterfaceName);
    layout.Owned("CommInterfaceSetting::m_UserComms", &CommInterfaceSetting::m_UserComms);
    layout.Owned("CommInterfaceSetting::m_FilePath", &CommInterfaceSetting::m_FilePath);
    layout.Owned("CommInterfaceSetting::m_VersionText", &CommInterfaceSetting::m_VersionText);
}

template <class R> void Describe(Layout<R>& layout, const ProjectArraySetting*)
{
    layout.Owned("ProjectArraySetting::m_Interfaces", &ProjectArraySetting::m_Interfaces);
}

template <class R> void Describe(Layout<R>& layout, const NetworkAddressSetting*)
{
    layout.Owned("NetworkAddressSetting::m_IpAddress", &NetworkAddressSetting::m_IpAddress);
    layout.Owned("NetworkAddressSetting::m_SetIpAddress", &NetworkAddressSetting::m_SetIpAddress);
    layout.Owned("NetworkAddressSetting::m_SubnetMask", &NetworkAddressSetting::m_SubnetMask);
    layout.Owned("NetworkAddressSetting::m_DefaultGateway", &NetworkAddressSetting::m_DefaultGateway);
    layout.Owned("NetworkAddressSetting::m_Comment", &NetworkAddressSetting::m_Comment);
    layout.Owned("NetworkAddressSetting::m_field8", &NetworkAddressSetting::m_field8);
}

template <class R> void Describe(Layout<R>& layout, const CommunicationPortList*)
{
    layout.Owned("CommunicationPortList::m_Entries", &CommunicationPortList::m_Entries);
}

template <class R> void Describe(Layout<R>& layout, const OwnedRecordArray*)
{
    layout.Owned("OwnedRecordArray::m_Links", &OwnedRecordArray::m_Links);
}

template <class R> void Describe(Layout<R>& layout, const ListEntrySetting*)
{
    layout.Owned("ListEntrySetting::m_field1", &ListEntrySetting::m_field1);
}

template <class R> void Describe(Layout<R>& layout, const EthernetTableSetting*)
{
    layout.Owned("EthernetTableSetting::m_field2", &EthernetTableSetting::m_field2);
    layout.Owned("EthernetTableSetting::m_field4", &EthernetTableSetting::m_field4);
    layout.Owned("EthernetTableSetting::m_field8", &EthernetTableSetting::m_field8);
    layout.Owned("EthernetTableSetting::m_field9", &EthernetTableSetting::m_field9);
    layout.Owned("EthernetTableSetting::m_field10", &EthernetTableSetting::m_field10);
}

// m_field9 is itself a record with lists, and m_field7 is an array of entries with texts, so both
// are marked through the descriptions of their own types instead of by bytes here.
template <class R> void Describe(Layout<R>& layout, const EthernetSetting*)
{
    layout.Owned("EthernetSetting::m_field2", &EthernetSetting::m_field2);
    layout.Owned("EthernetSetting::m_MasterIpAddress", &EthernetSetting::m_MasterIpAddress);
    layout.Owned("EthernetSetting::m_field7", &EthernetSetting::m_field7);
    layout.Owned("EthernetSetting::m_field9", &EthernetSetting::m_field9);
}

template <class R> void Describe(Layout<R>& layout, const GroupedArraySetting*)
{
    layout.Owned("GroupedArraySetting::m_Quadruples", &GroupedArraySetting::m_Quadruples);
    layout.Owned("GroupedArraySetting::m_field6", &GroupedArraySetting::m_field6);
    layout.Owned("GroupedArraySetting::m_Texts", &GroupedArraySetting::m_Texts);
}

template <class R> void Describe(Layout<R>& layout, const TextListSetting*)
{
    layout.Owned("TextListSetting::m_field1", &TextListSetting::m_field1);
    layout.Owned("TextListSetting::m_field2", &TextListSetting::m_field2);
    layout.Owned("TextListSetting::m_SubHostHandles", &TextListSetting::m_SubHostHandles);
}

template <class R> void Describe(Layout<R>& layout, const WordArrayRecord*)
{
    layout.Owned("WordArrayRecord::m_Values", &WordArrayRecord::m_Values);
}

template <class R> void Describe(Layout<R>& layout, const DataLimitBlock*)
{
    layout.Owned("DataLimitBlock::m_TitleText", &DataLimitBlock::m_TitleText);
}

template <class R> void Describe(Layout<R>& layout, const AlarmLogColumn*)
{
    layout.Owned("AlarmLogColumn::m_Title", &AlarmLogColumn::m_Title);
}

template <class R> void Describe(Layout<R>& layout, const SizeLimitEntry*)
{
    layout.Owned("SizeLimitEntry::m_FileName", &SizeLimitEntry::m_FileName);
}

template <class R> void Describe(Layout<R>& layout, const LampStateRecord*)
{
    layout.Owned("LampStateRecord::m_Name", &LampStateRecord::m_Name);
    layout.Owned("LampStateRecord::m_Text", &LampStateRecord::m_Text);
    layout.Owned("LampStateRecord::m_StyleName", &LampStateRecord::m_StyleName);
    layout.Owned("LampStateRecord::m_ScriptName", &LampStateRecord::m_ScriptName);
}

// The bottom of the chain for the screen objects: seven spans that the figures and parts end up
// with through their own Describe calls. An owning member added to ScreenObjectRecord is listed
// here once and then holds for the derived records too.
template <class R> void Describe(Layout<R>& layout, const ScreenObjectRecord*)
{
    layout.Owned("ScreenObjectRecord::m_Objects", &ScreenObjectRecord::m_Objects);
    layout.Owned("ScreenObjectRecord::m_Text", &ScreenObjectRecord::m_Text);
    layout.Owned("ScreenObjectRecord::m_ObjectName", &ScreenObjectRecord::m_ObjectName);
    layout.Owned("ScreenObjectRecord::m_ObjectComment", &ScreenObjectRecord::m_ObjectComment);
    layout.Owned("ScreenObjectRecord::m_DesignPictureFiles", &ScreenObjectRecord::m_DesignPictureFiles);
    layout.Owned("ScreenObjectRecord::m_ListTypeCodes", &ScreenObjectRecord::m_ListTypeCodes);
    layout.Owned("ScreenObjectRecord::m_ListRecords", &ScreenObjectRecord::m_ListRecords);
}

// Passing the same layout on to the base's list keeps R as the outermost class, so the base's
// members are registered at their offset inside the record under test. Leaving the call out would
// let the pattern overwrite the texts of ScreenObjectRecord.
template <class R> void Describe(Layout<R>& layout, const FigureRecord*)
{
    layout.Owned("FigureRecord::m_field11", &FigureRecord::m_field11);
    Describe(layout, static_cast<const ScreenObjectRecord*>(nullptr));
}

// Adds no spans of its own, which says that what this level declares is plain data; the call keeps
// the chain to the figure and the object level whole.
template <class R> void Describe(Layout<R>& layout, const PartAppearanceRecord*)
{
    Describe(layout, static_cast<const FigureRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const PartsRecord*)
{
    layout.Owned("PartsRecord::m_KindName", &PartsRecord::m_KindName);
    layout.Owned("PartsRecord::m_Font", &PartsRecord::m_Font);
    layout.Owned("PartsRecord::m_SecondFont", &PartsRecord::m_SecondFont);
    layout.Owned("PartsRecord::m_Comment", &PartsRecord::m_Comment);
    layout.Owned("PartsRecord::m_Trigger", &PartsRecord::m_Trigger);
    layout.Owned("PartsRecord::m_ConditionTexts", &PartsRecord::m_ConditionTexts);
    layout.Owned("PartsRecord::m_ConditionTagHandles", &PartsRecord::m_ConditionTagHandles);
    // Left out on purpose, since the copy keeps the destination's own index. This applies to the
    // records derived from PartsRecord as well, because they reach this line through their base
    // call.
    layout.Kept(&PartsRecord::m_TransientIndex);
    Describe(layout, static_cast<const PartAppearanceRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const AlarmLogRecord*)
{
    layout.Owned("AlarmLogRecord::m_Columns", &AlarmLogRecord::m_Columns);
    Describe(layout, static_cast<const PartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const BitCommandRecord*)
{
    layout.Owned("BitCommandRecord::m_Texts", &BitCommandRecord::m_Texts);
    Describe(layout, static_cast<const PartsRecord*>(nullptr));
}

// Its two texts come on top of the sixteen spans from PartsRecord downwards, which gives the
// button records at least eighteen.
template <class R> void Describe(Layout<R>& layout, const ButtonPartsRecord*)
{
    layout.Owned("ButtonPartsRecord::m_field2", &ButtonPartsRecord::m_OffStateText);
    layout.Owned("ButtonPartsRecord::m_field4", &ButtonPartsRecord::m_OnStateText);
    Describe(layout, static_cast<const PartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const ByteArrayRecord*)
{
    layout.Owned("ByteArrayRecord::m_Bytes", &ByteArrayRecord::m_Bytes);
}

// Five spans of its own and sixteen from the part level below make 21, the starting point for the
// records that call this list.
template <class R> void Describe(Layout<R>& layout, const DataPartsRecord*)
{
    layout.Owned("DataPartsRecord::m_TagTexts", &DataPartsRecord::m_TagTexts);
    layout.Owned("DataPartsRecord::m_field5", &DataPartsRecord::m_field5);
    layout.Owned("DataPartsRecord::m_field12", &DataPartsRecord::m_field12);
    layout.Owned("DataPartsRecord::m_LimitA", &DataPartsRecord::m_LimitA);
    layout.Owned("DataPartsRecord::m_LimitB", &DataPartsRecord::m_LimitB);
    Describe(layout, static_cast<const PartsRecord*>(nullptr));
}

// An overload with nothing but the base call has the same effect as having none, since the nearest
// described base would be chosen anyway. It marks the place where an owning member added to this
// class has to be listed.
template <class R> void Describe(Layout<R>& layout, const CalendarRecord*)
{
    Describe(layout, static_cast<const DataPartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const ChannelSetting*)
{
    layout.Owned("ChannelSetting::m_AddressText", &ChannelSetting::m_AddressText);
    layout.Owned("ChannelSetting::m_ColorRange", &ChannelSetting::m_ColorRange);
    layout.Owned("ChannelSetting::m_field5", &ChannelSetting::m_field5);
}

template <class R> void Describe(Layout<R>& layout, const ChrInputRecord*)
{
    Describe(layout, static_cast<const DataPartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const ColouredFigureRecord*)
{
    Describe(layout, static_cast<const FigureRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const MultiPointFigureRecord*)
{
    layout.Owned("MultiPointFigureRecord::m_Vertices", &MultiPointFigureRecord::m_Vertices);
    Describe(layout, static_cast<const ColouredFigureRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const RectangleFigureRecord*)
{
    layout.Owned("RectangleFigureRecord::m_CornerPoints", &RectangleFigureRecord::m_CornerPoints);
    Describe(layout, static_cast<const ColouredFigureRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const ArcFigureRecord*)
{
    Describe(layout, static_cast<const ColouredFigureRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const ChildObjectRecord*)
{
    layout.Owned("ChildObjectRecord::m_PopupScreenName", &ChildObjectRecord::m_PopupScreenName);
    Describe(layout, static_cast<const ColouredFigureRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const PictureFigureRecord*)
{
    Describe(layout, static_cast<const FigureRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const WindowsFontEntry*)
{
    layout.Owned("WindowsFontEntry::m_FaceName", &WindowsFontEntry::m_FaceName);
    layout.Owned("WindowsFontEntry::m_StyleName", &WindowsFontEntry::m_StyleName);
}

template <class R> void Describe(Layout<R>& layout, const NumberedText*)
{
    layout.Owned("NumberedText::m_Text", &NumberedText::m_Text);
}

template <class R> void Describe(Layout<R>& layout, const ConditionTextRecord*)
{
    layout.Owned("ConditionTextRecord::m_Text", &ConditionTextRecord::m_Text);
}

template <class R> void Describe(Layout<R>& layout, const DWordListRecord*)
{
    layout.Owned("DWordListRecord::m_Key", &DWordListRecord::m_Key);
    layout.Owned("DWordListRecord::m_Values", &DWordListRecord::m_Values);
}

template <class R> void Describe(Layout<R>& layout, const DeviceAddressRef*)
{
    layout.Owned("DeviceAddressRef::m_AddressText", &DeviceAddressRef::m_AddressText);
}

template <class R> void Describe(Layout<R>& layout, const IndexedTextEntry*)
{
    layout.Owned("IndexedTextEntry::m_Text", &IndexedTextEntry::m_Text);
}

template <class R> void Describe(Layout<R>& layout, const IndexedTextRecord*)
{
    layout.Owned("IndexedTextRecord::m_Text", &IndexedTextRecord::m_Text);
}

// A lamp adds no owning member. Its 18 spans come from the levels below: 2 from ButtonPartsRecord,
// 8 from PartsRecord including the kept index, none from PartAppearanceRecord, 1 from FigureRecord
// and 7 from ScreenObjectRecord. The remaining bytes, whichever level declares them, get the
// pattern.
template <class R> void Describe(Layout<R>& layout, const LampRecord*)
{
    Describe(layout, static_cast<const ButtonPartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const LargeOptionsSetting*)
{
    layout.Owned("LargeOptionsSetting::m_CardOutputAAddressText", &LargeOptionsSetting::m_CardOutputAAddressText);
    layout.Owned("LargeOptionsSetting::m_FileName1", &LargeOptionsSetting::m_FileName1);
    layout.Owned("LargeOptionsSetting::m_FileName2", &LargeOptionsSetting::m_FileName2);
    layout.Owned("LargeOptionsSetting::m_Texts", &LargeOptionsSetting::m_Texts);
}

template <class R> void Describe(Layout<R>& layout, const ManyTextSetting*)
{
    layout.Owned("ManyTextSetting::m_OutputNames", &ManyTextSetting::m_OutputNames);
    layout.Owned("ManyTextSetting::m_OperationLogNames", &ManyTextSetting::m_OperationLogNames);
}

// The boundary texts are registered as one member, so a wrong one among them is reported under the
// common name m_BoundaryAddressTexts.
template <class R> void Describe(Layout<R>& layout, const MeterRecord*)
{
    layout.Owned("MeterRecord::m_MinimumText", &MeterRecord::m_MinimumText);
    layout.Owned("MeterRecord::m_MaximumText", &MeterRecord::m_MaximumText);
    layout.Owned("MeterRecord::m_BoundaryAddressTexts", &MeterRecord::m_BoundaryAddressTexts);
    Describe(layout, static_cast<const DataPartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const MonitorValueRecord*)
{
    layout.Owned("MonitorValueRecord::m_AddressText", &MonitorValueRecord::m_AddressText);
    layout.Owned("MonitorValueRecord::m_Comment", &MonitorValueRecord::m_Comment);
}

template <class R> void Describe(Layout<R>& layout, const MonitorItemRecord*)
{
    layout.Owned("MonitorItemRecord::m_Texts", &MonitorItemRecord::m_Texts);
}

template <class R> void Describe(Layout<R>& layout, const MonitorTextListRecord*)
{
    layout.Owned("MonitorTextListRecord::m_Texts", &MonitorTextListRecord::m_Texts);
    layout.Owned("MonitorTextListRecord::m_Name", &MonitorTextListRecord::m_Name);
}

template <class R> void Describe(Layout<R>& layout, const MultiLampStateRecord*)
{
    layout.Owned("MultiLampStateRecord::m_field3", &MultiLampStateRecord::m_field3);
    layout.Owned("MultiLampStateRecord::m_field8", &MultiLampStateRecord::m_field8);
}

template <class R> void Describe(Layout<R>& layout, const NamedTextRecord*)
{
    layout.Owned("NamedTextRecord::m_Name", &NamedTextRecord::m_Name);
    layout.Owned("NamedTextRecord::m_field2", &NamedTextRecord::m_field2);
    layout.Owned("NamedTextRecord::m_field4", &NamedTextRecord::m_field4);
    layout.Owned("NamedTextRecord::m_field6", &NamedTextRecord::m_field6);
    layout.Owned("NamedTextRecord::m_field8", &NamedTextRecord::m_field8);
    layout.Owned("NamedTextRecord::m_field10", &NamedTextRecord::m_field10);
    layout.Owned("NamedTextRecord::m_field12", &NamedTextRecord::m_field12);
    layout.Owned("NamedTextRecord::m_field15", &NamedTextRecord::m_field15);
    layout.Owned("NamedTextRecord::m_field17", &NamedTextRecord::m_field17);
}

template <class R> void Describe(Layout<R>& layout, const NumDisplayRecord*)
{
    Describe(layout, static_cast<const DataPartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const NumInputRecord*)
{
    Describe(layout, static_cast<const DataPartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const NumberListRecord*)
{
    layout.Owned("NumberListRecord::m_Numbers", &NumberListRecord::m_Numbers);
}

template <class R> void Describe(Layout<R>& layout, const OptionsSetting*)
{
    layout.Owned("OptionsSetting::m_TagName", &OptionsSetting::m_TagName);
}

template <class R> void Describe(Layout<R>& layout, const OrderedIndexSetting*)
{
    layout.Owned("OrderedIndexSetting::m_Order", &OrderedIndexSetting::m_Order);
}

template <class R> void Describe(Layout<R>& layout, const PictureDisplayRecord*)
{
    layout.Owned("PictureDisplayRecord::m_PictureNumbers", &PictureDisplayRecord::m_PictureNumbers);
    Describe(layout, static_cast<const PartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const PotentioMeterRecord*)
{
    Describe(layout, static_cast<const PartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const PrintButtonRecord*)
{
    layout.Owned("PrintButtonRecord::m_ThirdText", &PrintButtonRecord::m_ThirdText);
    layout.Owned("PrintButtonRecord::m_SecondText", &PrintButtonRecord::m_SecondText);
    Describe(layout, static_cast<const ButtonPartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const PrintCommandRecord*)
{
    Describe(layout, static_cast<const PartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const ProjectFlagsSetting*)
{
    layout.Owned("ProjectFlagsSetting::m_DefaultProjectFolder", &ProjectFlagsSetting::m_DefaultProjectFolder);
    layout.Owned("ProjectFlagsSetting::m_AutoSaveFolder", &ProjectFlagsSetting::m_AutoSaveFolder);
    layout.Owned("ProjectFlagsSetting::m_OrderedIndex", &ProjectFlagsSetting::m_OrderedIndex);
}

// The one span covers the whole condition, whose texts are handled by the description of its own
// type.
template <class R> void Describe(Layout<R>& layout, const ProjectTriggerSetting*)
{
    layout.Owned("ProjectTriggerSetting::m_Condition", &ProjectTriggerSetting::m_Condition);
}

template <class R> void Describe(Layout<R>& layout, const ScreenButtonRecord*)
{
    Describe(layout, static_cast<const ButtonPartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const ScreenCommandRecord*)
{
    layout.Owned("ScreenCommandRecord::m_Texts", &ScreenCommandRecord::m_Texts);
    Describe(layout, static_cast<const PartsRecord*>(nullptr));
}

// The chain goes straight to ScreenObjectRecord here and skips the figure and part levels; the
// base call has to name the class whose list this record really inherits.
template <class R> void Describe(Layout<R>& layout, const ScreenListRecord*)
{
    layout.Owned("ScreenListRecord::m_Screens", &ScreenListRecord::m_Screens);
    layout.Owned("ScreenListRecord::m_ChosenScreens", &ScreenListRecord::m_ChosenScreens);
    Describe(layout, static_cast<const ScreenObjectRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const ScreenRecord*)
{
    layout.Owned("ScreenRecord::m_Name", &ScreenRecord::m_Name);
}

template <class R> void Describe(Layout<R>& layout, const ScriptCommandRecord*)
{
    Describe(layout, static_cast<const PartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const StyledTextItemRecord*)
{
    layout.Owned("StyledTextItemRecord::m_TextItem", &StyledTextItemRecord::m_TextItem);
}

template <class R> void Describe(Layout<R>& layout, const TextAndWordsRecord*)
{
    layout.Owned("TextAndWordsRecord::m_Texts", &TextAndWordsRecord::m_Texts);
}

template <class R> void Describe(Layout<R>& layout, const TextArraysRecord*)
{
    layout.Owned("TextArraysRecord::m_field1", &TextArraysRecord::m_field1);
    layout.Owned("TextArraysRecord::m_References", &TextArraysRecord::m_References);
    layout.Owned("TextArraysRecord::m_Texts", &TextArraysRecord::m_Texts);
}

template <class R> void Describe(Layout<R>& layout, const AddressUseEntry*)
{
    layout.Owned("AddressUseEntry::m_Name", &AddressUseEntry::m_Name);
}

template <class R> void Describe(Layout<R>& layout, const DeviceListEntry*)
{
    layout.Owned("DeviceListEntry::m_DisplayText", &DeviceListEntry::m_DisplayText);
    layout.Owned("DeviceListEntry::m_Symbol", &DeviceListEntry::m_Symbol);
    layout.Owned("DeviceListEntry::m_ExtraText", &DeviceListEntry::m_ExtraText);
}

template <class R> void Describe(Layout<R>& layout, const TextFigureRecord*)
{
    layout.Owned("TextFigureRecord::m_FigureText", &TextFigureRecord::m_FigureText);
    layout.Owned("TextFigureRecord::m_TextFont", &TextFigureRecord::m_TextFont);
    Describe(layout, static_cast<const FigureRecord*>(nullptr));
}

// An empty list for a class whose members are all plain data. MarkValue on a MessageFont therefore
// sets its bytes directly, which is what the overload for the owned font pointer counts on.
template <class R> void Describe(Layout<R>&, const MessageFont*) {}

template <class R> void Describe(Layout<R>& layout, const TextFontRecord*)
{
    layout.Owned("TextFontRecord::m_Text", &TextFontRecord::m_Text);
    layout.Owned("TextFontRecord::m_OwnFont", &TextFontRecord::m_OwnFont);
}

template <class R> void Describe(Layout<R>& layout, const TextFontTable*)
{
    layout.Owned("TextFontTable::m_TextFonts", &TextFontTable::m_TextFonts);
}

template <class R> void Describe(Layout<R>& layout, const LabelUsageEntry*)
{
    layout.Owned("LabelUsageEntry::m_Name", &LabelUsageEntry::m_Name);
}

// The two lists of this class come before the fonts of TextFontTable, so with a mismatch in both
// the label side is reported first.
template <class R> void Describe(Layout<R>& layout, const LabelTable*)
{
    layout.Owned("LabelTable::m_Labels", &LabelTable::m_Labels);
    layout.Owned("LabelTable::m_Usage", &LabelTable::m_Usage);
    Describe(layout, static_cast<const TextFontTable*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const ConditionListRecord*)
{
    layout.Owned("ConditionListRecord::m_Elements", &ConditionListRecord::m_Elements);
    Describe(layout, static_cast<const ConditionTextRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const TextItemRecord*)
{
    layout.Owned("TextItemRecord::m_Text", &TextItemRecord::m_Text);
}

template <class R> void Describe(Layout<R>& layout, const TextValuesEntry*)
{
    layout.Owned("TextValuesEntry::m_Text", &TextValuesEntry::m_Text);
}

template <class R> void Describe(Layout<R>& layout, const ThreeTextRecord*)
{
    layout.Owned("ThreeTextRecord::m_UserName", &ThreeTextRecord::m_UserName);
    layout.Owned("ThreeTextRecord::m_VersionText", &ThreeTextRecord::m_VersionText);
    layout.Owned("ThreeTextRecord::m_CompanyName", &ThreeTextRecord::m_CompanyName);
}

template <class R> void Describe(Layout<R>& layout, const TimerRecord*)
{
    Describe(layout, static_cast<const PartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const TriggerConditionSetting*)
{
    layout.Owned("TriggerConditionSetting::m_Note", &TriggerConditionSetting::m_Note);
    layout.Owned("TriggerConditionSetting::m_SecondNote", &TriggerConditionSetting::m_SecondNote);
    layout.Owned("TriggerConditionSetting::m_TriggerText", &TriggerConditionSetting::m_TriggerText);
}

template <class R> void Describe(Layout<R>& layout, const UserSettingsRecord*)
{
    layout.Owned("UserSettingsRecord::m_InitialFolder", &UserSettingsRecord::m_InitialFolder);
    layout.Owned("UserSettingsRecord::m_WorkingFolder", &UserSettingsRecord::m_WorkingFolder);
    layout.Owned("UserSettingsRecord::m_ProjectName", &UserSettingsRecord::m_ProjectName);
    layout.Owned("UserSettingsRecord::m_SourceFolder", &UserSettingsRecord::m_SourceFolder);
}

template <class R> void Describe(Layout<R>& layout, const ValueTextRecord*)
{
    layout.Owned("ValueTextRecord::m_Text", &ValueTextRecord::m_Text);
}

template <class R> void Describe(Layout<R>& layout, const VideoDisplayRecord*)
{
    Describe(layout, static_cast<const PartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const WordButtonRecord*)
{
    Describe(layout, static_cast<const ButtonPartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const WordCommandRecord*)
{
    layout.Owned("WordCommandRecord::m_Texts", &WordCommandRecord::m_Texts);
    Describe(layout, static_cast<const PartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const BitButtonRecord*)
{
    Describe(layout, static_cast<const ButtonPartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const AlarmListDisplayRecord*)
{
    layout.Owned("AlarmListDisplayRecord::m_Values", &AlarmListDisplayRecord::m_Values);
    layout.Owned("AlarmListDisplayRecord::m_FlagTables", &AlarmListDisplayRecord::m_FlagTables);
    Describe(layout, static_cast<const PartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const BarGraphRecord*)
{
    layout.Owned("BarGraphRecord::m_Bars", &BarGraphRecord::m_Bars);
    Describe(layout, static_cast<const DataPartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const MessageDisplayRecord*)
{
    layout.Owned("MessageDisplayRecord::m_FixedText", &MessageDisplayRecord::m_FixedText);
    layout.Owned("MessageDisplayRecord::m_Variables", &MessageDisplayRecord::m_Variables);
    Describe(layout, static_cast<const DataPartsRecord*>(nullptr));
}

// The three state members are registered apart, so the message says which of them was lost; the
// button, part and object levels follow through the base call.
template <class R> void Describe(Layout<R>& layout, const MultiLampRecord*)
{
    layout.Owned("MultiLampRecord::m_StateTemplate", &MultiLampRecord::m_StateTemplate);
    layout.Owned("MultiLampRecord::m_StateTexts", &MultiLampRecord::m_StateTexts);
    layout.Owned("MultiLampRecord::m_DefaultStateText", &MultiLampRecord::m_DefaultStateText);
    Describe(layout, static_cast<const ButtonPartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const PieChartRecord*)
{
    layout.Owned("PieChartRecord::m_Sectors", &PieChartRecord::m_Sectors);
    Describe(layout, static_cast<const PartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const SizeLimitsSetting*)
{
    layout.Owned("SizeLimitsSetting::m_Entries", &SizeLimitsSetting::m_Entries);
}

template <class R> void Describe(Layout<R>& layout, const TrendChartRecord*)
{
    layout.Owned("TrendChartRecord::m_Pens", &TrendChartRecord::m_Pens);
    Describe(layout, static_cast<const DataPartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const FontRecord*)
{
    layout.Owned("FontRecord::m_StyleName", &FontRecord::m_StyleName);
}

template <class R> void Describe(Layout<R>& layout, const ObjectTextRecord*)
{
    layout.Owned("ObjectTextRecord::m_Name", &ObjectTextRecord::m_Name);
    layout.Owned("ObjectTextRecord::m_KindName", &ObjectTextRecord::m_KindName);
    layout.Owned("ObjectTextRecord::m_AddressText", &ObjectTextRecord::m_AddressText);
    layout.Owned("ObjectTextRecord::m_TriggerTypeText", &ObjectTextRecord::m_TriggerTypeText);
    layout.Owned("ObjectTextRecord::m_TriggerText", &ObjectTextRecord::m_TriggerText);
    layout.Owned("ObjectTextRecord::m_Tip", &ObjectTextRecord::m_Tip);
    layout.Owned("ObjectTextRecord::m_AddressTip", &ObjectTextRecord::m_AddressTip);
    layout.Owned("ObjectTextRecord::m_TriggerTip", &ObjectTextRecord::m_TriggerTip);
    layout.Owned("ObjectTextRecord::m_Security1Text", &ObjectTextRecord::m_Security1Text);
    layout.Owned("ObjectTextRecord::m_Security2Text", &ObjectTextRecord::m_Security2Text);
    layout.Owned("ObjectTextRecord::m_MessageNumberText", &ObjectTextRecord::m_MessageNumberText);
    layout.Owned("ObjectTextRecord::m_DisplayText", &ObjectTextRecord::m_DisplayText);
    layout.Owned("ObjectTextRecord::m_MessageText", &ObjectTextRecord::m_MessageText);
    layout.Owned("ObjectTextRecord::m_VisibleTriggerTypeText", &ObjectTextRecord::m_VisibleTriggerTypeText);
    layout.Owned("ObjectTextRecord::m_VisibleTriggerText", &ObjectTextRecord::m_VisibleTriggerText);
    layout.Owned("ObjectTextRecord::m_field33", &ObjectTextRecord::m_field33);
    layout.Owned("ObjectTextRecord::m_VisibleTriggerTip", &ObjectTextRecord::m_VisibleTriggerTip);
}

template <class R> void Describe(Layout<R>& layout, const OnlineScreenData*)
{
    layout.Owned("OnlineScreenData::m_Map", &OnlineScreenData::m_Map);
}

template <class R> void Describe(Layout<R>& layout, const StationTable*)
{
    layout.Owned("StationTable::m_Stations", &StationTable::m_Stations);
}


template <class R> void Describe(Layout<R>& layout, const RecordArraySetting*)
{
    layout.Owned("RecordArraySetting::m_Options", &RecordArraySetting::m_Options);
}

template <class R> void Describe(Layout<R>& layout, const SixteenEntryTable*)
{
    layout.Owned("SixteenEntryTable::m_Entries", &SixteenEntryTable::m_Entries);
}

template <class R> void Describe(Layout<R>& layout, const EntityRowListRecord*)
{
    layout.Owned("EntityRowListRecord::m_Rows", &EntityRowListRecord::m_Rows);
}

template <class R> void Describe(Layout<R>& layout, const EntityRowRecord*)
{
    layout.Owned("EntityRowRecord::m_field2", &EntityRowRecord::m_field2);
    layout.Owned("EntityRowRecord::m_field4", &EntityRowRecord::m_field4);
}

template <class R> void Describe(Layout<R>& layout, const FileListRecord*)
{
    layout.Owned("FileListRecord::m_Files", &FileListRecord::m_Files);
    layout.Owned("FileListRecord::m_BaseFolder", &FileListRecord::m_BaseFolder);
    // m_Target keeps what the constructor gave it on both sides and is not compared, so the test
    // makes no statement about its value in a copy.
    layout.Kept(&FileListRecord::m_Target);
}

template <class R> void Describe(Layout<R>& layout, const NamedValueSetting*)
{
    layout.Owned("NamedValueSetting::m_Text", &NamedValueSetting::m_Text);
    layout.Owned("NamedValueSetting::m_Delimiters", &NamedValueSetting::m_Delimiters);
    layout.Kept(&NamedValueSetting::m_TrimFlag);
}

template <class R> void Describe(Layout<R>& layout, const KeyButtonRecord*)
{
    layout.Owned("KeyButtonRecord::m_KeyText", &KeyButtonRecord::m_KeyText);
    layout.Owned("KeyButtonRecord::m_MiddleKeyText", &KeyButtonRecord::m_MiddleKeyText);
    layout.Owned("KeyButtonRecord::m_SecondKeyText", &KeyButtonRecord::m_SecondKeyText);
    layout.Owned("KeyButtonRecord::m_field14", &KeyButtonRecord::m_LastKeyTexts);
    // The choice and its reset marker stay outside the comparison, so the four key texts and the
    // button levels below are what is checked besides the plain bytes.
    layout.Kept(&KeyButtonRecord::m_Choice);
    layout.Kept(&KeyButtonRecord::m_ChoiceResetMarker);
    Describe(layout, static_cast<const ButtonPartsRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const ObjectListsRecord*)
{
    layout.Owned("ObjectListsRecord::m_field2", &ObjectListsRecord::m_field2);
    layout.Owned("ObjectListsRecord::m_FirstAddresses", &ObjectListsRecord::m_FirstAddresses);
    layout.Owned("ObjectListsRecord::m_SecondAddresses", &ObjectListsRecord::m_SecondAddresses);
}

// Its seven spans join the nine of ScreenListRecord, which are 2 of its own and 7 from
// ScreenObjectRecord.
template <class R> void Describe(Layout<R>& layout, const ScreenFileRequest*)
{
    layout.Owned("ScreenFileRequest::m_Title", &ScreenFileRequest::m_Title);
    layout.Owned("ScreenFileRequest::m_FilePath", &ScreenFileRequest::m_FilePath);
    layout.Owned("ScreenFileRequest::m_FileName", &ScreenFileRequest::m_FileName);
    layout.Owned("ScreenFileRequest::m_ZoomText", &ScreenFileRequest::m_ZoomText);
    layout.Owned("ScreenFileRequest::m_Flags", &ScreenFileRequest::m_Flags);
    layout.Owned("ScreenFileRequest::m_ObjectLists", &ScreenFileRequest::m_ObjectLists);
    layout.Owned("ScreenFileRequest::m_ValueMap", &ScreenFileRequest::m_ValueMap);
    Describe(layout, static_cast<const ScreenListRecord*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const StructureDiagramEntry*)
{
    layout.Owned("StructureDiagramEntry::m_DisplayText", &StructureDiagramEntry::m_DisplayText);
    // The entry lists its own kind as children. That works for the description, which stores
    // functions without running them, and the marking stops after one level because MarkedEntry
    // makes nodes without children.
    layout.Owned("StructureDiagramEntry::m_SubEntries", &StructureDiagramEntry::m_SubEntries);
    Describe(layout, static_cast<const ScreenFileRequest*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const CObjectGroupItem*)
{
    layout.Owned("CObjectGroupItem::m_Name", &CObjectGroupItem::m_Name);
}

template <class R> void Describe(Layout<R>& layout, const BrowserReferenceEntry*)
{
    layout.Owned("BrowserReferenceEntry::m_Text", &BrowserReferenceEntry::m_Text);
    layout.Owned("BrowserReferenceEntry::m_Use", &BrowserReferenceEntry::m_Use);
}

template <class R> void Describe(Layout<R>& layout, const BrowserAddressEntry*)
{
    layout.Owned("BrowserAddressEntry::m_DeviceText", &BrowserAddressEntry::m_DeviceText);
    layout.Owned("BrowserAddressEntry::m_AddressText", &BrowserAddressEntry::m_AddressText);
    layout.Owned("BrowserAddressEntry::m_Comment", &BrowserAddressEntry::m_Comment);
    layout.Owned("BrowserAddressEntry::m_TagName", &BrowserAddressEntry::m_TagName);
    layout.Owned("BrowserAddressEntry::m_SpareText", &BrowserAddressEntry::m_SpareText);
    layout.Owned("BrowserAddressEntry::m_SectionStarts", &BrowserAddressEntry::m_SectionStarts);
    layout.Owned("BrowserAddressEntry::m_ReferenceTexts", &BrowserAddressEntry::m_ReferenceTexts);
    layout.Owned("BrowserAddressEntry::m_References", &BrowserAddressEntry::m_References);
    layout.Owned("BrowserAddressEntry::m_Address", &BrowserAddressEntry::m_Address);
    layout.Owned("BrowserAddressEntry::m_DisplayText", &BrowserAddressEntry::m_DisplayText);
}

template <class R> void Describe(Layout<R>& layout, const AddressUseRecord*)
{
    layout.Owned("AddressUseRecord::m_Address", &AddressUseRecord::m_Address);
    layout.Owned("AddressUseRecord::m_TagName", &AddressUseRecord::m_TagName);
    layout.Owned("AddressUseRecord::m_Comment", &AddressUseRecord::m_Comment);
    layout.Owned("AddressUseRecord::m_AddressText", &AddressUseRecord::m_AddressText);
    layout.Owned("AddressUseRecord::m_KeyText", &AddressUseRecord::m_KeyText);
    layout.Owned("AddressUseRecord::m_Uses", &AddressUseRecord::m_Uses);
}

// The span covers the entries; the DeviceAddress level has no list here, so its bytes count as
// plain. They are part of the comparison, which is why LevelRow has to run the base's CopyFrom
// before it compares.
template <class R> void Describe(Layout<R>& layout, const WordBlockMonitorRecord*)
{
    layout.Owned("WordBlockMonitorRecord::m_Entries", &WordBlockMonitorRecord::m_Entries);
}

template <class R> void Describe(Layout<R>& layout, const MonitorEntryList*)
{
    layout.Owned("MonitorEntryList::m_Entries", &MonitorEntryList::m_Entries);
}

template <class R> void Describe(Layout<R>& layout, const MonitorListRecord*)
{
    layout.Owned("MonitorListRecord::m_Items", &MonitorListRecord::m_Items);
    layout.Owned("MonitorListRecord::m_Text", &MonitorListRecord::m_Text);
}

template <class R> void Describe(Layout<R>& layout, const RecordArrayHolder*)
{
    layout.Owned("RecordArrayHolder::m_Records", &RecordArrayHolder::m_Records);
}

template <class R> void Describe(Layout<R>& layout, const AddressNode*)
{
    layout.Owned("AddressNode::m_Comment", &AddressNode::m_Comment);
    // The link to the next node must not get pattern bytes, as it would then be an address that
    // leads nowhere. A copied node is not expected to carry the link, so it is not compared.
    layout.Kept(&AddressNode::m_Next);
}

template <class R> void Describe(Layout<R>& layout, const ValueMapRecord*)
{
    layout.Owned("ValueMapRecord::m_Values", &ValueMapRecord::m_Values);
}

template <class R> void Describe(Layout<R>& layout, const ChannelDeviceEntry*)
{
    layout.Owned("ChannelDeviceEntry::m_Texts", &ChannelDeviceEntry::m_Texts);
}

// The base call brings in the three spans of ChannelSetting. The class name in each label keeps
// the two m_field5 entries apart in a message.
template <class R> void Describe(Layout<R>& layout, const ChannelListRecord*)
{
    layout.Owned("ChannelListRecord::m_Devices", &ChannelListRecord::m_Devices);
    layout.Owned("ChannelListRecord::m_Entries", &ChannelListRecord::m_Entries);
    layout.Owned("ChannelListRecord::m_Texts", &ChannelListRecord::m_Texts);
    layout.Owned("ChannelListRecord::m_Numbers", &ChannelListRecord::m_Numbers);
    layout.Owned("ChannelListRecord::m_field5", &ChannelListRecord::m_field5);
    Describe(layout, static_cast<const ChannelSetting*>(nullptr));
}

template <class R> void Describe(Layout<R>& layout, const ProjectDescriptorRecord*)
{
    layout.Owned("ProjectDescriptorRecord::m_FilePath", &ProjectDescriptorRecord::m_FilePath);
    layout.Owned("ProjectDescriptorRecord::m_Title", &ProjectDescriptorRecord::m_Title);
    layout.Owned("ProjectDescriptorRecord::m_Folder", &ProjectDescriptorRecord::m_Folder);
    layout.Owned("ProjectDescriptorRecord::m_ComponentModel", &ProjectDescriptorRecord::m_ComponentModel);
    layout.Owned("ProjectDescriptorRecord::m_PanelType", &ProjectDescriptorRecord::m_PanelType);
    // These two stay as constructed and are not compared, unlike the five members above; a copy
    // may carry them or not without changing the result.
    layout.Kept(&ProjectDescriptorRecord::m_ControllerProgramFile);
    layout.Kept(&ProjectDescriptorRecord::m_Ports);
}

// Describes the base part that the setting kinds share. The lists check the kind itself through
// typeid, so what a derived kind adds has to be tested where its own type is known, as the project
// settings tests do for a name value.
template <class R> void Describe(Layout<R>& layout, const TypedSetting*)
{
    layout.Owned("TypedSetting::m_Name", &TypedSetting::m_Name);
}

template <class R> void Describe(Layout<R>& layout, const RecordPointerList*)
{
    layout.Owned("RecordPointerList::m_Settings", &RecordPointerList::m_Settings);
}

template <class R> void Describe(Layout<R>& layout, const TextEntryListRecord*)
{
    layout.Owned("TextEntryListRecord::m_Entries", &TextEntryListRecord::m_Entries);
    layout.Owned("TextEntryListRecord::m_field3", &TextEntryListRecord::m_field3);
    layout.Owned("TextEntryListRecord::m_field4", &TextEntryListRecord::m_field4);
    layout.Owned("TextEntryListRecord::m_Texts", &TextEntryListRecord::m_Texts);
}

template <class R> void Describe(Layout<R>& layout, const NamedObjectMap*)
{
    layout.Owned("NamedObjectMap::m_Objects", &NamedObjectMap::m_Objects);
}

// Builds the description of T on the first call and returns the same object afterwards. Describe
// gets a null pointer of type const T* whose type selects the overload. Building stores the
// functions and runs none of them; that matters for a type that contains its own kind, such as
// StructureDiagramEntry, because entering SpansOf again for the same type while its static is
// being set up would be undefined.
template <class T> const Spans& SpansOf()
{
    static const Spans spans = [] {
        // is_polymorphic answers at compile time whether T has a virtual table pointer to skip, so
        // no Describe overload has to state it.
        Spans collected(sizeof(T), std::is_polymorphic<T>::value);
        Layout<T> layout(collected);
        Describe(layout, static_cast<const T*>(nullptr));
        return collected;
    }();
    return spans;
}

// One row of the table. The record type disappears behind the function object, so rows for
// different classes fit in one array; the function takes the seed and returns an empty text on
// success.
struct CopyCase
{
    const char* name;
    std::function<std::string(int)> difference; // of CopyFrom, then of the copy constructor
};

// The usual row, for a class with a default constructor, CopyFrom and a copy constructor. Both
// copies are made from the same marked source into objects of their own, so what the first way has
// copied cannot cover up a gap in the second.
template <class R> CopyCase Row(const char* name)
{
    return {name, [](int seed) {
                R source;
                // The source is constructed first and then overwritten, because marking relies on
                // working members.
                SpansOf<R>().Fill(reinterpret_cast<char*>(&source), seed);
                const char* expected = reinterpret_cast<const char*>(&source);
                // Starts as a fresh record, which is the point of the comparison: a member that
                // CopyFrom forgets still has its default here and differs from the marked source.
                R assigned;
                assigned.CopyFrom(source);
                std::string difference = SpansOf<R>().Difference(expected, reinterpret_cast<const char*>(&assigned));
                // The first problem ends the row, so a member missing from both ways is reported
                // for CopyFrom, and for the constructor once CopyFrom carries it.
                if (!difference.empty())
                    return "CopyFrom: " + difference;
                R constructed(source);
                difference = SpansOf<R>().Difference(expected, reinterpret_cast<const char*>(&constructed));
                return difference.empty() ? difference : "copy constructor: " + difference;
            }};
}
// For the records that have no CopyFrom: the assignment, then the copy constructor.
template <class R> CopyCase AssignedRow(const char* name)
{
    return {name, [](int seed) {
                R source;
                SpansOf<R>().Fill(reinterpret_cast<char*>(&source), seed);
                const char* expected = reinterpret_cast<const char*>(&source);
                R assigned;
                // The assignment goes to an object that exists already, so lists it was
                // constructed with have to be replaced and not extended.
                assigned = source;
                std::string difference = SpansOf<R>().Difference(expected, reinterpret_cast<const char*>(&assigned));
                if (!difference.empty())
                    return "assignment: " + difference;
                R constructed(source);
                difference = SpansOf<R>().Difference(expected, reinterpret_cast<const char*>(&constructed));
                return difference.empty() ? difference : "copy constructor: " + difference;
            }};
}
// For the records whose only copy is the copy constructor.
template <class R> CopyCase ConstructedRow(const char* name)
{
    // One comparison is enough here, as there is no second way to copy; the prefix keeps the
    // message in the same form as in the other rows.
    return {name, [](int seed) {
                R source;
                SpansOf<R>().Fill(reinterpret_cast<char*>(&source), seed);
                R constructed(source);
                std::string difference =
                    SpansOf<R>().Difference(reinterpret_cast<const char*>(&source), reinterpret_cast<const char*>(&constructed));
                return difference.empty() ? difference : "copy constructor: " + difference;
            }};
}
// For the records whose CopyFrom leaves the Base level to the base's own CopyFrom: CopyFrom then
// the base's copy must give the whole source; the assignment and the copy constructor take it all.
template <class R, class Base> CopyCase LevelRow(const char* name)
{
    return {name, [](int seed) {
                R source;
                SpansOf<R>().Fill(reinterpret_cast<char*>(&source), seed);
                const char* expected = reinterpret_cast<const char*>(&source);
                R levelled;
                // CopyFrom of R takes the members R declares, and the qualified call then runs the
                // base's version on the same object, which an unqualified call would not reach.
                // After both, the whole source has to be there. The bytes of both levels are
                // compared together, so the message does not say which of the two calls missed a
                // member; the offset does.
                levelled.CopyFrom(source);
                levelled.Base::CopyFrom(source);
                std::string difference = SpansOf<R>().Difference(expected, reinterpret_cast<const char*>(&levelled));
                if (!difference.empty())
                    return "CopyFrom and the base's: " + difference;
                // A new object, because levelled already holds the values and would hide a member
                // that the assignment forgets.
                R assigned;
                assigned = source;
                difference = SpansOf<R>().Difference(expected, reinterpret_cast<const char*>(&assigned));
                if (!difference.empty())
                    return "assignment: " + difference;
                R constructed(source);
                difference = SpansOf<R>().Difference(expected, reinterpret_cast<const char*>(&constructed));
                return difference.empty() ? difference : "copy constructor: " + difference;
            }};
}
} // namespace

// Runs the rows one after the other. A failure reads like "CopyFrom: byte 24" followed by the
// class name and the seed; a span mismatch names the member in place of the byte.
TEST(RecordCopy, EveryMemberReachesTheCopy)
{
    // A record class is tested when it has a row here, and the helper depends on which copies it
    // offers. A class that owns memory needs a Describe overload, or a described base that covers
    // it, before its row is added; without one the pattern overwrites its pointers.
    const CopyCase cases[] = {
    Row<AlarmLogRecord>("AlarmLogRecord"),
    Row<BitCommandRecord>("BitCommandRecord"),
    Row<ButtonPartsRecord>("ButtonPartsRecord"),
    Row<ByteArrayRecord>("ByteArrayRecord"),
    Row<CalendarRecord>("CalendarRecord"),
    Row<ChannelSetting>("ChannelSetting"),
    Row<ChrInputRecord>("ChrInputRecord"),
    Row<ColorRangeSetting>("ColorRangeSetting"),
    Row<ColouredFigureRecord>("ColouredFigureRecord"),
    Row<CommFlagsRecord>("CommFlagsRecord"),
    Row<CompactValueRecord>("CompactValueRecord"),
    Row<ConditionTextRecord>("ConditionTextRecord"),
    Row<DWordListRecord>("DWordListRecord"),
    Row<DataPartsRecord>("DataPartsRecord"),
    Row<AddressUseEntry>("AddressUseEntry"),
    Row<DeviceAddress>("DeviceAddress"),
    Row<DeviceAddressRef>("DeviceAddressRef"),
    Row<FigureRecord>("FigureRecord"),
    Row<GridFrameSettings>("GridFrameSettings"),
    Row<IndexedTextEntry>("IndexedTextEntry"),
    Row<IndexedTextRecord>("IndexedTextRecord"),
    Row<LampRecord>("LampRecord"),
    Row<LargeOptionsSetting>("LargeOptionsSetting"),
    Row<MainFrameValueRecord>("MainFrameValueRecord"),
    Row<ManyTextSetting>("ManyTextSetting"),
    Row<MeterRecord>("MeterRecord"),
    Row<MonitorAddressRecord>("MonitorAddressRecord"),
    Row<MonitorValueRecord>("MonitorValueRecord"),
    Row<MonitorItemRecord>("MonitorItemRecord"),
    Row<MonitorTextListRecord>("MonitorTextListRecord"),
    Row<MultiLampStateRecord>("MultiLampStateRecord"),
    Row<NamedTextRecord>("NamedTextRecord"),
    Row<NumDisplayRecord>("NumDisplayRecord"),
    Row<NumInputRecord>("NumInputRecord"),
    Row<NumberListRecord>("NumberListRecord"),
    Row<OptionsSetting>("OptionsSetting"),
    Row<OrderedIndexSetting>("OrderedIndexSetting"),
    Row<PartAppearanceRecord>("PartAppearanceRecord"),
    Row<PictureDisplayRecord>("PictureDisplayRecord"),
    Row<PotentioMeterRecord>("PotentioMeterRecord"),
    Row<PrintButtonRecord>("PrintButtonRecord"),
    Row<PrintCommandRecord>("PrintCommandRecord"),
    Row<ProjectFlagsSetting>("ProjectFlagsSetting"),
    Row<ProjectTriggerSetting>("ProjectTriggerSetting"),
    Row<QuadWordRecord>("QuadWordRecord"),
    Row<ScreenButtonRecord>("ScreenButtonRecord"),
    Row<ScreenCommandRecord>("ScreenCommandRecord"),
    Row<ScreenListRecord>("ScreenListRecord"),
    Row<ScreenObjectRecord>("ScreenObjectRecord"),
    Row<ScreenRecord>("ScreenRecord"),
    Row<ScriptCommandRecord>("ScriptCommandRecord"),
    Row<SingleValueEntry>("SingleValueEntry"),
    Row<SixWordRecord>("SixWordRecord"),
    Row<StyledTextItemRecord>("StyledTextItemRecord"),
    Row<TextAndWordsRecord>("TextAndWordsRecord"),
    Row<TextArraysRecord>("TextArraysRecord"),
    Row<DeviceListEntry>("DeviceListEntry"),
    Row<TextFigureRecord>("TextFigureRecord"),
    Row<TextFontRecord>("TextFontRecord"),
    Row<TextFontTable>("TextFontTable"),
    Row<LabelTable>("LabelTable"),
    Row<ConditionListRecord>("ConditionListRecord"),
    Row<TextItemRecord>("TextItemRecord"),
    Row<TextValuesEntry>("TextValuesEntry"),
    Row<ThreeTextRecord>("ThreeTextRecord"),
    Row<TimerRecord>("TimerRecord"),
    Row<TriggerConditionSetting>("TriggerConditionSetting"),
    Row<UserSettingsRecord>("UserSettingsRecord"),
    Row<ValuePairEntry>("ValuePairEntry"),
    Row<ValueTextRecord>("ValueTextRecord"),
    Row<VideoDisplayRecord>("VideoDisplayRecord"),
    Row<ViewValueRecord>("ViewValueRecord"),
    Row<WordButtonRecord>("WordButtonRecord"),
    Row<WordCommandRecord>("WordCommandRecord"),
    Row<WordPairRecord>("WordPairRecord"),
    Row<BitButtonRecord>("BitButtonRecord"),
    Row<AlarmListDisplayRecord>("AlarmListDisplayRecord"),
    Row<BarGraphRecord>("BarGraphRecord"),
    Row<MessageDisplayRecord>("MessageDisplayRecord"),
    Row<MultiLampRecord>("MultiLampRecord"),
    Row<PieChartRecord>("PieChartRecord"),
    Row<SizeLimitsSetting>("SizeLimitsSetting"),
    Row<TrendChartRecord>("TrendChartRecord"),
    Row<FontRecord>("FontRecord"),
    Row<ObjectTextRecord>("ObjectTextRecord"),
    AssignedRow<OnlineScreenData>("OnlineScreenData"),
    AssignedRow<StationTable>("StationTable"),
    Row<RecordArraySetting>("RecordArraySetting"),
    Row<SixteenEntryTable>("SixteenEntryTable"),
    Row<EntityRowListRecord>("EntityRowListRecord"),
    Row<FileListRecord>("FileListRecord"),
    Row<NamedValueSetting>("NamedValueSetting"),
    Row<KeyButtonRecord>("KeyButtonRecord"),
    Row<EthernetTableSetting>("EthernetTableSetting"),
    Row<ListEntrySetting>("ListEntrySetting"),
    Row<ScreenFileRequest>("ScreenFileRequest"),
    Row<StructureDiagramEntry>("StructureDiagramEntry"),
    Row<BrowserAddressEntry>("BrowserAddressEntry"),
    Row<AddressUseRecord>("AddressUseRecord"),
    Row<MonitorEntryList>("MonitorEntryList"),
    Row<RecordArrayHolder>("RecordArrayHolder"),
    Row<ValueMapRecord>("ValueMapRecord"),
    Row<ProjectDescriptorRecord>("ProjectDescriptorRecord"),
    Row<RecordPointerList>("RecordPointerList"),
    Row<TextEntryListRecord>("TextEntryListRecord"),
    Row<NamedObjectMap>("NamedObjectMap"),
    LevelRow<WordBlockMonitorRecord, DeviceAddress>("WordBlockMonitorRecord"),
    ConstructedRow<MonitorListRecord>("MonitorListRecord"),
    AssignedRow<AddressListSetting>("AddressListSetting"),
    AssignedRow<ChannelListRecord>("ChannelListRecord"),
    AssignedRow<CommInterfaceSetting>("CommInterfaceSetting"),
    AssignedRow<CommunicationPortList>("CommunicationPortList"),
    AssignedRow<EthernetSetting>("EthernetSetting"),
    AssignedRow<GroupedArraySetting>("GroupedArraySetting"),
    AssignedRow<OwnedRecordArray>("OwnedRecordArray"),
    AssignedRow<ProjectArraySetting>("ProjectArraySetting"),
    AssignedRow<TextListSetting>("TextListSetting"),
    AssignedRow<UserCommSetting>("UserCommSetting"),
    AssignedRow<WordArrayRecord>("WordArrayRecord"),
    Row<MultiPointFigureRecord>("MultiPointFigureRecord"),
    Row<RectangleFigureRecord>("RectangleFigureRecord"),
    Row<ArcFigureRecord>("ArcFigureRecord"),
    Row<ChildObjectRecord>("ChildObjectRecord"),
    Row<PictureFigureRecord>("PictureFigureRecord"),
    Row<WindowsFontEntry>("WindowsFontEntry"),
    Row<NumberedText>("NumberedText"),
    };
    for (const CopyCase& copyCase : cases)
    {
        // Two patterns, because one alone could match a default by chance. The values for seeds 0
        // and 29 differ at every offset, as 29 is not a multiple of 62: byte 0 is 1 in the first
        // run and 30 in the second. A fresh byte can therefore equal the pattern in one run at
        // most.
        for (int seed : {0, 29})
            EXPECT_EQ("", copyCase.difference(seed)) << copyCase.name << ", pattern " << seed;
    }
}
