#include "SideFiles/TagRefSpecConversions.h"

#include "Format470/ProjectFileAddress.h"

TagRefSpec TagRefSpecFromHandle(uint32_t handle)
{
    return ProjectFileAddress::Store(handle, ProjectFileAddress::Bits::Folded);
}

uint32_t HandleFromTagRefSpec(const TagRefSpec& stored)
{
    // A whole word has no bit to raise: only a bit address of a ROC tag's second half is unfolded.
    const auto bits = stored.bit == 255 ? ProjectFileAddress::Bits::Kept : ProjectFileAddress::Bits::Folded;
    uint32_t handle = 0;
    return ProjectFileAddress::Register(stored, bits, handle) ? handle : 0;
}
