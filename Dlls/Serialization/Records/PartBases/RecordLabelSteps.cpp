/*
 * Lays out label texts, translates their fonts and alignment for the record, and carries rendered
 * label bitmaps through the save. Render fills a LabelSlot's rendering and stored length, and
 * Write then puts out that rendering; Read skips the stored bitmap but keeps its length, which is
 * how IsRenderingStale notices that a loaded label must be rendered again. Read and Write must
 * keep the same order of blocks, and both depend on the part's m_LabelFontValid being 1 for the
 * bitmap blocks and face name. The font steps ask the font manager and project database and keep a
 * fallback or the old value when these do not answer.
 */
#include "Records/PartBases/RecordLabelSteps.h"

#include <algorithm>
#include <cstring>

#include "CArchiveException.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "FormatProfile.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kLargestScale = 8;
// The codes of the fonts sized in points in the font code and font kind bytes of the part records.
constexpr uint8_t kPointSizedKind = 34, kSecondPointSizedKind = 50;
constexpr uint8_t kDotFontKind = 66;
constexpr uint8_t kLargeCell = 8, kStoredLargeCell = 2; // the size code 8 as stored
// The vertical bits are the horizontal ones shifted up by four, so each half of the byte can be
// set and read without touching the other.
constexpr uint8_t kHorizontalBit0 = 0x01, kHorizontalBit1 = 0x02, kHorizontalBit3 = 0x08;
constexpr uint8_t kVerticalBit4 = 0x10, kVerticalBit5 = 0x20, kVerticalBit7 = 0x80;

// Reads the bytes away in pieces of at most 256, so a length taken from the file never decides the
// size of a buffer: 600 bytes go as 256, 256 and 88.
void SkipBytes(CArchive& ar, uint32_t count)
{
    uint8_t chunk[256];
    while (count > 0)
    {
        const uint32_t step = std::min<uint32_t>(count, sizeof chunk);
        ar.ReadExact(chunk, step);
        count -= step;
    }
}

// The bitmap and the blocks around it lie within the label part's stored length, where one is kept.
bool FitsItsPart(uint32_t bitmapLength, const uint16_t* partLength)
{
    if (partLength == nullptr || *partLength == 0)
        return true;
    // A part length of 100 admits a bitmap of up to 68 bytes. The sum cannot wrap, since Read has
    // already refused negative lengths.
    return bitmapLength + RecordLabelSteps::kBitmapBlocksSize <= *partLength;
}
} // namespace

// Counts one line more than there are line breaks, so an empty text has one line of length 0 and a
// break at the end adds an empty line. "AB\r\nCDE" gives 2 lines and a longest of 3; a lone line
// feed does not split.
TextExtent RecordLabelSteps::ExtentOf(const CString& text)
{
    TextExtent extent;
    int start = 0;
    while (true)
    {
        const int end = text.Find("\r\n", start);
        const int length = (end < 0 ? text.GetLength() : end) - start;
        ++extent.lines;
        extent.longest = std::max(extent.longest, length);
        if (end < 0)
            return extent;
        start = end + 2;
    }
}

// Lines and longest are maximised separately, so the result may match neither text: 3 lines of 4
// and 1 line of 10 give 3 lines of 10.
TextExtent RecordLabelSteps::LargerExtent(const CString& first, const CString& second)
{
    TextExtent extent = ExtentOf(first);
    const TextExtent other = ExtentOf(second);
    extent.lines = std::max(extent.lines, other.lines);
    extent.longest = std::max(extent.longest, other.longest);
    return extent;
}

// Codes 0 and 2 keep 2 units from the edge. In a width of 100, code 1 gives the middle, 50, while
// code 5 with a text 40 wide gives the text's left edge, 50 - 20 = 30. An unlisted code gives 0.
int32_t RecordLabelSteps::AnchorX(int horizontal, int32_t width, int32_t textWidth)
{
    switch (horizontal)
    {
    case 0:
        return 2;
    case 1:
        return width / 2;
    case 2:
        return width - 2;
    case 5:
        return width / 2 - textWidth / 2;
    default:
        return 0;
    }
}

