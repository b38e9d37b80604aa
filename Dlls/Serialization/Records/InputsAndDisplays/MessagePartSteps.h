// The steps the message display and the message switch share between their stored bytes and the
// editor's record: the roles of the part words they use, the alignment bits, the font with its
// size code and character cell, the scales, the design or pictures with the design lists, the
// message texts of the message file and the lines of a text.
#pragma once
#include <cstdint>

#include "CString.h"
#include "CStringArray.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Records/ScreenObjects/DataPartsRecord.h"

class CFileRecord;
class CPartFileRecord;

namespace MessagePartSteps
{
// The part words the message parts use, by their roles.
inline uint32_t& UseMessageNumber(DataPartsRecord& r) { return r.MessageTextFlag(); }
inline uint32_t& HorizontalAlign(DataPartsRecord& r) { return r.PartsRecord::m_HorizontalAlignment; }
inline uint32_t& Vertical(DataPartsRecord& r) { return r.Row3254Flag(); }
inline uint32_t& TextFlagB(DataPartsRecord& r) { return r.m_MessageOption; }
inline uint32_t& BodyMode(DataPartsRecord& r) { return r.DataPartsRecord::m_field11[0]; }
inline uint8_t& TailByte(DataPartsRecord& r) { return r.DataPartsRecord::m_field10[1]; }

constexpr uint8_t kNoColour = 248; // the colour number of a part drawn without a design colour

// The horizontal alignments 1, 5, 2, 7 and the vertical ones 1, 8, 4 as bits (0 and 3 set none), and back.
uint8_t AlignmentBits(uint32_t horizontal, uint32_t vertical);
uint32_t HorizontalOf(uint8_t bits);
uint32_t VerticalOf(uint8_t bits);

// A picture or no design colours nothing.
bool IsWithoutDesignColour(const DataPartsRecord& part);

// The font manager's description of the editor's first font: its code (with storesFontCode; else its
// cell) and its type go into the two bytes, 8 stored as 2 unless the record's format keeps it, a text
// from the message file taking the font the project database names for messages; the cell and the
// code page are answered for the layout.
PanelFontDescription FontFromEditor(const CFileRecord& record, PartsRecord& part, bool fromMessages,
                                    uint8_t& sizeCode, uint8_t& fontNumber, bool storesFontCode);
// The editor's first font, style and scales (or dot size) from the stored bytes: the font of the
// stored type and code, so that of two fonts of one type the stored one comes back.
void FontToEditor(uint8_t fontNumber, uint8_t fontCode, uint8_t styleCode, uint8_t verticalScale,
                  uint8_t horizontalScale, DataPartsRecord& part, const CFileRecord& record);

// The design bytes of a message part.
struct DesignBytes
{
    int16_t& word;
    uint8_t& kind1;
    uint8_t& kind2;
    uint8_t& countB;
    uint8_t& countA;
};
// The design with its lists from the representation manager, or the pictures' file number, or none;
// a kind without plain parts (withPlain false) takes every design but pictures from the manager.
void DesignFromEditor(CPartFileRecord& record, DataPartsRecord& part, const DesignBytes& design,
                      bool withPlain = true);
// The design lists and number the representation manager gives, whatever the editor's design type.
void DesignListsFromEditor(CPartFileRecord& record, DataPartsRecord& part, const DesignBytes& design);
void DesignToEditor(const CPartFileRecord& record, const DesignBytes& design, DataPartsRecord& part,
                    bool withPlain = true);

// The text of a message of the message file; empty for a number it does not know.
CString MessageTextOf(uint32_t number);
int FontCodePage(int32_t fontNumber);
// The lines of a text, split at carriage returns and line feeds as the hub splits texts.
void SplitLines(const CString& text, CStringArray& lines);
} // namespace MessagePartSteps
