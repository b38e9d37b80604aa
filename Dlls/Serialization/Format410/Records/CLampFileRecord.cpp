/*
 * Stores a lamp with the trigger-condition block placed between the part header and the lamp's own
 * blocks, and adapts the inherited conversions to that layout. Saving, size counting and the index
 * entry all have to include that block, otherwise later positions shift. A label font flag of 1
 * selects labels kept as bitmaps: it opens the rendering and read-back paths and sets the button
 * size. The series' text settings decide how the two magnification bytes are filled and whether
 * they are turned back into editor scales.
 */
#include "Format410/Records/CLampFileRecord.h"

#include <algorithm>

#include "CCrossRefRegistry.h"
#include "Format410/Records/LabelBitmapRenderer.h"
#include "Format410/Records/TextPartSteps.h"
#include "Format410/Records/TriggerConditionBlock.h"
#include "FormatProfile.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/ScreenObjects/LampRecord.h"

namespace ser410
{
namespace
{
constexpr uint8_t kPictureSource = 3;

// Takes no const record, unlike the helpers of the other parts, because it is used only when the
// editor's object is being filled.
LampRecord& AsLamp(ScreenObjectRecord& editorRecord)
{
    return static_cast<LampRecord&>(editorRecord);
}
} // namespace

void CLampFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Both steps run before the first byte goes out, since the blocks are written in sequence
        // and whatever these steps settle must already hold by then.
        PrepareStore();
        TriggerConditionBlock::Size(*this);
    }
    ::CConditionPartFileRecord::Serialize(ar);
    // The order of these calls is the order of the bytes, for loading as well as saving. A block
    // added here also has to be counted in GetRecordSize.
    TriggerConditionBlock::Serialize(*this, ar);
    SerializeLampBlocks(ar);
    SerializeLabelBlocks(ar);
}

uint32_t CLampFileRecord::GetRecordSize() const
{
    return ::CConditionPartFileRecord::GetRecordSize() + TriggerConditionBlock::StoredSize(*this) + LampBlocksSize();
}

void CLampFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ::CLampFileRecord::FromEditorObject(editorRecord);
    // The conversion may have brought in another trigger, so the block is sized anew; a size asked
    // for before the save then fits it. Serialize repeats the step when storing.
    TriggerConditionBlock::Size(*this);
}

void CLampFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    ::CLampFileRecord::ToEditorObject(editorRecord);
    LampRecord& lamp = AsLamp(editorRecord);
    // a size font of the series' text settings has its font size from the shared step
    if (!TextPartSteps::KeepsSeriesTextSettings(*this) ||
        !RecordLabelSteps::IsPointSizedFontKind(m_Label.m_FontNumber, Series()))
    {
        lamp.WidthScale() = TextPartSteps::SizeCodeOf(m_Label.m_HorizontalScale);
        lamp.HeightScale() = TextPartSteps::SizeCodeOf(m_Label.m_VerticalScale);
    }
    // Takes the larger extent in each direction so that either label fits: bitmaps of 40 by 16 and
    // 32 by 20 give a button size of 40 by 20.
    if (m_LabelFontValid == 1)
        lamp.m_ButtonSize = {std::max(m_Label1BitmapSize[0], m_Label2BitmapSize[0]),
                             std::max(m_Label1BitmapSize[1], m_Label2BitmapSize[1])};
}

// The extent, the pictures, the trigger's operand (or a part without one), the state tag, the
// trigger's uses and the reference number; a 4.10 lamp has no second condition to count.
BOOL CLampFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    // The corner is the last pixel covered, hence the minus one: an anchor of 10 and a width of
    // 100 end at 109.
    CheckTagRefLimits({m_Anchor[0] + m_State.m_Width - 1, m_Anchor[1] + m_State.m_Height - 1},
                      registry.m_ScreenSummary);
    // The two design values are picture numbers only with this design source. Both are forwarded
    // without being compared, so a picture used for both states is reported twice.
    if (m_State.m_DesignSource == kPictureSource && Profile().recordFields.lampPictureUses)
        for (uint16_t picture : {m_State.m_DesignValue1, m_State.m_DesignValue2})
            registry.ForwardPictureReference({static_cast<int16_t>(picture), m_ObjectName});
    CollectAddressRange(m_DisplayCondition.m_Address, 1, registry, 1);
    ForwardAddress(registry, m_State.m_StateRef);
    TriggerConditionBlock::AddCrossReferences(*this, registry);
    TriggerConditionBlock::AddTagCrossReference(*this, registry);
    // A security value of 0 means there is nothing to refer to, and a record that keeps library
    // group numbers forwards none.
    if (!KeepsLibraryGroupNumbers() && m_Label.m_Security != 0)
        registry.ForwardSecurityReference({static_cast<int16_t>(m_Label.m_Security), CString(), m_ObjectName});
    return TRUE;
}

void CLampFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    AddUsedTagRef(m_State.m_StateRef, usedTags, 1, 1);
    TriggerConditionBlock::CollectTagRefs(*this, usedTags);
}

void CLampFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // The block's size comes from the same function GetRecordSize uses, so the index position and
    // the record's size cannot disagree about it.
    FillKindIndexEntry(entry, position, m_Kind.m_Head.m_Code, m_Kind.m_Head.m_Number,
                       TriggerConditionBlock::StoredSize(*this));
}

BOOL CLampFileRecord::IsSupportedType(int32_t editorKind) const
{
    return TriggerConditionBlock::IsSupportedKind(editorKind) ? TRUE : FALSE;
}

BOOL CLampFileRecord::MeasureLabelFont(const FontRecord& font, const CString& text, CString& faceName,
                                       CByteArray& bitmap)
{
    // Any flag but 1 returns FALSE and leaves the face name and the bitmap as the caller passed
    // them.
    if (m_LabelFontValid != 1)
        return FALSE;
    return LabelBitmapRenderer::Render(*this, font, text, faceName, bitmap);
}

void CLampFileRecord::ApplyLabelFont(FontRecord& font, const CString& faceName) const
{
    if (m_LabelFontValid != 1)
        return;
    ::CLampFileRecord::ApplyLabelFont(font, faceName);
    // Follows the inherited step so that the label read from the file is copied into a font that
    // step has already filled.
    LabelBitmapRenderer::CopyReadLabelTo(*this, font);
}

void CLampFileRecord::ScalesFromEditor(LampRecord& lamp, bool variableHeight)
{
    const TextPartSteps::EditorTextScales editor = {static_cast<int32_t>(lamp.HeightScale()),
                                                    static_cast<int32_t>(lamp.WidthScale()),
                                                    lamp.PartsRecord::m_TextSize};
    // Both special cases are tied to the series' settings. Without them the two flags passed below
    // are false whatever the font, and the scales are converted as plain magnification codes.
    const bool seriesRules = TextPartSteps::KeepsSeriesTextSettings(*this);
    const TextPartSteps::GroupScales scales = TextPartSteps::GroupScalesFromEditor(
        editor, seriesRules && variableHeight, seriesRules && m_LabelFontValid == 1);
    m_Label.m_VerticalScale = scales.second;
    m_Label.m_HorizontalScale = scales.first;
}

// Each label is rendered here once and its bitmap kept for the save, which writes these bytes.
void CLampFileRecord::MeasureLabels()
{
    RenderLabels();
}
} // namespace ser410