// Works as AnchorX does, with 3 and 4 for the two edges: in a height of 60, code 4 gives 58 and
// code 8 with a text 16 high gives 30 - 8 = 22.
int32_t RecordLabelSteps::AnchorY(int vertical, int32_t height, int32_t textHeight)
{
    switch (vertical)
    {
    case 1:
        return height / 2;
    case 3:
        return 2;
    case 4:
        return height - 2;
    case 8:
        return height / 2 - textHeight / 2;
    default:
        return 0;
    }
}

uint8_t RecordLabelSteps::StoredScale(int32_t code)
{
    return static_cast<uint8_t>(std::clamp(code, 0, kLargestScale));
}

// Does not clamp as StoredScale does: a stored 9 or the marker kRenderedLabelScale becomes 1, not
// 8.
int32_t RecordLabelSteps::EditorScale(uint8_t stored)
{
    return stored <= kLargestScale ? stored : 1;
}

// Codes 5 and 8 together give 0x09 | 0x90 = 0x99. Codes without a case set no bits, and
// AlignmentCodes reads clear bits as horizontal 0 and vertical 3.
uint8_t RecordLabelSteps::AlignmentBits(int horizontal, int vertical)
{
    uint8_t bits = 0;
    if (horizontal == 1)
        bits |= kHorizontalBit0;
    else if (horizontal == 2)
        bits |= kHorizontalBit1;
    else if (horizontal == 5)
        bits |= kHorizontalBit0 | kHorizontalBit3;
    if (vertical == 1)
        bits |= kVerticalBit4;
    else if (vertical == 4)
        bits |= kVerticalBit5;
    else if (vertical == 8)
        bits |= kVerticalBit4 | kVerticalBit7;
    return bits;
}

void RecordLabelSteps::AlignmentCodes(uint8_t bits, int& horizontal, int& vertical)
{
    if (bits & kHorizontalBit0)
        horizontal = (bits & kHorizontalBit3) ? 5 : 1;
    else
        horizontal = (bits & kHorizontalBit1) ? 2 : 0;
    if (bits & kVerticalBit4)
        vertical = (bits & kVerticalBit7) ? 8 : 1;
    else
        vertical = (bits & kVerticalBit5) ? 4 : 3;
}

uint8_t RecordLabelSteps::SystemFontKind()
{
    uint8_t kind = kDefaultSystemFontKind;
    // The default is set again on any answer but 1, so a value written by a handler that then
    // failed is not used.
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_SYSTEM_FONT_KIND, 0, reinterpret_cast<LPARAM>(&kind)) != 1)
        kind = kDefaultSystemFontKind;
    return kind;
}

PanelFontDescription RecordLabelSteps::LabelFontFromEditor(int32_t fontNumber, bool fromMessages,
                                                           uint8_t& sizeCode, uint8_t& fontKind, bool storesFontCode,
                                                           bool keepsEight)
{
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, fontNumber, 0);
    PanelFontDescription font;
    // Without an answer the returned description stays as constructed and sizeCode keeps the
    // caller's value.
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_DESCRIBE_FONT_TYPE, 0, reinterpret_cast<LPARAM>(&request)) == 1)
    {
        font = PanelFontRequest::ReadDescription(request);
        const uint8_t described = storesFontCode ? font.code : font.cell;
        // A described 8 is stored as 2 unless the caller keeps eights; other codes are stored as
        // they come.
        sizeCode = keepsEight || described != kLargeCell ? described : kStoredLargeCell;
        if (!fromMessages)
            fontKind = PanelFontRequest::ReadFontType(request);
    }
    // Asked separately from the font description, so the kind of message texts can still be set
    // when the font manager gave no answer.
    if (fromMessages)
        MessageTextFontKind(fontKind);
    return font;
}

