// The label steps the records with two label texts share: the texts' extent and anchor inside the
// part, the stored scale codes, the alignment bits, and the labels rendered into bitmaps for fonts
// the panel does not hold (rendered once per save, only their lengths kept between saves).
#pragma once
#include <array>
#include <cstdint>

#include "Contracts/FontManager/PanelFontRequest.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/FontRecord.h"

// A label as rendered for one save: the cached metrics and style it was rendered with.
struct RenderedLabel
{
    CByteArray bitmap;
    std::array<uint8_t, 12> metrics = {};
    std::array<uint8_t, 20> style = {};
};

// One label of a record: its text and face name, its font, the stored bitmap length and extents.
struct LabelSlot
{
    CString& text;
    CString& faceName;
    FontRecord& font;
    int32_t& dataLength;
    std::array<int32_t, 2>& bitmapSize;
    RenderedLabel& rendered;
    // The label part's stored length (its padded text and bitmap part) where the record keeps one: a
    // stored bitmap longer than its part fails the load. 0 or none: the record counts no such length.
    const uint16_t* storedPartLength = nullptr;
};

// Lines and the longest line of a label text.
struct TextExtent
{
    int32_t lines = 0;
    int32_t longest = 0;
};

class RecordLabelSteps
{
public:
    static constexpr uint8_t kDefaultSystemFontKind = 16;
    static constexpr uint8_t kRenderedLabelScale = 255;
    static constexpr uint32_t kBitmapBlocksSize = 32; // metrics and style around the bitmap

    // Lines end with a carriage return and a line feed; the extent of two labels is the larger.
    static TextExtent ExtentOf(const CString& text);
    static TextExtent LargerExtent(const CString& first, const CString& second);
    // The label's anchor in a part of this width and height by the alignment codes; the centred
    // codes 5 and 8 centre a text of the given size.
    static int32_t AnchorX(int horizontal, int32_t width, int32_t textWidth);
    static int32_t AnchorY(int vertical, int32_t height, int32_t textHeight);

    // A font code byte (an input's value font, a format-4.20 text setting): the size fonts 34 and 50
    // (66 among the dot fonts) store a size where the other fonts store a magnification, in a series
    // that knows them; in another every font is magnified.
    static bool IsVariableHeightFont(uint8_t fontCode, const SerializerSeries& series);
    static bool IsDotFont(uint8_t fontCode, const SerializerSeries& series);
    // A font kind byte that holds the font manager's stored type (the label of a button, lamp or multi
    // lamp, a selector switch's positions, a message part's text, a text figure): the kinds 34 and 50 of
    // the fonts sized in points store the point size in the second scale byte and 0 in the first, and
    // place the text by that size, in a series whose fonts have point sizes; every other kind is
    // magnified.
    static bool IsPointSizedFontKind(uint8_t fontKind, const SerializerSeries& series);
    // The same for a message part (message display and switch, multi lamp) of the record's build: a
    // format whose message parts know no size fonts magnifies every font whatever its series.
    static bool IsPointSizedFontKind(uint8_t fontKind, const CFileRecord& messagePart);
    // A label, a lamp's label or a message switch's texts are placed by the second scale byte, as a
    // character that size wide and twice as high, for those kinds and the dot font kind 66 besides.
    static bool IsPlacedBySize(uint8_t fontKind, const SerializerSeries& series);
    static bool IsPlacedBySize(uint8_t fontKind, const CFileRecord& messagePart);
    // A scale code 0 to 8 as stored, larger ones as the largest; a stored code outside as 1.
    static uint8_t StoredScale(int32_t code);
    static int32_t EditorScale(uint8_t stored);
    // A zero scale code counts as a half.
    static double ScaleFactor(uint8_t code) { return code == 0 ? 0.5 : code; }
    static float ScaleFactorF(uint8_t code) { return code == 0 ? 0.5f : code; }

    // The alignment bits of a label from the horizontal and vertical codes, and back.
    static uint8_t AlignmentBits(int horizontal, int vertical);
    static void AlignmentCodes(uint8_t bits, int& horizontal, int& vertical);
    // The font kind the font manager names as its system font's, 16 when it does not answer.
    static uint8_t SystemFontKind();

    // The label font's two stored bytes from the editor's panel font number: the font manager's
    // description of it gives the first byte (the size code, or with storesFontCode the font's code;
    // 8 stored as 2 but with keepsEight) and the font kind; a label whose texts come from message
    // numbers takes the kind the project database names for the model's message texts (1, or 2 for its
    // answer 0). A byte whose component does not answer keeps its value. The description (its
    // character cell and code page) is answered for the label's layout.
    static PanelFontDescription LabelFontFromEditor(int32_t fontNumber, bool fromMessages, uint8_t& sizeCode,
                                                    uint8_t& fontKind, bool storesFontCode = false,
                                                    bool keepsEight = false);
    // The editor's panel font number of a stored font kind, and of its stored font code where the
    // record keeps one (0: none); unanswered leaves it.
    static void LabelFontToEditor(uint8_t fontKind, uint32_t& fontNumber);
    static void LabelFontToEditor(uint8_t fontKind, uint8_t fontCode, uint32_t& fontNumber);
    // The kind of message-number texts the project database names for the model: false, with the
    // kind unchanged, when it does not answer.
    static bool MessageTextFontKind(uint8_t& fontKind);

    // Rendered labels: the length a fresh rendering would store, the stored size of the bitmap part,
    // rendering for the save, and the label's bytes written and read (the bitmap is skipped).
    static int32_t MeasuredLength(CPartFileRecord& part, const FontRecord& font, const CString& text,
                                  CString& faceName);
    static uint32_t BitmapPartSize(int32_t dataLength, const CString& faceName);
    static bool IsRenderingStale(const LabelSlot& label);
    static void Render(CPartFileRecord& part, const LabelSlot& label);
    static void Write(CArchive& ar, const CPartFileRecord& part, const LabelSlot& label);
    static void Read(CArchive& ar, CPartFileRecord& part, const LabelSlot& label);
};
