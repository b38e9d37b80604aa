/*
 * The first memo constructed on a thread becomes its current one; later ones leave it in place,
 * and the pointer is cleared when that first one is destroyed.
 */
#include "Records/PartBases/ColourTextMemo.h"

namespace
{
thread_local ColourTextMemo* t_colourMemo = nullptr;
} // namespace

ColourTextMemo::ColourTextMemo()
{
    if (t_colourMemo == nullptr)
        t_colourMemo = this;
}

ColourTextMemo::~ColourTextMemo()
{
    if (t_colourMemo == this)
        t_colourMemo = nullptr;
}

ColourTextMemo* ColourTextMemo::Current()
{
    return t_colourMemo;
}
