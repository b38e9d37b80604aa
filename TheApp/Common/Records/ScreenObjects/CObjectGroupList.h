// The ordered list of screen-object references that records carry between components: owned
// items in contiguous sections, with begin and end marker items around nested groups. Every
// component compiles the same list, so its queries, grouping and reordering behave alike everywhere.
#pragma once

#include <cstdint>

#include "CDWordArray.h"
#include "CPtrArray.h"
#include "CString.h"

#pragma pack(push, 1)

// One entry of a list: an object reference, or a marker reference with its group id and name.
class CObjectGroupItem
{
public:
    // construction
    CObjectGroupItem() = default;
    CObjectGroupItem(uint32_t reference, int32_t value, const CString& name);

    // attributes
    uint32_t GetReference() const { return m_Reference; }
    void SetReference(uint32_t reference) { m_Reference = reference; }
    int32_t GetValue() const { return m_Value; }
    void SetValue(int32_t value) { m_Value = value; }
    const CString& GetName() const { return m_Name; }
    void SetName(const CString& name) { m_Name = name; }

    uint32_t m_Reference = 0;
    int32_t m_Value = 0;
    uint32_t m_Reserved1 = 0;
    uint32_t m_Reserved2 = 0;
    CString m_Name;
};

// Hands out the ids that link the parts of a group spread over several sections.
struct GroupIdCounter
{
    void Reset(uint32_t value);
    // Writes the next id; 0 (without advancing) once a bounded counter reached its limit.
    BOOL Next(uint32_t& id);

    uint32_t m_First = 1;
    uint32_t m_Next = 1;
    uint32_t m_Limit = 0;
    uint32_t m_Bounded = 0;
};

// The layout that SetLayout takes.
struct ObjectGroupLayout
{
    uint32_t m_SectionCount;
    uint32_t m_MarkerLow;
    uint32_t m_MarkerHigh;
    uint32_t m_GroupsEnabled;
    uint32_t m_GroupBeginRef;
    uint32_t m_GroupEndRef;
};

// Results of GetItemKind.
enum ObjectGroupItemKind
{
    ITEM_OBJECT = 0,
    ITEM_GROUPED_OBJECT = 1,
    ITEM_GROUP_BEGIN = 2,
    ITEM_GROUP_END = 3,
};

// The item array ends with one null entry once a first item came (an unfilled list allocates
// neither array); the item count is the last section start. An
// element is a top-level unit that moves as one: an object, or a group from its begin marker to the
// matching end marker. A group never spans sections; a group over several sections is one marker
// pair per section, linked by a non-zero group id. Lookups answer -1 for "not found".
class CObjectGroupList : public CPtrArray
{
public:
    // construction: one section, or none until a layout is set
    explicit CObjectGroupList(BOOL withSection = TRUE);
    CObjectGroupList(const CObjectGroupList& source);
    ~CObjectGroupList();
    // Copies every item (as new items), the sections, the layout and the group-id counter; the use
    // count stays.
    CObjectGroupList& operator=(const CObjectGroupList& source);
    // As an assignment from source followed by source.RemoveAll(), without copying an item: the
    // items, sections, layout and group-id counter move here; the use counts stay.
    void TakeAll(CObjectGroupList& source);
    BOOL SetLayout(const ObjectGroupLayout& layout);
    // Empties target and gives it this list's sections, marker range and markers, not the counter.
    BOOL CopyLayout(CObjectGroupList& target) const;

