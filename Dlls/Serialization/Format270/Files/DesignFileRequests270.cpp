#include "Format270/Files/DesignFileRequests270.h"

#include "SideFiles/RepresentationSideFile.h"

namespace ser270
{
LRESULT SaveDesignFile(CSerializerWnd&, WPARAM, LPARAM)
{
    return RepresentationSideFile(kDesignFigures270).Save();
}
} // namespace ser270
