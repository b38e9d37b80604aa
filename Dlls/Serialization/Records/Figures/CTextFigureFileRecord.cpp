/*
 * Stores and loads a text figure, whose layout depends on whether it uses a Windows font. The
 * header is followed directly by the text, or, for a Windows font, by bitmap block, bitmap,
 * rendering block, text and face name. Sizing and storing share one cached rendering, and a load
 * fills that cache from the bytes read so that an unchanged text need not be rendered again. The
 * Windows-font flag selects the layout throughout and must be settled before anything after the
 * header is handled.
 */
#include "Records/Figures/CTextFigureFileRecord.h"

#include <algorithm>
#include <cstring>

#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/SideFileRecords/PaddedText.h"
#include "Records/PartBases/RecordLabelSteps.h"

namespace
{
constexpr uint32_t kHeaderToBodyLength = 4; // the header's first four bytes are not counted
constexpr UINT kSkipChunk = 4096;
} // namespace

CTextFigureFileRecord::CTextFigureFileRecord(const CTextFigureFileRecord& source) : CFigureFileRecord(source)
{
    AssignText(source);
    // Must follow AssignText, which copies the flag. With 0 here the copy is sized and stored as
    // header and text alone, although the bitmap members were copied too.
    m_WindowsFontFlag = 0;
}

CTextFigureFileRecord& CTextFigureFileRecord::AssignText(const CTextFigureFileRecord& other)
{
    if (&other == this)
        return *this;
    AssignFigure(other);
    m_Header = other.m_Header;
    m_Text = other.m_Text;
    m_Bitmap = other.m_Bitmap;
    m_Rendering = other.m_Rendering;
    m_FaceName = other.m_FaceName;
    m_Font.CopyFrom(other.m_Font);
    m_WindowsFontFlag = other.m_WindowsFontFlag;
    m_Rendered = other.m_Rendered;
    return *this;
}

CString CTextFigureFileRecord::StoredText() const
{
    if (m_WindowsFontFlag != 1)
        return m_Text;
    // Carriage returns are removed before line feeds are expanded, so a text that already has both
    // does not end up with doubled ones.
    return CPartFileRecord::ExpandLineFeeds(CPartFileRecord::RemoveCarriageReturns(m_Text));
}

// Adds up the parts Serialize writes. For a Windows font this may render the text, although the
// method is const, because the cache is mutable. A bitmap of 1000 bytes gives 36 + 12 + 1000 + 20
// = 1068, plus the two padded texts.
uint32_t CTextFigureFileRecord::GetRecordSize() const
{
    uint32_t size = sizeof(TextFigureHeader) + PaddedText::StoredSize(StoredText());
    if (m_WindowsFontFlag == 1)
    {
        const RenderedText& rendered = Rendered();
        size += sizeof(TextBitmapBlock) + static_cast<uint32_t>(rendered.bitmap.size()) +
                sizeof(TextRenderBlock) + PaddedText::StoredSize(rendered.faceName);
    }
    return size;
}

void CTextFigureFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (m_WindowsFontFlag == 1)
        {
            // The rendering is taken before the length is worked out and the header written, since
            // the header precedes the bitmap in the archive. A record size of 1068 gives a body
            // length of 1064.
            TakeRendered();
            m_Header.m_BodyLength = static_cast<int16_t>(GetRecordSize() - kHeaderToBodyLength);
        }
        ar.Write(&m_Header, sizeof m_Header);
        if (m_WindowsFontFlag == 1)
        {
            ar.Write(&m_Bitmap, sizeof m_Bitmap);
            if (!m_Rendered.bitmap.empty())
                ar.Write(m_Rendered.bitmap.data(), static_cast<UINT>(m_Rendered.bitmap.size()));
            ar.Write(&m_Rendering, sizeof m_Rendering);
        }
        PaddedText::Store(ar, StoredText());
        if (m_WindowsFontFlag == 1)
            PaddedText::Store(ar, m_FaceName);
        return;
    }
    TextFigureHeader header;
    ar.ReadExact(&header, sizeof header);
    m_Header = header;
    // Decides whether the next bytes are a bitmap block or the text, so it cannot wait until later
    // in the load.
    m_WindowsFontFlag = header.m_FontNumber == RecordLabelSteps::SystemFontKind() ? 1 : 0;
    std::vector<uint8_t> bitmap;
    if (m_WindowsFontFlag == 1)
        ReadWindowsFontPart(ar, bitmap);
    m_Text = PaddedText::Load(ar);
    if (m_WindowsFontFlag != 1)
        return;
    m_FaceName = PaddedText::Load(ar);
    // Needs the face name and both blocks, and must run before the key is taken: the key includes
    // the font, and one made from the old font would not match at the next save.
    FillFontFromBlocks();
    // What was loaded is what a save writes again until the text, font or layout changes.
    m_Rendered.valid = true;
    m_Rendered.key = CurrentRenderKey();
    m_Rendered.bitmap = std::move(bitmap);
    m_Rendered.block = m_Bitmap;
    m_Rendered.rendering = m_Rendering;
    m_Rendered.faceName = m_FaceName;
}

void CTextFigureFileRecord::ReadWindowsFontPart(CArchive& ar, std::vector<uint8_t>& bitmap)
{
    TextBitmapBlock block;
    ar.ReadExact(&block, sizeof block);
    // Checked before the cast to unsigned, which would turn -1 into 4294967295.
    if (block.m_Size < 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    // Read in steps, so a length that runs past the end fails before much is held.
    for (uint32_t left = static_cast<uint32_t>(block.m_Size); left > 0;)
    {
        // A size of 10000 is read as 4096, 4096 and 1808 bytes.
        const UINT step = std::min<uint32_t>(left, kSkipChunk);
        const size_t at = bitmap.size();
        bitmap.resize(at + step);
        ar.ReadExact(bitmap.data() + at, step);
        left -= step;
    }
    TextRenderBlock rendering;
    ar.ReadExact(&rendering, sizeof rendering);
    // The members are set after the last read, so a read that throws leaves both blocks unchanged.
    m_Bitmap = block;
    m_Rendering = rendering;
}

void CTextFigureFileRecord::FillFontFromBlocks()
{
    LOGFONTA& font = m_Font.m_LogFont;
    font.lfHeight = m_Rendering.m_FontHeight;
    font.lfWidth = m_Rendering.m_FontWidth;
    font.lfWeight = m_Rendering.m_FontWeight;
    font.lfItalic = m_Rendering.m_Italic;
    font.lfPitchAndFamily = m_Rendering.m_PitchAndFamily;
    font.lfCharSet = m_Rendering.m_CharacterSet;
    // Copies at most 31 characters and a terminating zero, cutting a longer face name to what the
    // LOGFONTA field holds.
    lstrcpynA(font.lfFaceName, m_FaceName, LF_FACESIZE);
    m_Font.m_CharacterSpacing = m_Rendering.m_CharacterSpacing;
    m_Font.m_LineSpacing = m_Rendering.m_LineSpacing;
    m_Font.m_BitmapSize = m_Bitmap.m_Size;
    m_Font.m_FontSize = {m_Bitmap.m_Width, m_Bitmap.m_Height};
}

BOOL CTextFigureFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    // The last position covered: left 10 and width 20 give 29. The 16-bit fields are added as int,
    // so the sum does not wrap.
    CountIfOutsideScreen(registry, m_Header.m_Left + m_Header.m_Width - 1,
                         m_Header.m_Top + m_Header.m_Height - 1);
    return TRUE;
}
