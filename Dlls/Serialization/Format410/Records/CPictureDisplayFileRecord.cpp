/*
 * Converts the picture display between its stored blocks and the editor's record, in one of two
 * ways chosen by the profile. With animated pictures the inherited conversion runs alone.
 * Otherwise it runs first, or between a save and a restore, and the fields that this layout stores
 * differently or not at all are then corrected around it.
 */
#include "Format410/Records/CPictureDisplayFileRecord.h"

#include "CArchive.h"
#include "FormatProfile.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"

using namespace FixedBlockExchange;

namespace ser410
{
namespace
{
constexpr uint8_t kDisplayFlagBit = 0x01, kAlwaysSetBit = 0x10;
constexpr uint8_t kHighestListMode = 1;
constexpr uint8_t kAnimatedFrameFlags = 0x01;

PictureDisplayRecord& AsPictureDisplay(const ScreenObjectRecord& editorRecord)
{
    return const_cast<PictureDisplayRecord&>(static_cast<const PictureDisplayRecord&>(editorRecord));
}
} // namespace

CPictureDisplayFileRecord::CPictureDisplayFileRecord()
{
    m_Geometry.m_Flags = 0;
    m_TablesWithoutHead = true;
}

bool CPictureDisplayFileRecord::Animates() const
{
    return Profile().recordFields.animatedPictures;
}

// The constructor leaves the flags at 0 for every profile; this step turns them into 0x01 when
// pictures animate.
void CPictureDisplayFileRecord::TakeProfileDefaults()
{
    if (Animates())
        m_Geometry.m_Flags = kAnimatedFrameFlags;
}

void CPictureDisplayFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    if (Animates())
    {
        ::CPictureDisplayFileRecord::FromEditorObject(editorRecord);
        return;
    }
    PictureDisplayRecord& display = AsPictureDisplay(editorRecord);
    // Both bytes are saved before the inherited conversion, which works on the same blocks and may
    // replace them.
    const uint8_t modeBefore = m_Pictures.m_SwitchingMode;
    const uint8_t reservedBefore = m_SwitchingRef.m_Reserved;
    ::CPictureDisplayFileRecord::FromEditorObject(editorRecord);
    // Mode 2 has no stored form here, so the record keeps the mode it held before.
    if (display.SwitchingMode() > kHighestListMode)
        m_Pictures.m_SwitchingMode = modeBefore;
    m_SwitchingRef = TagRefFromAddress(display.m_ReferenceHandle);
    // The line before replaces the whole reference, its reserved byte included, so that byte is
    // put back last.
    m_SwitchingRef.m_Reserved = reservedBefore;
    m_Pictures.m_DisplayFlags = 0;
    // A display flag of 1 stores 0x11, and another value stores 0x10.
    m_Geometry.m_Flags = static_cast<uint8_t>(kAlwaysSetBit | (display.DisplayFlag() == 1 ? kDisplayFlagBit : 0));
}

// The display option and the interval have no bytes here and stay as they are.
void CPictureDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    if (Animates())
    {
        ::CPictureDisplayFileRecord::ToEditorObject(editorRecord);
        return;
    }
    PictureDisplayRecord& display = AsPictureDisplay(editorRecord);
    const uint32_t optionBefore = display.DisplayOption(), intervalBefore = display.Interval();
    const uint32_t modeBefore = display.SwitchingMode();
    const uint8_t storedMode = m_Pictures.m_SwitchingMode;
    if (storedMode > kHighestListMode)
        m_Pictures.m_SwitchingMode = 0; // read by the main address all the same
    ::CPictureDisplayFileRecord::ToEditorObject(editorRecord);
    // The 0 was only lent to the inherited conversion. With a stored mode of 2, the record gets
    // its 2 back and the editor keeps its earlier mode.
    m_Pictures.m_SwitchingMode = storedMode;
    if (storedMode > kHighestListMode)
        display.SwitchingMode() = modeBefore;
    display.DisplayOption() = optionBefore;
    display.Interval() = intervalBefore;
    display.DisplayFlag() = (m_Geometry.m_Flags & kDisplayFlagBit) ? 1 : 0;
}
} // namespace ser410
