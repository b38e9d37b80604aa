// One part design as the representation manager fills it for the representation side file: its
// header values and two figure lists, each with the kind code of every figure beside the figure's
// record. The record owns the figure records.
#pragma once

#include <cstdint>

#include "CDWordArray.h"
#include "CPtrArray.h"
#include "CString.h"

class FigureRecord;

class DesignDataRecord
{
public:
    // construction
    DesignDataRecord() = default;
    DesignDataRecord(const DesignDataRecord&) = delete;
    DesignDataRecord& operator=(const DesignDataRecord&) = delete;
    virtual ~DesignDataRecord();

    // attributes
    int32_t m_Version = 999;
    int32_t m_DesignKey = 0;
    uint8_t m_ByteA = 0;
    uint8_t m_ByteB = 0;
    uint16_t m_ValueA = 0;
    uint16_t m_ValueB = 0;
    CString m_Text;
    int32_t m_NumberA = 0;
    int32_t m_NumberB = -1;
    CDWordArray m_FirstKinds;
    CDWordArray m_SecondKinds;
    CPtrArray m_FirstFigures; // of FigureRecord
    CPtrArray m_SecondFigures;
};
