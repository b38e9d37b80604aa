/*
 * Reads and measures the body of a screen change. The mode in the head picks one target block, and
 * ModeBlock gives its place while ModeBlockSize gives its length. With an address, the reader and
 * the size calculation both turn to the change's own mode code instead.
 */
#include "Format230/Records/ActionBodies230.h"

#include "CArchiveException.h"
#include "Records/ButtonsAndCommands/ScreenChangeForm.h"
#include "Records/PartBases/CPartFileRecord.h"

namespace ser230
{
namespace
{
// The mode's block, or null for a mode 2.30 does not know; its size is the block's.
void* ModeBlock(ScreenChangeForm& change)
{
    switch (change.Mode())
    {
    case ScreenChangeForm::kDirectMode:
        return &change.m_DirectTarget;
    case ScreenChangeForm::kPopupMode:
        return &change.m_PopupTarget;
    case ScreenChangeForm::kAnchoredMode:
        return &change.m_AnchoredTarget;
    default:
        return nullptr;
    }
}

// Keep the modes here in step with ModeBlock: the read takes its pointer from there and its length
// from here.
uint32_t ModeBlockSize(uint8_t mode)
{
    switch (mode)
    {
    case ScreenChangeForm::kDirectMode:
        return sizeof(ScreenWordPair);
    case ScreenChangeForm::kPopupMode:
        return sizeof(ScreenButtonBlock);
    case ScreenChangeForm::kAnchoredMode:
        return sizeof(ScreenButtonQuad);
    default:
        return 0;
    }
}
} // namespace

void ReadScreenChange(CArchive& ar, ScreenChangeForm& change, CString& actionText, bool withAddress)
{
    change.m_StoresPositionAddresses = false;
    ar.ReadExact(&change.m_Head, sizeof change.m_Head);
    actionText.Empty();
    CPartFileRecord::ReadPaddedString(ar, actionText);
    void* block = ModeBlock(change);
    if (block == nullptr)
        throw new CArchiveException(CArchiveException::badIndex);
    if (withAddress)
    {
        change.SerializeModeBlock(ar);
        return;
    }
    ar.ReadExact(block, ModeBlockSize(change.Mode()));
    // Cleared after the read, because the mode 70 block is filled whole and would bring its stored
    // option byte back.
    change.m_PopupTarget.m_DeviceOptions = 0;
    change.m_AnchoredTarget.m_FromDevice = 0;
    change.m_ScreenNumberRef = UsedTagEntry();
}

uint32_t ScreenChangeSize(const ScreenChangeForm& change, const CString& actionText, bool withAddress)
{
    // Mode 70 without an address gives the 8-byte head, the padded text and 8 bytes.
    const uint32_t blocks = withAddress ? change.ModeDataSize() : ModeBlockSize(change.Mode());
    return ScreenChangeForm::kHeadSize + CPartFileRecord::PaddedSize(actionText) + blocks;
}
} // namespace ser230
