// The conversion every format-2.00 button kind starts with, from the stored button head into the
// editor's button record: rectangle, state mode, pictures or plain design numbers, flag, the running
// object number, the registered address, colours, font and scales, text style, text position, the
// design and the two texts.
#pragma once
#include <cstdint>

#include "CString.h"
#include "Format200/Records/ButtonHeader200.h"

class ButtonPartsRecord;
class PartsRecord;
class CByteTripleArrays;

namespace ser200
{
class PictureRenumbering;

struct StoredButton200
{
    const ButtonHeader200& header;
    const ButtonStyle200& style;
    const CString& comment;
    const CString& firstText;
    const CString& secondText;
    int32_t anchorX;
    int32_t anchorY;
    uint32_t addressHandle;       // the button's address as the device manager registered it
    CByteTripleArrays& design;    // the two lists with the first number, for the representation manager
    PictureRenumbering* pictures; // the library screen's list while one is active, else null
};

void ButtonToEditor(const StoredButton200& stored, ButtonPartsRecord& button);

// The style block as every button and the lamp take it: the two colours, the font with its scales, the
// text style, and the text position pair (8, 5).
void ButtonStyleToEditor(const ButtonStyle200& style, ButtonPartsRecord& button);

// The editor's picture of a stored picture number: the library screen's next number while its list is
// active, else the picture manager's; current when neither gives one.
int32_t PictureNumberToEditor(int16_t stored, int32_t current, PictureRenumbering* pictures);

// The font type's scales into the editor's width and height scale; a type of 3 is drawn as type 2 at
// half width. Answers the font type the font request takes.
uint8_t RequestFontScale(PartsRecord& part, uint8_t fontType, uint8_t horizontalCode,
                         uint8_t verticalCode);
} // namespace ser200
