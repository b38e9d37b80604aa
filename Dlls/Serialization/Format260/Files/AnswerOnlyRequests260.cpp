/*
 * Fixed answers, 1 or 0, that look at neither window nor parameters.
 */
#include "Format260/Files/AnswerOnlyRequests260.h"

namespace ser260
{
LRESULT AnswerDone(CSerializerWnd&, WPARAM, LPARAM)
{
    return 1;
}

LRESULT WriteNoRecipeFile(CSerializerWnd&, WPARAM, LPARAM)
{
    return 0;
}
} // namespace ser260
