// The popup screen of format 2.20 (screen kind 1): the 2.00 popup screen, whose header's width and
// height are the screen's in this format.
#pragma once
#include "Format200/Documents/CPopupScreenDocument200.h"

namespace ser220
{
class CPopupScreenDocument220 : public ser200::CPopupScreenDocument200
{
public:
    using CPopupScreenDocument200::CPopupScreenDocument200;

private:
    void ApplyToRequest() override;
};
} // namespace ser220