    // attributes
    int GetItemCount() const;
    uint32_t GetSectionCount() const { return m_SectionCount; }
    int GetSectionStart(uint32_t section) const;
    int GetSectionSize(uint32_t section) const;
    // The section holding index; the section count + 1 when none does.
    uint32_t FindSection(int index) const;
    // Copies the item at index into item; 0 when index is not below the count.
    BOOL GetAt(int index, CObjectGroupItem& item) const;
    // Copies the item and sets kind (ObjectGroupItemKind; 0 when index is out of range).
    BOOL GetItemKind(int index, CObjectGroupItem& item, int& kind) const;
    // The same without finding whether an object lies inside a group (ITEM_OBJECT for every object),
    // for a walk that counts the group levels itself.
    BOOL GetMarkerKind(int index, CObjectGroupItem& item, int& kind) const;
    // The reference of an object item; 0 for a marker or an index out of range.
    uint32_t GetObjectReference(int index) const;
    // The reference and value of any item, without copying it; 0 for an index out of range.
    uint32_t GetItemReference(int index) const { return IsIndex(index) ? ItemAt(index)->m_Reference : 0; }
    int32_t GetItemValue(int index) const { return IsIndex(index) ? ItemAt(index)->m_Value : 0; }
    // The first index holding reference; the item count when none does.
    int IndexOf(uint32_t reference) const;
    // 1 with the index and section of reference; -1 with index = the item count.
    int Find(uint32_t reference, int& index, uint32_t& section) const;
    int ContainsObject(uint32_t reference) const;
    // 1 when every object of other is here; -1 at the first missing one or when other has none.
    int ContainsAll(const CObjectGroupList& other) const;
    // Items outside the reserved marker range; the item count + 1 for a section past the end.
    int GetObjectCountInSection(uint32_t section) const;
    int GetObjectCount() const;
    // Direct members of the group opened at index (a nested group counts 1); 0 for other items.
    int GetDirectMemberCount(int index) const;
    // 1: the list is one group with id 0 in one section; 2: one linked group whose pair is all of
    // each non-empty section; -1 otherwise.
    int GetGroupShape() const;
    // For each element of other, its index here (a group: its outermost begin marker; the item
    // count when absent).
    BOOL GetTopLevelIndices(const CObjectGroupList& other, CDWordArray& indices) const;
    CString GetItemName(int index) const;
    // The setters answer 0 for an index out of range.
    BOOL SetItemName(int index, const CString& name);
    BOOL SetItemValue(int index, int32_t value);
    BOOL SetItemReference(int index, uint32_t reference);

    // operations on the items
    // Takes ownership of item on success only; position -1 appends to the section, otherwise it
    // must lie inside it.
    BOOL InsertAt(CObjectGroupItem* item, uint32_t section, int position);
    // Inserts into the run of items of the section with the item's value (position counted from
    // the run's start, -1 after it); without such a run as InsertAt. Ownership as InsertAt.
    BOOL InsertByValue(CObjectGroupItem* item, uint32_t section, int position);
    // Deletes the item at index; an index past the end does nothing and still answers 1.
    BOOL RemoveAt(int index);
    // Removes an ungrouped object; 0 for a marker reference, an absent or a grouped object.
    BOOL RemoveObject(uint32_t reference);
    void RemoveAll();
    // Moves the item at index, which must lie in section, to position there (-1: the end).
    BOOL MoveWithinSection(int index, uint32_t section, int position);
    // Appends copies of the items of other to the same sections; 0 at the first refused one.
    BOOL Append(const CObjectGroupList& other);
    // Gives target this layout and copies the section's items into the same section.
    BOOL CopySection(uint32_t section, CObjectGroupList& target) const;
    // Gives target this layout and copies the element at each index (an end marker: its group).
    BOOL CollectItems(const CDWordArray& indices, CObjectGroupList& target) const;
    // Adds to target (which has this layout) each ungrouped object at an index, or the outermost
    // group around it unless target holds all of that group's objects already.
    BOOL CollectWithGroups(const CDWordArray& indices, CObjectGroupList& target) const;

