// The base screen of format 2.20 (screen kind 0): the 2.00 base screen, whose header's width and
// height are the screen's in this format.
#pragma once
#include "Format200/Documents/CBaseScreenDocument200.h"

namespace ser220
{
class CBaseScreenDocument220 : public ser200::CBaseScreenDocument200
{
public:
    using CBaseScreenDocument200::CBaseScreenDocument200;

private:
    void ApplyToRequest() override;
};
} // namespace ser220
