// The level shared by the button, lamp and switch kinds: the button colour, two texts, three
// option words and the button size.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "CString.h"
#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

class ButtonPartsRecord : public PartsRecord
{
public:
    // construction
    ButtonPartsRecord();
    ButtonPartsRecord(const ButtonPartsRecord& source) = default;
    ButtonPartsRecord& operator=(const ButtonPartsRecord& source) = default;
    ~ButtonPartsRecord() override;

    // operations
    virtual ButtonPartsRecord& CopyFrom(const ButtonPartsRecord& source);

    // The printed report's names of the button fields.
    uint32_t& FirstStateColour() { return m_ButtonColour; }
    CString& FirstStateLabel() { return m_OffStateText; }
    uint32_t& SecondStateColour() { return m_OnStateColour; }
    CString& SecondStateLabel() { return m_OnStateText; }
    uint32_t& LabelOptionFlag() { return m_SeparateOffTextFlag; }
    uint32_t& FirstStateMessageNumber() { return m_OffStateMessageNumber; }
    uint32_t& SecondStateMessageNumber() { return m_OnStateMessageNumber; }

    // The label fields by the names the registered-text page gives them; the part levels below
    // hold most of them.
    uint32_t& OffTextColour() { return m_ButtonColour; }
    uint32_t& OnTextColour() { return m_OnStateColour; }
    uint32_t& TextSource() { return m_TextSource; } // 1 message numbers, 0 typed texts
    uint32_t TextSource() const { return m_TextSource; }
    uint32_t& FontIndex() { return m_FontNumber; } // the font manager's number of the label font
    uint32_t& HiddenStyleChoice() { return m_FontSizeCode; }
    uint32_t& WeightChoice() { return m_StyleWord; } // 1 regular, 2 bold
    uint8_t& PointSize() { return m_TextSize; }       // 8 to 128, for the fonts sized in points
    uint32_t& WindowsFontFlag() { return m_OwnFontFlag; }
    FontRecord& OffFont() { return m_Font; }
    FontRecord& OnFont() { return m_SecondFont; }
    uint32_t& ExtraButtonState() { return m_CommentFlag; }
    int32_t& FocusRequest() { return reinterpret_cast<int32_t&>(m_field9[1]); } // 1, 4 ON, 2, 5 OFF text; -1 used
    uint32_t DisplayState() const { return m_field8; } // 0: the part is shown in its OFF state

    // attributes
    uint32_t m_ButtonColour = 0xFFFFFF;
    CString m_OffStateText;
    uint32_t m_OnStateColour = 0;
    CString m_OnStateText;
    uint32_t m_SeparateOffTextFlag = 0; // 1: the off state is described with the off-state font
    // The state texts when the text source is the message list.
    uint32_t m_OffStateMessageNumber = 0;
    uint32_t m_OnStateMessageNumber = 0;
    SIZE m_ButtonSize = {0, 0};
};

#pragma pack(pop)

static_assert(sizeof(SIZE) == 8, "a size is two 32-bit values");
static_assert(sizeof(ButtonPartsRecord) == 802, "ButtonPartsRecord layout");
