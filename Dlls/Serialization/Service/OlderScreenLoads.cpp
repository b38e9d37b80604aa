#include "Service/OlderScreenLoads.h"

#include <optional>

#include "Records/Screens/ScreenFileRequest.h"
#include "Service/CSerializerWnd.h"
#include "Service/DeviceReadingScope.h"
#include "Service/IScreenArchiveDocument.h"

namespace
{
using Load = LRESULT (CSerializerWnd::*)(WPARAM, LPARAM);

// A library screen's load opens scope 1 in its own bracket; a second pair around it would be nested.
LRESULT LoadInReadingScope(CSerializerWnd& window, Load load, WPARAM wParam, LPARAM lParam)
{
    const auto* request = reinterpret_cast<const ScreenFileRequest*>(lParam);
    std::optional<DeviceReadingScope> reading;
    if (request != nullptr && request->m_ScreenKind != kLibraryScreenKind)
        reading.emplace();
    return (window.*load)(wParam, lParam);
}
} // namespace

namespace OlderScreenLoads
{
LRESULT LoadScreen(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return LoadInReadingScope(window, &CSerializerWnd::OnLoadScreen, wParam, lParam);
}

LRESULT LoadScreenQuiet(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return LoadInReadingScope(window, &CSerializerWnd::OnLoadScreenQuiet, wParam, lParam);
}
} // namespace OlderScreenLoads
