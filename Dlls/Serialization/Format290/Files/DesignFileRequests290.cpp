#include "Format290/Files/DesignFileRequests290.h"

#include "SideFiles/RepresentationSideFile.h"

namespace ser290
{
LRESULT SaveDesignFile(CSerializerWnd&, WPARAM, LPARAM)
{
    return RepresentationSideFile(kDesignFigures290).Save();
}
} // namespace ser290
