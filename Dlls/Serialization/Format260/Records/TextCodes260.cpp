/*
 * Turns a stored text size code into one the editor takes.
 */
#include "Format260/Records/TextCodes260.h"

namespace ser260
{
int32_t SizeCodeToModel(uint8_t stored)
{
    // Zero passes through as 0, while 5 becomes 1.
    return stored == 0 || stored == 2 || stored == 3 || stored == 4 || stored == 8 ? stored : 1;
}
} // namespace ser260
