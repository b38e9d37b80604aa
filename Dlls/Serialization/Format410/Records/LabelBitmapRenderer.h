// A part label in a Windows font, rendered for a format-4.10 part record: the rows of a bottom-up
// 1-bit bitmap padded to 32 bits, text pixels 1 (height x ((width + 31) / 32) x 4 bytes), drawn by the
// serializer's one text renderer on a hidden window. A record whose profile stores its labels in the
// panel's rows (format 3.30) takes the renderer's own packing instead. The part's label bitmap header takes the byte
// count, width and height, its label font the font's height, width, weight, italic, pitch and family,
// character set, character spacing and line spacing.
#pragma once
#include <windows.h>

#include "CByteArray.h"
#include "CString.h"
#include "Format410/Records/CPartFileRecord.h"

class FontRecord;

namespace ser410
{
class LabelBitmapRenderer
{
public:
    // The bytes of the 20-byte label font as the part stores them.
    static constexpr int kCharacterSpacingByte = 16;
    static constexpr int kLineSpacingByte = 17;

    // Renders the text (lines separated by line feeds) and fills the part's header and font; the face
    // name comes back in faceName. An empty text or a failed drawing gives no bytes, a byte count of 0
    // and FALSE.
    static BOOL Render(CPartFileRecord& part, const FontRecord& font, const CString& text, CString& faceName,
                       CByteArray& bitmap);
    // The spacings of the part's read label font and the width, height and byte count of its read
    // header into the font.
    static void CopyReadLabelTo(const CPartFileRecord& part, FontRecord& font);
    static uint32_t ByteCount(int width, int height) { return static_cast<uint32_t>(height) * ((width + 31) / 32) * 4; }
    static uint32_t PanelRowsByteCount(int width, int height)
    {
        return (static_cast<uint32_t>(height) * ((width + 7) / 8) + 3) / 4 * 4;
    }
};
} // namespace ser410
