// The picture display of format 2.40: the 2.30 display with the four pair addresses after its picture
// block, carried by the record (the editor's stay none); its picture list any count of 0 to 255.
#pragma once
#include "Format230/Records/CPictureDisplayFileRecord.h"

namespace ser240
{
class CPictureDisplayFileRecord : public ser230::CPictureDisplayFileRecord
{
protected:
    bool CarriesPairAddresses() const override { return true; }
};
} // namespace ser240
