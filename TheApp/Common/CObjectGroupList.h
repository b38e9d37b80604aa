// The ordered list of screen-object references that records carry between components: owned
// items in contiguous sections, with begin and end marker items around nested groups. This holds
// the layout, copying and the basic queries and inserts that the screen-object records rely on.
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

struct GroupIdCounter
{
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

// The item array always ends with one null entry; the item count is the last section start.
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
    BOOL SetLayout(const ObjectGroupLayout& layout);

    // attributes
    int GetItemCount() const;
    uint32_t GetSectionCount() const { return m_SectionCount; }
    int GetSectionStart(uint32_t section) const;
    int GetSectionSize(uint32_t section) const;
    // Copies the item at index into item; 0 when index is not below the count.
    BOOL GetAt(int index, CObjectGroupItem& item) const;

    // operations
    // Takes ownership of item; position -1 appends to the section, otherwise it must lie inside it.
    BOOL InsertAt(CObjectGroupItem* item, uint32_t section, int position);
    void RemoveAll();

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
    void DeleteItems();
};

#pragma pack(pop)

static_assert(sizeof(CObjectGroupItem) == 20, "CObjectGroupItem layout");
static_assert(sizeof(GroupIdCounter) == 16, "GroupIdCounter layout");
static_assert(sizeof(ObjectGroupLayout) == 24, "ObjectGroupLayout layout");
static_assert(sizeof(CObjectGroupList) == 76, "CObjectGroupList layout");
