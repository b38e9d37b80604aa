// The sub-host settings of the project: a text and a text list, the sub-host address handles, the
// controller kind, the link addresses with their flags and the controller kind's protocol values.
#pragma once

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"
#include "CStringArray.h"

#pragma pack(push, 1)

class TextListSetting
{
public:
    // construction
    TextListSetting() = default;
    TextListSetting(const TextListSetting& source) = default;
    TextListSetting& operator=(const TextListSetting& source) = default;
    virtual ~TextListSetting();

    // attributes
    CString m_field1;
    CStringArray m_field2;
    CDWordArray m_SubHostHandles;  // 0 for an empty row; 64 once the host communication page opened
    int32_t m_SubHostSelection = -1; // the controller kind: -1 none, 0 or 1
    int32_t m_SubHostFlag1 = 0;      // the first link address in use
    int32_t m_SubHostFlag2 = 0;      // the second link address in use
    int32_t m_SubHostFlag3 = 0;      // the third option
    uint32_t m_SubHostHandle1 = 0;   // the two link address handles
    uint32_t m_SubHostHandle2 = 0;
    int32_t m_SubHostCode = 0; // the controller kind's protocol values
    uint8_t m_SubHostOption1 = 0;
    uint8_t m_SubHostOption2 = 0;
};

#pragma pack(pop)

static_assert(sizeof(TextListSetting) == 70, "TextListSetting layout");