void RecordLabelSteps::LabelFontToEditor(uint8_t fontKind, uint32_t& fontNumber)
{
    LabelFontToEditor(fontKind, 0, fontNumber);
}

void RecordLabelSteps::LabelFontToEditor(uint8_t fontKind, uint8_t fontCode, uint32_t& fontNumber)
{
    // The answer goes to a local first, so the caller's font number changes only on success.
    int32_t number = 0;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, FontTypeAndCode(fontKind, fontCode),
                   reinterpret_cast<LPARAM>(&number)) == 1)
        fontNumber = static_cast<uint32_t>(number);
}

bool RecordLabelSteps::MessageTextFontKind(uint8_t& fontKind)
{
    int32_t value = 0;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&value)) != 1)
        return false;
    fontKind = value != 0 ? 1 : 2;
    return true;
}

// Only the length of the rendered label is kept here; the bitmap is rendered again at the save.
int32_t RecordLabelSteps::MeasuredLength(CPartFileRecord& part, const FontRecord& font, const CString& text,
                                         CString& faceName)
{
    // Scaling works on a copy, because the caller's font must stay unscaled for the next
    // measurement.
    FontRecord scaled(font);
    part.ScaleLabelFont(scaled);
    CByteArray bitmap;
    if (!part.MeasureLabelFont(scaled, CPartFileRecord::RemoveCarriageReturns(text), faceName, bitmap))
        return 0;
    return static_cast<int32_t>(bitmap.GetSize());
}

// Counts the bitmap, the padded face name and the 32 bytes of metrics and style, but not the label
// text: 200 bytes of bitmap and a name padded to 8 make 240.
uint32_t RecordLabelSteps::BitmapPartSize(int32_t dataLength, const CString& faceName)
{
    return static_cast<uint32_t>(dataLength) + CPartFileRecord::PaddedSize(faceName) + kBitmapBlocksSize;
}

// A record loaded and saved without being filled again renders its labels at the save, so the
// lengths it stores always match the bytes that follow them.
bool RecordLabelSteps::IsRenderingStale(const LabelSlot& label)
{
    return label.rendered.bitmap.GetSize() != label.dataLength;
}

// The slot is const, yet its reference members can still be written, which is how the rendering
// and length reach the record. With no valid label font the rendering is left empty and the stored
// length unchanged.
void RecordLabelSteps::Render(CPartFileRecord& part, const LabelSlot& label)
{
    label.rendered = RenderedLabel();
    if (part.m_LabelFontValid != 1)
        return;
    part.MeasureLabelFont(label.font, CPartFileRecord::RemoveCarriageReturns(label.text), label.faceName,
                          label.rendered.bitmap);
    // The part has a single set of metrics and style, so they are copied into this label's
    // rendering before another label replaces them.
    label.rendered.metrics = part.m_LabelFontMetrics;
    label.rendered.style = part.m_LabelFontStyle;
    // The first four bytes of the metrics are the bitmap length; taking it from there keeps the
    // record's length in step with the rendering.
    memcpy(&label.dataLength, &part.m_LabelFontMetrics[0], sizeof label.dataLength);
}

// The order is metrics (12 bytes), bitmap, style (20 bytes), text and face name. Without a valid
// label font only the text is written.
void RecordLabelSteps::Write(CArchive& ar, const CPartFileRecord& part, const LabelSlot& label)
{
    if (part.m_LabelFontValid == 1)
    {
        // the length stands in the metrics, so a label never rendered stores length 0 and no bytes
        std::array<uint8_t, 12> metrics = label.rendered.metrics;
        const int32_t length = label.rendered.bitmap.GetSize();
        memcpy(&metrics[0], &length, sizeof length);
        ar.Write(metrics.data(), sizeof metrics);
        ar.Write(label.rendered.bitmap.GetData(), static_cast<UINT>(length));
        ar.Write(label.rendered.style.data(), sizeof label.rendered.style);
    }
    CPartFileRecord::WritePaddedString(ar, label.text);
    if (part.m_LabelFontValid == 1)
        CPartFileRecord::WritePaddedString(ar, label.faceName);
}