    // groups
    // Wraps list (objects of this list) in new markers and moves it, grouped, to the ends of its
    // sections; -1 when list is empty or names an object that is not here, 0 when an object lies
    // in another section here.
    int Group(CObjectGroupList& list);
    int GroupNamed(CObjectGroupList& list, const CString& name);
    // Encloses each non-empty section of list in markers (a fresh linked id when several are).
    int WrapInGroup(CObjectGroupList& list);
    int WrapInGroupNamed(CObjectGroupList& list, const CString& name);
    // Moves the objects of list to the ends of their sections in list's order, with copies of
    // list's markers; 0, changing nothing, when an object of list is not in the same section here.
    int ApplyOrder(const CObjectGroupList& list);
    // ApplyOrder, with the moved block at the start of each section instead.
    int ApplyOrderAtStart(const CObjectGroupList& list);
    // Strips the outer group of each section of list and reorders the rest; 0 unless each
    // non-empty section of list is one group.
    int Ungroup(CObjectGroupList& list);
    // Removes every object of list, grouped or not, and the groups left empty; then empties list.
    // -1, changing nothing, unless every object of list is here.
    int RemoveObjects(CObjectGroupList& list);
    // Answers the item count.
    int RemoveEmptyGroups();
    int RemoveLinkedGroupMarkers();
    // Fills target (which has this layout) with the group opened at index; for a linked group the
    // first pair of that id in every section. Other items leave target alone and answer 1 too.
    int GetGroupMembers(int index, CObjectGroupList& target) const;
    // Mode 0: the outermost group around the object; mode 1: the group of the nearest begin
    // marker at or before it. 0 when there is none.
    int GetEnclosingGroup(uint32_t reference, CObjectGroupList& target, int mode) const;
    // The group that the object opens as its first item; 0 when it does not, -1 when absent.
    int GetGroupOfFirstMember(uint32_t reference, CObjectGroupList& target) const;
    // Gives list's linked group ids fresh ids from this list's counter, one per old id.
    int RenumberGroupIds(CObjectGroupList& list);

    // reordering by elements within a section; an element never leaves its group
    // Both normalise indices in place (backward: an end marker to its begin marker; forward: a
    // begin marker to its end marker) and answer 0 for an empty array or when any element cannot
    // move that far.
    BOOL CanMoveBackward(CDWordArray& indices, int steps) const;
    BOOL CanMoveForward(CDWordArray& indices, int steps) const;
    // Nothing moves unless every element can.
    BOOL MoveBackward(CDWordArray& indices, int steps);
    BOOL MoveForward(CDWordArray& indices, int steps);

    // private state (shared layout)
    CDWordArray m_SectionStarts;
    uint32_t m_SectionCount = 0;
    GroupIdCounter m_GroupIds;
    uint32_t m_UseCount = 0;
    uint32_t m_MarkerLow = 0;
    uint32_t m_MarkerHigh = 0;
    uint32_t m_GroupsEnabled = 0;
    uint32_t m_GroupBeginRef = 0;
    uint32_t m_GroupEndRef = 0;

private:
    CObjectGroupItem* ItemAt(int index) const { return static_cast<CObjectGroupItem*>(ElementAt(index)); }
    bool IsIndex(int index) const { return index >= 0 && index < GetItemCount(); }
    bool IsGroupBegin(int index) const;
    bool IsGroupEnd(int index) const;
    bool IsMarker(int index) const { return IsGroupBegin(index) || IsGroupEnd(index); }
    bool InReservedRange(uint32_t reference) const;
    int SectionEnd(uint32_t section) const;
    // The matching marker within the section; -1 when the list is unbalanced there.
    int MatchingEnd(int beginIndex) const;
    int MatchingBegin(int endIndex) const;
    // The last item of the element that starts at index.
    int ElementLast(int index) const;
    // The begin marker of the outermost group around index; -1 when it is in no group.
    int OutermostBegin(int index) const;
    BOOL CopyItemInto(CObjectGroupList& target, int index, uint32_t section) const;
    BOOL CopyRangeInto(CObjectGroupList& target, int first, int last) const;
    int BackwardTarget(int index, int steps) const;
    int ForwardTarget(int last, int steps) const;
    void MoveBlock(int first, int last, int before);
    bool PlacesMatch(const CObjectGroupList& list) const;
    void PlaceInOrder(const CObjectGroupList& list);
    int GroupWith(CObjectGroupList& list, const CString& name);
    int Wrap(CObjectGroupList& list, const CString& name);
    void DeleteItems();
    void CopyItemsFrom(const CObjectGroupList& source);
    void CopyLayoutWordsFrom(const CObjectGroupList& source);
    // A list whose arrays are unallocated holds no items and every section starts at 0.
    int StartWord(int index) const;
    // Sizes the section starts and adds the trailing null entry on a list's first item.
    void AllocateArrays();
};

#pragma pack(pop)

static_assert(sizeof(CObjectGroupItem) == 20, "CObjectGroupItem layout");
static_assert(sizeof(GroupIdCounter) == 16, "GroupIdCounter layout");
static_assert(sizeof(ObjectGroupLayout) == 24, "ObjectGroupLayout layout");
static_assert(sizeof(CObjectGroupList) == 76, "CObjectGroupList layout");
