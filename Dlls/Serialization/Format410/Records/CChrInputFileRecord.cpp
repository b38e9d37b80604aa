/*
 * Converts a character input between the editor's object and its stored blocks by running the
 * inherited conversion and then correcting what format 4.10 keeps differently. On the way out the
 * plate colour, the scale bytes and the design are written over the inherited result. On the way
 * back editor values are read before the inherited call and restored after it. HasSizeFont decides
 * in both directions whether the scale bytes carry a font's size or a pair of codes.
 */
#include "Format410/Records/CChrInputFileRecord.h"

#include "Format410/Records/TextPartSteps.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/ChrInputRecord.h"

namespace ser410
{
namespace
{

ChrInputRecord& AsChrInput(const ScreenObjectRecord& editorRecord)
{
    return const_cast<ChrInputRecord&>(static_cast<const ChrInputRecord&>(editorRecord));
}
} // namespace

CChrInputFileRecord::CChrInputFileRecord()
{
    m_Setting.m_VerticalScale = 1;
    m_Setting.m_HorizontalScale = 1;
    m_Colours.m_Constant = 0;
    m_Field.m_DesignKind1 = m_Field.m_DesignKind2 = 0;
}

void CChrInputFileRecord::TakeProfileDefaults()
{
    // Replaces the constructor's 1 and 1 by 0 and 0 under the series' text settings; any other
    // profile keeps the ones.
    if (TextPartSteps::KeepsSeriesTextSettings(*this))
        m_Setting.m_VerticalScale = m_Setting.m_HorizontalScale = 0;
}

bool CChrInputFileRecord::HasSizeFont() const
{
    // Without the series' text settings no font counts as a size font, whatever its code.
    return TextPartSteps::KeepsSeriesTextSettings(*this) &&
           RecordLabelSteps::IsVariableHeightFont(m_Setting.m_FontCode, Series());
}

void CChrInputFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ChrInputRecord& input = AsChrInput(editorRecord);
    // refused before any block changes, so the record stays as it was
    RefuseWideGroups(NumericEditorFields::LevelA(input), NumericEditorFields::LevelB(input));
    ::CChrInputFileRecord::FromEditorObject(editorRecord);
    m_Body.m_PlateColour = ColourNumberOf(NumericEditorFields::PlateColour(input));
    // HasSizeFont reads this record's font code, so this has to follow the inherited conversion.
    TextPartSteps::PartScalesFromEditor(input, HasSizeFont(), m_Setting.m_VerticalScale, m_Setting.m_HorizontalScale);
    TextPartSteps::DesignFromEditor(*this, input, m_Field);
}

void CChrInputFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    ChrInputRecord& input = AsChrInput(editorRecord);
    // the design's kind is the representation manager's to give back, not the stored zeros'
    const int32_t designType = NumericEditorFields::DesignType(input);
    // Has to be read before the inherited call; it is put back only when the font is no size font.
    const uint8_t dotSize = NumericEditorFields::OutlineFontSize(input);
    ::CChrInputFileRecord::ToEditorObject(editorRecord);
    NumericEditorFields::DesignType(input) = designType;
    // a size font of the series' rules has its size from the shared step
    if (!HasSizeFont())
    {
        NumericEditorFields::OutlineFontSize(input) = dotSize;
        TextPartSteps::PartScalesToEditor(input, false, m_Setting.m_VerticalScale, m_Setting.m_HorizontalScale);
    }
    ChrInputFields::InputOrder(input) = TextPartSteps::InputOrderOf(m_Addresses.m_OrderNumber);
}
} // namespace ser410
