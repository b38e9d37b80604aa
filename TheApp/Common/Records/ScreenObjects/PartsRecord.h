// The base of every part: its kind string, two fonts, the comment, the device-reference handle, the
// trigger condition and the common option words. A copy keeps the destination's TransientIndex.
#pragma once

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CRect.h"
#include "CString.h"
#include "Records/ScreenObjects/FontRecord.h"
#include "Records/ScreenObjects/PartAppearanceRecord.h"
#include "Records/Project/TriggerConditionSetting.h"

#pragma pack(push, 1)

class PartsRecord : public PartAppearanceRecord
{
public:
    // construction
    PartsRecord() = default;
    PartsRecord(const PartsRecord& source);
    PartsRecord& operator=(const PartsRecord& source) { return PartsRecord::CopyFrom(source); }
    ~PartsRecord() override;

    // operations: every member but the transient index, which stays the destination's
    virtual PartsRecord& CopyFrom(const PartsRecord& source);

    // The printed report's names of the part's fields.
    int32_t TypeCode() const { return m_TypeCode; }
    CRect PartRect() const; // inclusive screen coordinates, normalized
    int32_t& DesignKind() { return m_AppearanceMode; } // 0 design, 1 pictures
    // The design words in record order: the second design number, then the first.
    uint32_t& SecondDesignNumber() { return PartAppearanceRecord::m_DesignNumbers[0]; } // also the second picture number
    uint32_t& FirstDesignNumber() { return PartAppearanceRecord::m_DesignNumbers[1]; }  // also the first picture number
    uint32_t SecondDesignNumber() const { return PartAppearanceRecord::m_DesignNumbers[0]; }
    uint32_t FirstDesignNumber() const { return PartAppearanceRecord::m_DesignNumbers[1]; }
    uint32_t& SecondFillForeground() { return m_Colour1; }
    uint32_t& SecondFillBackground() { return m_OnColour2; }
    uint32_t& SecondFillPattern() { return m_OnFillPattern; }
    uint32_t& FirstFillForeground() { return m_Colour2; }
    uint32_t& FirstFillBackground() { return m_OffColour2; }
    uint32_t& FirstFillPattern() { return m_OffFillPattern; }
    uint32_t& PartColour() { return m_Colour3; }
    uint32_t& SecondPartColour() { return m_KnobColour; }
    uint32_t& Row3255Flag() { return m_ThirdColour; }
    int32_t& CommonAddressMode() { return m_CommonAddressMode; } // 1 position rows, 2 the common address
    uint32_t& Row3127Flag() { return PartAppearanceRecord::m_DesignWord; }
    uint32_t& Row3241Flag() { return m_NumberEnabled; }
    int16_t Row3242Number() const { return static_cast<int16_t>(m_Number); }
    uint32_t& MessageTextFlag() { return m_TextSource; }
    CString& NameText() { return m_KindName; }
    uint32_t& PanelFontNumber() { return m_FontNumber; }
    uint32_t& FontSizeNumber() { return m_FontSizeCode; }
    uint32_t& TextAttribute() { return m_StyleWord; }
    uint32_t& WidthScale() { return m_HorizontalMagnification; }
    uint32_t& HeightScale() { return m_VerticalMagnification; }
    uint32_t& Row3254Flag() { return m_VerticalTextFlag; }
    uint32_t& Row3258Value() { return m_LabelMessageNumber; }
    uint32_t& Row3261Flag() { return m_LabelFlag; }
    uint8_t& Row3261Number() { return m_LabelByte; }
    uint32_t& SystemFontFlag() { return m_OwnFontFlag; }
    uint32_t& ExtendedOptionFlag() { return m_CommentFlag; } // 1 adds the kinds' extended rows
    uint32_t& MainAddressHandle() { return m_ReferenceHandle; }
    uint32_t& Row5205EnableFlag() { return m_CommentFlag; }
    uint32_t& ConditionKind() { return m_Trigger.m_ConditionKind; }
    int32_t& ConditionValueKind() { return m_Trigger.m_ModeWord; }
    CString& ConditionComment() { return m_Trigger.m_Note; }
    uint32_t& TriggerConditionNumber() { return m_Trigger.m_ConditionNumbers[0]; }
    uint32_t& Row6210Flag() { return m_VerticalAlignment; }
    // the buttons' operation mode (1 forces the button option off) and the view page's button option
    int32_t& OperationMode() { return m_CommonAddressMode; }
    uint32_t& ButtonOption() { return PartAppearanceRecord::m_DesignWord; }

    // The flag of condition expression 0 or 1, beside its text and tag handles.
    uint32_t& ConditionEnabled(size_t index) { return index == 0 ? m_Condition1Enabled : m_Condition2Enabled; }
    uint32_t ConditionEnabled(size_t index) const { return index == 0 ? m_Condition1Enabled : m_Condition2Enabled; }

    // attributes
    uint32_t m_TextSource = 0;
    CString m_KindName;
    uint32_t m_FontNumber = 0;
    uint32_t m_FontSizeCode = 0;
    uint32_t m_StyleWord = 1; // 2 bold
    uint32_t m_HorizontalMagnification = 1; // 0 counts as one half
    uint32_t m_VerticalMagnification = 1;
    uint32_t m_VerticalTextFlag = 0; // 1: the text is written in columns, one column a line
    // The display page's message option of message displays and message switches, with its value
    // (1 to 10).
    uint32_t m_MessageOption = 0;
    uint8_t m_MessageOptionValue = 3;
    uint8_t m_TextSize = 8;     // the text size of the sized fonts
    uint8_t m_TextKindByte = 0; // the data parts' text kind
    uint32_t m_LabelFlag = 0;
    uint8_t m_LabelByte = 1;
    uint32_t m_LabelMessageNumber = 1;
    uint32_t m_OwnFontFlag = 0;
    FontRecord m_Font;
    FontRecord m_SecondFont;
    CString m_Comment;
    int32_t m_OperationKind = -1;
    uint32_t m_ObjectSerial = 0;
    uint32_t m_ReferenceHandle = 0;
    uint32_t m_CommentFlag = 0;
    TriggerConditionSetting m_Trigger;
    uint32_t m_VerticalAlignment = 1;
    uint32_t m_HorizontalAlignment = 0;
    uint32_t m_InputFlag = 0;   // the inputs: 1 = the part takes no input and has no input address
    int32_t m_ScriptNumber = 0; // the script a script command or button runs
    uint32_t m_PartsOption1 = 0; // the view page's lamp option
    uint32_t m_PartsOption2 = 0; // 1: a pilot lamp shows nothing when OFF
    // The common options page's two user groups, 0 none; a video display keeps its first and second
    // sound number here (its Option page), as its screen file stores no other words for them.
    uint32_t m_FirstUserGroup = 0;
    uint32_t m_SecondUserGroup = 0;
    // 1: the record stands for several objects (the comment page then applies with update code 0,
    // not 169, and a security choice offers the display group alone).
    uint32_t m_MultiObjectFlag = 0;
    uint32_t m_Condition1Enabled = 0; // the two condition expressions of the options page
    uint32_t m_Condition2Enabled = 0;
    std::array<CString, 2> m_ConditionTexts;
    std::array<CDWordArray, 2> m_ConditionTagHandles;
    int32_t m_TransientIndex = -1;

protected:
    // For a kind's constructor: stores the code and the code's kind string from the type table.
    void SetKind(int32_t typeCode);
};

#pragma pack(pop)

static_assert(sizeof(PartsRecord) == 766, "PartsRecord layout");
