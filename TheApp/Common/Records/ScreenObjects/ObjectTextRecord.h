// The texts of one screen object as the text view and the workspace exchange them: groups of
// texts and words and the LOGFONT of the text.
#pragma once

#include <windows.h>

#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

class ObjectTextRecord
{
public:
    // construction
    ObjectTextRecord();
    ObjectTextRecord(const ObjectTextRecord& source) = default;
    ObjectTextRecord& operator=(const ObjectTextRecord& source) = default;
    virtual ~ObjectTextRecord();

    // operations
    virtual ObjectTextRecord& CopyFrom(const ObjectTextRecord& source);

    // attributes: the first trigger's group, the tips and security texts, the text's message and
    // font, the value shown, then the visibility trigger's group.
    CString m_Name;
    CString m_KindName;
    CString m_AddressText;
    CString m_TriggerTypeText;
    CString m_TriggerText;
    int32_t m_TypeCode = -1; // 16 for a composite object
    int32_t m_TriggerKind = -1;
    uint32_t m_DataFormat = 0;
    uint32_t m_TriggerValue = 0;
    uint32_t m_ScreenKey = 0;
    uint32_t m_TriggerId = 0;
    CString m_Tip;
    CString m_AddressTip;
    CString m_TriggerTip;
    CString m_Security1Text;
    CString m_Security2Text;
    uint32_t m_ListNumber1 = 0;
    uint32_t m_ListNumber2 = 0;
    CString m_MessageNumberText;
    CString m_DisplayText;
    LOGFONTA m_Font;
    CString m_MessageText;
    uint32_t m_PasteFlag = 0;
    uint32_t m_ShadeFlag = 0; // 1 for an object found outside its screen
    uint32_t m_ValueMode = 0;
    uint32_t m_Value = 2;
    CString m_VisibleTriggerTypeText;
    CString m_VisibleTriggerText;
    int32_t m_VisibleTriggerKind = -1;
    uint32_t m_VisibleTriggerWord = 0;
    uint32_t m_VisibleTriggerValue = 0;
    uint32_t m_VisibleTriggerId = 0;
    CString m_field33;
    CString m_VisibleTriggerTip;
};

#pragma pack(pop)

static_assert(sizeof(LOGFONTA) == 60, "the text's LOGFONT is a 60-byte block");
