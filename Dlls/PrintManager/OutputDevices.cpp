// The device of each output kind.
#include "CDocumentOutputDevice.h"
#include "CPrinterOutputDevice.h"
#include "PrintContext.h"
#include "Records/Print/PrintSettings.h"

std::unique_ptr<COutputDevice> CreateOutputDevice(int outputKind)
{
    if (outputKind == PRINT_OUTPUT_PRINTER)
        return std::make_unique<CPrinterOutputDevice>(std::make_unique<PrinterSurface>());
    if (outputKind == PRINT_OUTPUT_DOCUMENT)
        return std::make_unique<CDocumentOutputDevice>();
    return nullptr;
}
