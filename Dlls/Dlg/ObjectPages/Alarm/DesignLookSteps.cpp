#include "ObjectPages/Alarm/DesignLookSteps.h"

#include <commctrl.h>

#include <cstdlib>

#include "CByteArray.h"
#include "CDC.h"
#include "CMapStringToPtr.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Choosers/PatternTable.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/PartAppearanceRecord.h"
#include "Records/Values/PatternChoice.h"
#include "SlotTable.h"

namespace
{
constexpr SIZE kDefaultScreen = {320, 240};
}

void DesignLookSteps::ApplyShapes(CWnd& window, PartAppearanceRecord& record,
                                  std::initializer_list<ShapeControls> shapes)
{
    CMapStringToPtr lists;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_COLOR_SETS, reinterpret_cast<WPARAM>(&record),
               reinterpret_cast<LPARAM>(&lists));
    for (const ShapeControls& shape : shapes)
    {
        void* found = nullptr;
        if (!lists.Lookup(shape.shape, found) || found == nullptr)
            continue;
        const auto* bytes = static_cast<CByteArray*>(found);
        if (bytes->GetSize() == 0 || bytes->GetAt(0) == 0xFF)
            continue;
        for (int i = 0; i < 3 && i < bytes->GetSize(); ++i)
            for (int id : shape.elements[i])
                if (id != 0)
                    ::EnableWindow(::GetDlgItem(window.GetSafeHwnd(), id), bytes->GetAt(i) == 0);
    }
    POSITION position = lists.GetStartPosition();
    while (position != nullptr)
    {
        CString key;
        void* value = nullptr;
        lists.GetNextAssoc(position, key, value);
        delete static_cast<CByteArray*>(value);
    }
    lists.RemoveAll();
}

bool DesignLookSteps::ChoosePattern(CWnd& window, int button, uint32_t& pattern)
{
    auto* choice = new PatternChoice;
    choice->m_PatternNumber = static_cast<int32_t>(pattern);
    choice->m_ShowFlag = 1;
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PATTERN_CHOOSER,
               reinterpret_cast<LPARAM>(choice));
    const bool chosen = choice->m_ChosenFlag != 0;
    if (chosen)
    {
        ::SendDlgItemMessageA(window.GetSafeHwnd(), button, BM_SETIMAGE, IMAGE_ICON,
                              reinterpret_cast<LPARAM>(choice->m_Icon));
        pattern = static_cast<uint32_t>(choice->m_PatternNumber);
    }
    delete choice;
    return chosen;
}

void DesignLookSteps::ShowPattern(CWnd& window, int button, uint32_t pattern)
{
    ::SendDlgItemMessageA(window.GetSafeHwnd(), button, BM_SETIMAGE, IMAGE_ICON,
                          reinterpret_cast<LPARAM>(PatternIcon(pattern)));
}

void DesignLookSteps::DrawPreview(CWnd& window, int control, PartAppearanceRecord& record,
                                  EditorViewOptions& options)
{
    HWND area = ::GetDlgItem(window.GetSafeHwnd(), control);
    if (area == nullptr)
        return;
    CDC dc;
    if (!dc.Attach(::GetDC(area)))
        return;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_EXCHANGE_DRAW_SETTINGS, 0, reinterpret_cast<LPARAM>(&options));
    SendToSlot(SLOT_REPRESENTATION, WM_REP_DRAW_PREVIEW, reinterpret_cast<WPARAM>(&record),
               reinterpret_cast<LPARAM>(&dc));
    SendToSlot(SLOT_REPRESENTATION, WM_REP_EXCHANGE_DRAW_SETTINGS, 0, reinterpret_cast<LPARAM>(&options));
    ::ReleaseDC(area, dc.Detach());
}

SIZE DesignLookSteps::ScreenSize()
{
    int32_t size[2] = {0, 0};
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main->GetSafeHwnd() != nullptr)
        ::SendMessageA(main->GetSafeHwnd(), WM_CORE_MAIN_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(size));
    if (size[0] == 0 || size[1] == 0)
        return kDefaultScreen;
    return {size[0], size[1]};
}

int DesignLookSteps::EditValue(CWnd& window, int edit)
{
    char text[16] = {};
    ::GetDlgItemTextA(window.GetSafeHwnd(), edit, text, sizeof text);
    return text[0] == '\0' ? -1 : static_cast<int>(std::atol(text));
}

bool DesignLookSteps::CheckGeometry(CWnd& window, const GeometryEdit* edits, int count, int* values)
{
    for (int i = 0; i < count; ++i)
    {
        int low = 0;
        int high = 0;
        ::SendDlgItemMessageA(window.GetSafeHwnd(), edits[i].spin, UDM_GETRANGE32,
                              reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
        values[i] = EditValue(window, edits[i].edit);
        if (values[i] >= low && values[i] <= high)
            continue;
        CString message;
        message.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), low, high);
        AfxShowMessageBox(window.GetSafeHwnd(), UiText(edits[i].name) + "\n" + message, nullptr, MB_OK, 0);
        GeneralPageSteps::FocusAndSelect(window, edits[i].edit);
        return false;
    }
    return true;
}
