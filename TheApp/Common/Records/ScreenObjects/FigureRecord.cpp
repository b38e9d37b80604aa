#include "Records/ScreenObjects/FigureRecord.h"

FigureRecord::FigureRecord(const FigureRecord& source) : ScreenObjectRecord()
{
    CopyFrom(source);
}

FigureRecord::~FigureRecord() = default;

FigureRecord& FigureRecord::CopyFrom(const FigureRecord& source)
{
    if (&source == this)
        return *this;
    ScreenObjectRecord::CopyFrom(source);
    m_TypeCode = source.m_TypeCode;
    m_StartPoint = source.m_StartPoint;
    m_EndPoint = source.m_EndPoint;
    m_Flags = source.m_Flags;
    m_AnchorFractions = source.m_AnchorFractions;
    m_ResizeKind = source.m_ResizeKind;
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    m_SnapPending = source.m_SnapPending;
    m_field11 = source.m_field11;
    m_CheckOption = source.m_CheckOption;
    m_PlainRescale = source.m_PlainRescale;
    m_field13 = source.m_field13;
    m_SetValueWord = source.m_SetValueWord;
    m_ResetMarker = source.m_ResetMarker;
    return *this;
}
