/*
 * Copies the parts level of a record member by member and gives derived kinds helpers for their
 * type and rectangle. The copy constructor and operator= both go through PartsRecord::CopyFrom, so
 * a member added to the class is copied only once it is listed there.
 */
#include "Records/ScreenObjects/PartsRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

// The base is default-constructed and then filled by CopyFrom. m_TransientIndex keeps its
// initializer, so a copy of a record with index 7 starts at -1.
PartsRecord::PartsRecord(const PartsRecord& source) : PartAppearanceRecord()
{
    CopyFrom(source);
}

PartsRecord::~PartsRecord() = default;

// Leaves m_TransientIndex as it is.
PartsRecord& PartsRecord::CopyFrom(const PartsRecord& source)
{
    if (&source == this)
        return *this;
    PartAppearanceRecord::CopyFrom(source);
    m_TextSource = source.m_TextSource;
    m_KindName = source.m_KindName;
    m_FontNumber = source.m_FontNumber;
    m_FontSizeCode = source.m_FontSizeCode;
    m_StyleWord = source.m_StyleWord;
    m_HorizontalMagnification = source.m_HorizontalMagnification;
    m_VerticalMagnification = source.m_VerticalMagnification;
    m_VerticalTextFlag = source.m_VerticalTextFlag;
    m_MessageOption = source.m_MessageOption;
    m_MessageOptionValue = source.m_MessageOptionValue;
    m_TextSize = source.m_TextSize;
    m_TextKindByte = source.m_TextKindByte;
    m_LabelFlag = source.m_LabelFlag;
    m_LabelByte = source.m_LabelByte;
    m_LabelMessageNumber = source.m_LabelMessageNumber;
    m_OwnFontFlag = source.m_OwnFontFlag;
    m_Font.CopyFrom(source.m_Font);
    m_SecondFont.CopyFrom(source.m_SecondFont);
    m_Comment = source.m_Comment;
    m_OperationKind = source.m_OperationKind;
    m_ObjectSerial = source.m_ObjectSerial;
    m_ReferenceHandle = source.m_ReferenceHandle;
    m_CommentFlag = source.m_CommentFlag;
    m_Trigger.CopyFrom(source.m_Trigger);
    m_VerticalAlignment = source.m_VerticalAlignment;
    m_HorizontalAlignment = source.m_HorizontalAlignment;
    m_InputFlag = source.m_InputFlag;
    m_ScriptNumber = source.m_ScriptNumber;
    m_PartsOption1 = source.m_PartsOption1;
    m_PartsOption2 = source.m_PartsOption2;
    m_FirstUserGroup = source.m_FirstUserGroup;
    m_SecondUserGroup = source.m_SecondUserGroup;
    m_MultiObjectFlag = source.m_MultiObjectFlag;
    m_Condition1Enabled = source.m_Condition1Enabled;
    m_Condition2Enabled = source.m_Condition2Enabled;
    m_ConditionTexts = source.m_ConditionTexts;
    m_ConditionTagHandles[0].Copy(source.m_ConditionTagHandles[0]);
    m_ConditionTagHandles[1].Copy(source.m_ConditionTagHandles[1]);
    return *this;
}

void PartsRecord::SetKind(int32_t typeCode)
{
    // Code and name are set together so that m_KindName matches the type table's entry for
    // m_TypeCode.
    m_TypeCode = typeCode;
    m_KindName = KindOfTypeCode(typeCode);
}

CRect PartsRecord::PartRect() const
{
    CRect rect(m_StartPoint.x, m_StartPoint.y, m_EndPoint.x, m_EndPoint.y);
    // The end point may lie left of or above the start point: (50, 40) to (10, 90) becomes left
    // 10, top 40, right 50, bottom 90. Without this step the width would be -40.
    rect.NormalizeRect();
    return rect;
}
