#include "Format200/Conversion/ConversionRequest200.h"

#include "Format200/Conversion/CConversionRun.h"

namespace ser200
{
LRESULT ConvertProjectFiles(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    const auto* folder = reinterpret_cast<const CString*>(lParam);
    if (folder == nullptr)
        return 0;
    CConversionRun run(window, reinterpret_cast<HWND>(wParam), *folder, ConversionWorkers200());
    return run.Run();
}
} // namespace ser200
