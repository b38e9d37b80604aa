// The fields of a part record under the names the part services use. The shared record keeps the
// member names of its own layout; these accessors give each member its meaning for the parts, so the
// services read as what they do. The state-text block sits in the kinds that draw a state text.
#pragma once
#include <cstdint>

#include "CString.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"

// Design sources of a part.
constexpr int32_t DESIGN_FROM_LIBRARY = 0;
constexpr int32_t DESIGN_FROM_PICTURES = 1;
constexpr int32_t DESIGN_PLAIN = 2;

// Type codes the part services treat apart.
constexpr int32_t PART_BIT_BUTTON = 501;
constexpr int32_t PART_KEY_BUTTON = 504;
constexpr int32_t PART_LAMP = 509;
constexpr int32_t PART_PICTURE_DISPLAY = 510;
constexpr int32_t PART_PRINT_BUTTON = 526;
constexpr int32_t PART_MULTI_LAMP = 534;
constexpr int32_t PART_MULTI_BUTTON = 535;

namespace PartFields
{
inline int32_t& TypeCode(PartsRecord& r) { return r.m_TypeCode; }
inline int32_t TypeCode(const PartsRecord& r) { return r.m_TypeCode; }
inline uint32_t OwnerScreenKey(const PartsRecord& r) { return r.m_OwnerKey; }

// Design block.
inline int32_t& DesignSource(PartsRecord& r) { return r.m_AppearanceMode; }
inline int32_t DesignSource(const PartsRecord& r) { return r.m_AppearanceMode; }
inline int32_t& DesignA(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.m_DesignNumbers[0]); }
inline int32_t DesignA(const PartsRecord& r) { return static_cast<int32_t>(r.m_DesignNumbers[0]); }
inline int32_t& DesignB(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.m_DesignNumbers[1]); }
inline int32_t DesignB(const PartsRecord& r) { return static_cast<int32_t>(r.m_DesignNumbers[1]); }
// The text drawing reads a common-address mode of 1 as "no state text".
inline int32_t& NoTextFlag(PartsRecord& r) { return r.m_CommonAddressMode; }

// Texts and fonts.
inline uint32_t& TextSource(PartsRecord& r) { return r.m_TextSource; }
inline uint32_t TextSource(const PartsRecord& r) { return r.m_TextSource; }
inline CString& Name(PartsRecord& r) { return r.m_KindName; }
inline const CString& Name(const PartsRecord& r) { return r.m_KindName; }
inline int32_t& PanelFontNumber(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.m_FontNumber); }
inline int32_t& TextSizeWord(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.m_FontSizeCode); }
inline int32_t& MagnificationX(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.WidthScale()); }
inline int32_t& MagnificationY(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.HeightScale()); }
inline uint8_t& TextSizeByte(PartsRecord& r) { return r.m_TextSize; }
inline uint8_t& TextKindByte(PartsRecord& r) { return r.m_TextKindByte; }
inline uint32_t& WindowsFontFlag(PartsRecord& r) { return r.m_OwnFontFlag; }
inline FontRecord& OffFont(PartsRecord& r) { return r.m_Font; }
inline FontRecord& OnFont(PartsRecord& r) { return r.m_SecondFont; }
inline int32_t& CharacterExtra(FontRecord& f) { return f.m_CharacterSpacing; }
inline int32_t& LineSpacing(FontRecord& f) { return f.m_LineSpacing; }
inline int32_t& CodePage(FontRecord& f) { return f.m_CodePage; }
inline CString& InfoText(PartsRecord& r) { return r.m_Comment; }
// The serial comes after the operation kind, which the kinds' constructors set.
inline int32_t& ObjectSerial(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.m_ObjectSerial); }

// Trigger settings block: kind, the word after it and the condition number, per trigger (1 or 2).
inline TriggerConditionSetting& Triggers(PartsRecord& r) { return r.m_Trigger; }
inline uint32_t& TriggerKind(TriggerConditionSetting& t, int trigger) { return trigger == 1 ? t.m_ConditionKind : t.m_SecondConditionKind; }
inline uint32_t TriggerWord(const TriggerConditionSetting& t, int trigger)
{
    return trigger == 1 ? static_cast<uint32_t>(t.m_ModeWord) : t.m_field6;
}
inline uint32_t& ConditionNumber(TriggerConditionSetting& t, int trigger) { return t.m_ConditionNumbers[trigger == 1 ? 0 : 1]; }
inline uint32_t& TriggerKind(PartsRecord& r, int trigger) { return TriggerKind(r.m_Trigger, trigger); }
inline uint32_t& ConditionNumber(PartsRecord& r, int trigger) { return ConditionNumber(r.m_Trigger, trigger); }

// Placement of the state texts.
inline uint32_t& VerticalAlignment(PartsRecord& r) { return r.m_VerticalAlignment; }
inline uint32_t& HorizontalAlignment(PartsRecord& r) { return r.m_HorizontalAlignment; }
inline uint32_t& InputFlag(PartsRecord& r) { return r.m_InputFlag; } // the inputs: 1 = no input
inline int32_t& ScriptNumber(PartsRecord& r) { return r.m_ScriptNumber; }
inline int32_t& PartsOption1(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.m_PartsOption1); }
inline int32_t& PartsOption2(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.m_PartsOption2); }
inline int32_t PartsOption2(const PartsRecord& r) { return static_cast<int32_t>(r.m_PartsOption2); }
inline int32_t& ListNumber1(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.m_FirstUserGroup); }
inline int32_t& ListNumber2(PartsRecord& r) { return reinterpret_cast<int32_t&>(r.m_SecondUserGroup); }
// Whether the part is shown by list numbers (what Query code 164 answers).
inline uint32_t& ListOption(PartsRecord& r) { return r.m_CommentFlag; }
} // namespace PartFields

// The state-text block of a kind that draws one: colours, texts, message numbers and the measured
// extent, off state first.
struct PartStateTexts
{
    uint32_t* offColour = nullptr;
    CString* offText = nullptr;
    uint32_t* onColour = nullptr;
    CString* onText = nullptr;
    int32_t* offMessage = nullptr;
    int32_t* onMessage = nullptr;
    SIZE* extent = nullptr;

    bool IsPresent() const { return offText != nullptr; }
    static PartStateTexts Of(ButtonPartsRecord& r)
    {
        return {&r.m_ButtonColour,
                &r.m_OffStateText,
                &r.m_OnStateColour,
                &r.m_OnStateText,
                reinterpret_cast<int32_t*>(&r.m_OffStateMessageNumber),
                reinterpret_cast<int32_t*>(&r.m_OnStateMessageNumber),
                &r.m_ButtonSize};
    }
};
