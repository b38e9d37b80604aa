// The words of the editor's condition setting that one condition of a part uses: its type, its
// sub-kind (the data type of an expression), its text, its marker (0 for the first, 66 for the second)
// and the trigger-condition component's handle, with the messages and the exchange-record fields of
// that condition. The display condition is the setting's first trigger, the operation condition its
// second; each takes the words the trigger page writes for it, and the page's option word is neither's.
#pragma once
#include <cstdint>

#include "CString.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "Records/ScreenObjects/FigureTextRecord.h"

struct ConditionSettingFields
{
    int32_t& type;
    int32_t& subKind;
    CString& text;
    int32_t& marker;
    uint32_t& handle;

    static ConditionSettingFields Display(TriggerConditionSetting& s)
    {
        return {reinterpret_cast<int32_t&>(s.m_ConditionKind), s.m_ModeWord, s.m_Note, s.m_FirstMarker,
                s.m_ConditionNumbers[0]};
    }
    static ConditionSettingFields Operation(TriggerConditionSetting& s)
    {
        return {reinterpret_cast<int32_t&>(s.m_SecondConditionKind), s.m_SecondModeWord, s.m_SecondNote,
                s.m_SecondMarker, s.m_ConditionNumbers[1]};
    }
};

// What differs between the two conditions in the exchange with the trigger-condition component.
struct ConditionTrigger
{
    bool operation;
    int32_t marker; // the kind marker of the setting and the kind of the exchange record
    int32_t noneType;
    UINT check, commit, get, compile, renamed, prepare, rebuild;

    ConditionSettingFields Fields(TriggerConditionSetting& s) const
    {
        return operation ? ConditionSettingFields::Operation(s) : ConditionSettingFields::Display(s);
    }
    CString& Text(FigureTextRecord& r) const { return operation ? r.m_SecondConditionText : r.m_FirstConditionText; }
    uint32_t& Kind(FigureTextRecord& r) const { return operation ? r.m_SecondDataType : r.m_FirstDataType; }
    CArray<TextValuesEntry, const TextValuesEntry&>& Items(FigureTextRecord& r) const
    {
        return operation ? r.m_SecondTexts : r.m_FirstTexts;
    }
};
