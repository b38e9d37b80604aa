#include "Format410/Records/CChrInputFileRecord.h"

#include "Format410/Records/TextPartSteps.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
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

void CChrInputFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ChrInputRecord& input = AsChrInput(editorRecord);
    // refused before any block changes, so the record stays as it was
    RefuseWideGroups(NumericEditorFields::LevelA(input), NumericEditorFields::LevelB(input));
    ::CChrInputFileRecord::FromEditorObject(editorRecord);
    m_Body.m_PlateColour = ColourNumberOf(NumericEditorFields::PlateColour(input));
    m_Setting.m_VerticalScale = TextPartSteps::SizeCodeOf(NumericEditorFields::MagnifyY(input));
    m_Setting.m_HorizontalScale = TextPartSteps::SizeCodeOf(NumericEditorFields::MagnifyX(input));
    TextPartSteps::DesignFromEditor(*this, input, m_Field);
}

void CChrInputFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    ChrInputRecord& input = AsChrInput(editorRecord);
    // the design's kind is the representation manager's to give back, not the stored zeros'
    const int32_t designType = NumericEditorFields::DesignType(input);
    const uint8_t dotSize = NumericEditorFields::OutlineFontSize(input);
    ::CChrInputFileRecord::ToEditorObject(editorRecord);
    NumericEditorFields::DesignType(input) = designType;
    NumericEditorFields::OutlineFontSize(input) = dotSize;
    NumericEditorFields::MagnifyY(input) = TextPartSteps::SizeCodeOf(m_Setting.m_VerticalScale);
    NumericEditorFields::MagnifyX(input) = TextPartSteps::SizeCodeOf(m_Setting.m_HorizontalScale);
    ChrInputFields::InputOrder(input) = TextPartSteps::InputOrderOf(m_Addresses.m_OrderNumber);
}
} // namespace ser410