void RecordLabelSteps::Read(CArchive& ar, CPartFileRecord& part, const LabelSlot& label)
{
    if (part.m_LabelFontValid == 1)
    {
        ar.ReadExact(part.m_LabelFontMetrics.data(), sizeof part.m_LabelFontMetrics);
        int32_t length = 0;
        int16_t extents[2] = {};
        memcpy(&length, &part.m_LabelFontMetrics[0], sizeof length);
        memcpy(extents, &part.m_LabelFontMetrics[4], sizeof extents);
        // Checked before the skip, because a negative length would turn into a huge unsigned
        // count.
        if (length < 0 || !FitsItsPart(static_cast<uint32_t>(length), label.storedPartLength))
            AfxThrowArchiveException(CArchiveException::badIndex);
        SkipBytes(ar, static_cast<uint32_t>(length)); // rendered again at every save
        // Bytes 4 to 7 of the metrics hold the two extents as signed 16-bit values.
        label.bitmapSize = {extents[0], extents[1]};
        label.dataLength = length;
        ar.ReadExact(part.m_LabelFontStyle.data(), sizeof part.m_LabelFontStyle);
    }
    CPartFileRecord::ReadPaddedString(ar, label.text);
    if (part.m_LabelFontValid == 1)
    {
        CPartFileRecord::ReadPaddedString(ar, label.faceName);
        // a name longer than a font's face holds would be cut to another font's name
        if (label.faceName.GetLength() > LF_FACESIZE - 1)
            AfxThrowArchiveException(CArchiveException::badIndex);
        // Must come after the face name has been read, since the font is applied with it.
        part.ApplyLabelFont(label.font, label.faceName);
    }
}

bool RecordLabelSteps::IsVariableHeightFont(uint8_t fontCode, const SerializerSeries& series)
{
    return series.sizeFonts && (fontCode == kPointSizedKind || fontCode == kSecondPointSizedKind);
}

// Our earlier builds stored the pages' font kinds 9 and 10 in these bytes, where no layout gives 9 or
// 10 another meaning: such a file still reads as a font sized in points.
bool RecordLabelSteps::IsPointSizedFontKind(uint8_t fontKind, const SerializerSeries& series)
{
    return series.sizeFonts && (fontKind == kPointSizedKind || fontKind == kSecondPointSizedKind ||
                                IsPointSizedFontType(fontKind));
}

// Adds 66 to the kinds 34 and 50; in a series without size fonts none of them counts.
bool RecordLabelSteps::IsDotFont(uint8_t fontCode, const SerializerSeries& series)
{
    return series.sizeFonts && (IsVariableHeightFont(fontCode, series) || fontCode == kDotFontKind);
}

// The format's flag is tested first, so with older message fonts the answer is false even in a
// series that has size fonts.
bool RecordLabelSteps::IsPointSizedFontKind(uint8_t fontKind, const CFileRecord& messagePart)
{
    return !messagePart.Profile().recordFields.olderMessageFonts &&
           IsPointSizedFontKind(fontKind, messagePart.Series());
}

bool RecordLabelSteps::IsPlacedBySize(uint8_t fontKind, const SerializerSeries& series)
{
    return IsPointSizedFontKind(fontKind, series) || (series.sizeFonts && fontKind == kDotFontKind);
}

bool RecordLabelSteps::IsPlacedBySize(uint8_t fontKind, const CFileRecord& messagePart)
{
    return !messagePart.Profile().recordFields.olderMessageFonts && IsPlacedBySize(fontKind, messagePart.Series());
}
