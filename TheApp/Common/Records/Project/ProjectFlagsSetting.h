// Option flags of a project, with the ordered index list whose changes the core detects
// through OrderedIndexSetting::IsDifferent.
#pragma once

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"

#pragma pack(push, 1)

class OrderedIndexSetting
{
public:
    // construction: Order starts as 0, 1, 2, 3, 4, 7, 8, 9, 10, 6, 5
    OrderedIndexSetting();
    OrderedIndexSetting(const OrderedIndexSetting& source) = default;
    OrderedIndexSetting& operator=(const OrderedIndexSetting& source) = default;
    virtual ~OrderedIndexSetting();

    // operations
    virtual OrderedIndexSetting& CopyFrom(const OrderedIndexSetting& source);
    // 0 when both hold the same eleven words and the same Order; nonzero otherwise.
    BOOL IsDifferent(const OrderedIndexSetting& other) const;

    // attributes
    uint32_t m_field1 = 1;
    std::array<uint32_t, 6> m_field2 = {};
    int32_t m_field3 = -1;
    std::array<uint32_t, 3> m_field4 = {};
    CDWordArray m_Order;
};

class ProjectFlagsSetting
{
public:
    // construction
    ProjectFlagsSetting() = default;
    ProjectFlagsSetting(const ProjectFlagsSetting& source) = default;
    ProjectFlagsSetting& operator=(const ProjectFlagsSetting& source) = default;
    virtual ~ProjectFlagsSetting();

    // operations
    virtual ProjectFlagsSetting& CopyFrom(const ProjectFlagsSetting& source);

    // attributes
    uint32_t m_AddressIncrement = 1;
    std::array<uint32_t, 3> m_field2 = {};
    uint32_t m_NotationMode = 1;
    CString m_DefaultProjectFolder;
    uint32_t m_AutoSaveInterval = 15;
    CString m_AutoSaveFolder;
    uint32_t m_AutoSave = 0;
    uint32_t m_AddressIncrementInForce = 1;
    std::array<uint32_t, 3> m_field9 = {};
    uint32_t m_field10 = 1;
    uint32_t m_field11 = 0;
    OrderedIndexSetting m_OrderedIndex;
    std::array<uint32_t, 2> m_field13 = {};
};

#pragma pack(pop)

static_assert(sizeof(OrderedIndexSetting) == 64, "OrderedIndexSetting layout");
static_assert(sizeof(ProjectFlagsSetting) == 136, "ProjectFlagsSetting layout");
