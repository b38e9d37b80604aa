/*
 * Maps stored codes 1 to 6 to code less one: 6 gives 5, 7 gives 0.
 */
#include "Format200/Records/CFigureBaseFileRecord.h"

namespace ser200
{
int LineStyleToModel200(uint8_t stored)
{
    constexpr int kSolidLine = 0;
    return stored >= 1 && stored <= 6 ? stored - 1 : kSolidLine;
}
} // namespace ser200
