// The screen record that the project manager, the core and the serializers exchange: the screen
// list level, the screen's words and texts, its zoom as text and factor, flag records, the
// object lists with their two address maps, and a map from 32-bit keys to 16-bit values.
#pragma once

#include <array>
#include <cstdint>

#include "CMap.h"
#include "CPtrArray.h"
#include "CString.h"
#include "Records/Screens/PackedAddressMap.h"
#include "Records/Screens/ScreenListRecord.h"

#pragma pack(push, 1)

struct SmallFlagsRecord
{
    uint16_t m_field1 = 1;
    std::array<uint16_t, 3> m_field2 = {};
    uint32_t m_field3 = 0;
};

// The screen's object lists: a 96-byte block, a text, a word and two address maps.
class ObjectListsRecord
{
public:
    // construction
    ObjectListsRecord() = default;
    ObjectListsRecord(const ObjectListsRecord& source) = default;
    ObjectListsRecord& operator=(const ObjectListsRecord& source) = default;

    // attributes
    std::array<uint32_t, 24> m_field1 = {};
    CString m_field2;
    uint32_t m_field3 = 0;
    PackedAddressMap m_FirstAddresses{10};
    PackedAddressMap m_SecondAddresses{10};
    std::array<uint32_t, 2> m_field6 = {};
};

using ScreenValueMap = CMap<uint32_t, uint32_t, uint16_t, uint16_t>;

class ScreenFileRequest : public ScreenListRecord
{
public:
    // construction
    ScreenFileRequest() = default;
    ScreenFileRequest(const ScreenFileRequest& source);
    ScreenFileRequest& operator=(const ScreenFileRequest& source) { return ScreenFileRequest::CopyFrom(source); }
    ~ScreenFileRequest() override;

    // operations: every member; the flag list and the value map end with exactly the source's
    virtual ScreenFileRequest& CopyFrom(const ScreenFileRequest& source);

    // The words the project manager fills for the screen: its key is the base's owner key.
    uint32_t& ScreenKind() { return m_field6[0]; }     // 0 base, 1 popup, 2 library, 8 diagram
    int32_t& ScreenNumber() { return reinterpret_cast<int32_t&>(m_field6[1]); }
    int32_t& ScreenWidth() { return reinterpret_cast<int32_t&>(m_field6[2]); }
    int32_t& ScreenHeight() { return reinterpret_cast<int32_t&>(m_field6[3]); }
    CString& ScreenName() { return m_field5; }
    uint32_t ScreenKind() const { return m_field6[0]; }
    int32_t ScreenNumber() const { return static_cast<int32_t>(m_field6[1]); }

    // attributes
    int32_t m_field1 = -1;
    uint32_t m_field2 = 0;
    uintptr_t m_field3 = 0;
    uint32_t m_field4 = 0;
    CString m_field5;
    std::array<uint32_t, 5> m_field6 = {};
    std::array<CString, 2> m_field7;
    std::array<uint32_t, 8> m_field8 = {1, 1, 0, 1, 1, 1, 0, 0};
    CString m_ZoomText = "50%";
    CPtrArray m_Flags; // SmallFlagsRecord*
    std::array<uint32_t, 3> m_field11 = {};
    float m_ZoomFactor = 1.0f;
    ObjectListsRecord m_ObjectLists;
    ScreenValueMap m_ValueMap{10};
    std::array<uint32_t, 2> m_field15 = {};
    std::array<uint8_t, 2> m_field16 = {};
};

#pragma pack(pop)

static_assert(sizeof(SmallFlagsRecord) == 12, "SmallFlagsRecord layout");
static_assert(sizeof(ObjectListsRecord::m_field1) == 96, "the object lists open with a 96-byte block");
