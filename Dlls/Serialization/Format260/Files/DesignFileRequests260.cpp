#include "Format260/Files/DesignFileRequests260.h"

#include "SideFiles/RepresentationSideFile.h"

namespace ser260
{
LRESULT SaveDesignFile(CSerializerWnd&, WPARAM, LPARAM)
{
    // A temporary writer, given this format's layout, does the save and its result is the answer.
    return RepresentationSideFile(kDesignFigures260).Save();
}
} // namespace ser260
