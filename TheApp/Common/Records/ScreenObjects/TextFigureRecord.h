// The record of the text figure (code 13): the text shown, its layout words, two colours and its font.
#pragma once

#include <cstdint>

#include "CString.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/FontRecord.h"

#pragma pack(push, 1)

class TextFigureRecord : public FigureRecord
{
public:
    // construction
    TextFigureRecord();
    TextFigureRecord(const TextFigureRecord& source) = default;
    TextFigureRecord& operator=(const TextFigureRecord& source) = default;
    ~TextFigureRecord() override;

    // operations
    virtual TextFigureRecord& CopyFrom(const TextFigureRecord& source);

    // attributes
    CString m_FigureText;
    int32_t m_TextStyle = 1; // 2 bold, 3 shadowed, any other value plain
    int32_t m_PanelFontNumber = 0;
    int32_t m_SecondFontNumber = 0;
    int32_t m_WidthMagnification = 1; // 0 stands for one half
    int32_t m_HeightMagnification = 1;
    int32_t m_DisplayOption = 0;
    uint32_t m_TextColour = 0xFFFFFF;       // 0xC8D0D4: the colour of the registered message
    uint32_t m_BackgroundColour = 0xFF000000; // the top byte set marks it as not in use
    uint32_t m_ShadowColour = 0;
    int32_t m_MessageFlag = 0; // 1: the registered message is shown instead of the own text
    int32_t m_MessageNumber = 0;
    int32_t m_VerticalAlignment = 1;   // 3 top, 1 middle, 4 bottom, 8 block middle
    int32_t m_HorizontalAlignment = 1; // 0 left, 1 centred, 2 right, 5 block centred
    int32_t m_AnchorX = 0;
    int32_t m_AnchorY = 0;
    int32_t m_FixedFrame = 1;      // 0: the frame follows the text
    int32_t m_WindowsFontFlag = 0; // 1: the own text is drawn in m_TextFont
    FontRecord m_TextFont;
    int32_t m_VerticalWriting = 0;
    uint8_t m_CellSize = 8;
};

#pragma pack(pop)

static_assert(sizeof(TextFigureRecord) == sizeof(FigureRecord) + sizeof(CString) + 17 * 4 + sizeof(FontRecord) + 4 + 1,
              "TextFigureRecord layout");
