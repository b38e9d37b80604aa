/*
 * Draws, picks and edits the marker that stands for a popup screen. Its size belongs to the
 * project: drawing, picking and outlines first call RefreshLinkedScreenSize, which overwrites the
 * record's end point, so they follow a screen resized elsewhere. Edits go the other way, Move to
 * the owner part's record and Resize to the project and then the owner, both inside
 * WithMarkerGrid. Draw also leaves state for later calls: HitTest reads the display word it
 * stored, and OpenLinkedScreen needs m_drawn. Other modules are reached by messages through
 * SendToSlot, and a missing screen or owner makes these steps answer 0.
 */
#include "Composites/CCompositeEntity.h"
#include "Figures/HeldScreenSizes.h"

#include <optional>

#include "Window/GridSnapToggled.h"
#include "ScreenObjectSeries.h"

#include <memory>

#include "CFont.h"
#include "CPen.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
const char kLabelFontKey[] = "MiscFont";
const char kLabelFallbackFace[] = "MS UI Gothic";
// CreatePointFont counts in tenths of a point, so this is a 10 point font.
constexpr int kLabelPointSize = 100;

// Passes the address and not a copy, so the receiver can write into the caller's variable.
template <class T> LPARAM Ptr(T& value)
{
    return reinterpret_cast<LPARAM>(&value);
}

// An empty record of the owner's kind and where its popup position (x, y) lies; null for a kind
// without popup screen.
std::unique_ptr<DataRecord> OwnerRecord(int32_t typeCode, uint16_t*& x, uint16_t*& y)
{
    // x and y point into the record that is returned, so they are valid only as long as the caller
    // keeps it.
    switch (typeCode)
    {
    case 503:
    {
        auto record = std::make_unique<ScreenButtonRecord>();
        x = &record->m_Left;
        y = &record->m_Top;
        return record;
    }
    case 507:
    {
        auto record = std::make_unique<NumInputRecord>();
        x = &record->m_field2[0];
        y = &record->m_field2[1];
        return record;
    }
    case 508:
    {
        auto record = std::make_unique<ChrInputRecord>();
        x = &record->m_KeypadPositionX;
        y = &record->m_KeypadPositionY;
        return record;
    }
    case 523:
    {
        auto record = std::make_unique<ScreenCommandRecord>();
        x = &record->m_Left;
        y = &record->m_Top;
        return record;
    }
    default:
        x = nullptr;
        y = nullptr;
        return nullptr;
    }
}
} // namespace

CCompositeEntity::CCompositeEntity()
{
    // The type code is set before the saved copy is taken, so both records carry it.
    m_record.m_TypeCode = TYPE_POPUP_MARKER;
    m_savedRecord.CopyFrom(m_record);
}

CCompositeEntity::CCompositeEntity(int creationMode, const ChildObjectRecord& record)
{
    // With any other creation mode the given record is ignored and the marker starts from an empty
    // one. The type code is set after the copy and so replaces whatever the record brought along.
    if (creationMode == CREATION_PLACED || creationMode == CREATION_DESIGN_ENTRY)
        m_record.CopyFrom(record);
    m_record.m_TypeCode = TYPE_POPUP_MARKER;
    m_savedRecord.CopyFrom(m_record);
}

int CCompositeEntity::UpdateFromRecord(int, void*)
{
    return 1;
}

int CCompositeEntity::SetRecord(DataRecord* record)
{
    // A record that AsRecord does not accept is refused before anything is copied. The saved
    // record stays as it was.
    const ChildObjectRecord* source = AsRecord(record);
    if (source == nullptr)
        return 0;
    m_record.CopyFrom(*source);
    return 1;
}

// --- the popup screen

int CCompositeEntity::RefreshLinkedScreenSize()
{
    int32_t number = m_record.m_PopupScreenNumber;
    // The number goes by address in a local copy, so the marker's own record is out of the
    // receiver's reach. The kind is the first parameter here but the second one of
    // WM_PM_FIND_SCREEN.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCREEN_NUMBER_EXISTS, kPopupScreenKind, Ptr(number)) != 1)
        return 0;
    WPARAM key =
        static_cast<WPARAM>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN,
                                       static_cast<WPARAM>(m_record.m_PopupScreenNumber), kPopupScreenKind));
    int32_t extent[2] = {0, 0};
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_DIMENSIONS, key, reinterpret_cast<LPARAM>(extent));
    // The corner stays and the end follows: a start of (40, 60) and an extent of 320 by 240 give
    // the end (360, 300).
    m_record.m_EndPoint = CPoint(m_record.m_StartPoint.x + extent[0], m_record.m_StartPoint.y + extent[1]);
    return 1;
}

int CCompositeEntity::StoreLinkedScreenSize()
{
    WPARAM key =
        static_cast<WPARAM>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN,
                                       static_cast<WPARAM>(m_record.m_PopupScreenNumber), kPopupScreenKind));
    if (key == 0)
        return 0;
    // The reverse of RefreshLinkedScreenSize: the distance between the two corners becomes the
    // screen's size.
    int32_t size[2] = {m_record.m_EndPoint.x - m_record.m_StartPoint.x,
                       m_record.m_EndPoint.y - m_record.m_StartPoint.y};
    // The project gets the size before the held sizes are dropped and the views are told, so that
    // a view redrawing at once reads the new one. A refresh before this point would replace the
    // dragged end point with the old size.
    int answer = static_cast<int>(
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_SCREEN_SIZE, key, reinterpret_cast<LPARAM>(size)));
    HeldScreenSizes::Forget(static_cast<uint32_t>(key));
    if (CWnd* main = AfxGetMainWnd())
        ::SendMessage(main->GetSafeHwnd(), WM_CORE_MAIN_BROADCAST_TO_VIEWS, 1, 0);
    return answer;
}

int CCompositeEntity::UpdateOwnerPosition()
{
    uint16_t* x = nullptr;
    uint16_t* y = nullptr;
    std::unique_ptr<DataRecord> owner = OwnerRecord(m_record.m_OwnerTypeCode, x, y);
    if (owner == nullptr)
        return 0;
    // The owner's whole record is fetched, two fields are changed and the whole is sent back, so
    // its other settings survive. The position fields are 16 bits without a sign, so a corner is
    // kept as it is from 0 to 65535.
    const WPARAM reference = static_cast<WPARAM>(m_record.m_OwnerReference);
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference,
                   reinterpret_cast<LPARAM>(owner.get())) != 1)
        return 0;
    *x = static_cast<uint16_t>(m_record.m_StartPoint.x);
    *y = static_cast<uint16_t>(m_record.m_StartPoint.y);
    return static_cast<int>(
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, reference, reinterpret_cast<LPARAM>(owner.get())));
}

int CCompositeEntity::OpenLinkedScreen()
{
    // A marker that was last drawn as hidden, or has not been drawn yet, opens nothing.
    if (m_drawn != 1)
        return 0;
    LRESULT key = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN,
                             static_cast<WPARAM>(m_record.m_PopupScreenNumber), kPopupScreenKind);
    if (key == 0)
        return 0;
    // The message number is looked up in the table of the current series before it is sent.
    return static_cast<int>(
        SendToSlot(SLOT_PROJECT_MANAGER, ScreenObjectSeries().projectManagerMessages->SeriesNumberOf(WM_PM_OPEN_SCREEN_AND_NOTIFY),
                   static_cast<WPARAM>(key), 0));
}

int CCompositeEntity::EditProperties()
{
    return OpenLinkedScreen();
}

// --- drawing and picking

bool CCompositeEntity::Shown(const EditorViewOptions* options)
{
    // The order matters: without options or with markers hidden no message is sent, and once this
    // answers true the end point is up to date and options may be dereferenced.
    return options != nullptr && options->m_ShowMarkers == 1 && RefreshLinkedScreenSize() == 1;
}

int CCompositeEntity::Draw(CDC* dc, EditorViewOptions* options)
{
    if (dc == nullptr || options == nullptr)
        return 0;
    // Stored before the screen is looked up, so HitTest knows the view's setting even when the
    // screen does not exist.
    m_record.m_DisplayWord = options->m_ShowMarkers;
    // A missing popup screen is no failure of drawing: the answer is 1, nothing is drawn and
    // m_drawn keeps its value.
    if (RefreshLinkedScreenSize() == 0)
        return 1;
    if (options->m_ShowMarkers != 1)
    {
        m_drawn = 0;
        return 1;
    }
    m_drawn = 1;
    DrawFrame(dc);
    if (options->m_ShowMarkerNumbers == 1)
    {
        CString number;
        number.Format("%d", m_record.m_PopupScreenNumber);
        DrawLabel(dc, number, false);
    }
    if (options->m_ShowMarkerNames == 1)
        DrawLabel(dc, m_record.m_PopupScreenName, true);
    return 1;
}

void CCompositeEntity::DrawFrame(CDC* dc)
{
    CPen dotted;
    // GDI draws a dotted pen only at a width of 1; a wider one would come out solid.
    dotted.CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ oldPen = dc->SelectObject(&dotted);
    HGDIOBJ oldBrush = dc->SelectStockObject(NULL_BRUSH);
    dc->Rectangle(m_record.m_StartPoint.x, m_record.m_StartPoint.y, m_record.m_EndPoint.x,
                  m_record.m_EndPoint.y);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

void CCompositeEntity::DrawLabel(CDC* dc, const CString& text, bool nameLabel)
{
    const int saved = dc->SaveDC();
    // The variable goes out holding the key and is used as the face name afterwards; when the font
    // manager answers 0 or leaves it empty, the fallback face steps in.
    CString face = kLabelFontKey;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_CHECK_FACE, 0, Ptr(face)) == 0 || face.IsEmpty())
        face = kLabelFallbackFace;
    CFont font;
    font.CreatePointFont(kLabelPointSize, face);
    CPen dotted;
    dotted.CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    // The earlier brush is not kept, as RestoreDC brings it back.
    dc->SelectStockObject(WHITE_BRUSH);
    HGDIOBJ oldPen = dc->SelectObject(&dotted);
    HGDIOBJ oldFont = dc->SelectObject(&font);
    dc->SetBkColor(RGB(0, 0, 0));
    dc->SetBkMode(OPAQUE);
    TEXTMETRICA metrics = {};
    dc->GetTextMetrics(&metrics);
    const int left = m_record.m_StartPoint.x;
    // The name stands one text line below the number: with the corner at y = 100 and a height of
    // 16 they start at 116 and 100. It keeps that place when the number is not shown.
    const int top = m_record.m_StartPoint.y + (nameLabel ? metrics.tmHeight : 0);
    RECT label = {left, top, left + text.GetLength() * metrics.tmMaxCharWidth,
                  nameLabel ? top : top + metrics.tmHeight};
    dc->SetTextColor(0xFFFFFF);
    // This call draws nothing; it fits the rectangle to the text for the second call. It also
    // gives the name's rectangle a height, which starts out as zero.
    dc->DrawText(text, text.GetLength(), &label, DT_CALCRECT | DT_NOCLIP);
    dc->DrawText(text, text.GetLength(), &label, DT_NOCLIP);
    dc->SelectObject(oldFont);
    dc->SelectObject(oldPen);
    dc->RestoreDC(saved);
}

int CCompositeEntity::DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount)
{
    return Shown(options) && dc != nullptr ? DrawSelectionHandles(dc, m_record, *options, handleCount) : 0;
}

int CCompositeEntity::HitTest(POINT* point, int, EditorViewOptions*)
{
    // The options parameter is not used; the display word left by the last Draw tells whether
    // markers are shown.
    if (point == nullptr || m_record.m_DisplayWord != 1 || RefreshLinkedScreenSize() != 1)
        return 0;
    return HitTestRect(*point, m_record);
}

int CCompositeEntity::HitTestHandle(POINT* point, int handleCount)
{
    // The size is read again first, so the handles are tested at the corners of the screen's
    // present size.
    if (point == nullptr || RefreshLinkedScreenSize() != 1)
        return 0;
    return HitTestHandles(*point, m_record, handleCount);
}

int CCompositeEntity::Flip(int, RECT*)
{
    // The frame stands for an upright screen, so there is nothing to mirror; the answer is 1 and
    // the record stays unchanged. Rotate does the same.
    return 1;
}

int CCompositeEntity::Rotate(int, RECT*)
{
    return 1;
}

int CCompositeEntity::DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag)
{
    return Shown(options) && drag != nullptr ? DrawMoveOutline(dc, *options, m_record, *drag) : 0;
}

int CCompositeEntity::DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int)
{
    return Shown(options) && target != nullptr ? DrawResizeOutline(dc, *options, m_record, *target) : 0;
}

// --- moving and resizing under the marker grid

template <class Edit> int CCompositeEntity::WithMarkerGrid(Edit edit)
{
    // Where the series says so, the marker is placed with snapping on, and snapping is back as it was
    // before the settings are.
    std::optional<GridSnapToggled> snapping;
    if (ScreenObjectSeries().compositeSnapSwitch)
        snapping.emplace(true);
    // The pitch is not handed to the edit but swapped in the shared grid settings while it runs.
    // This object keeps the user's values for the way back, so the change is made in a copy.
    GridFrameSettings settings;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_LOAD_SETTINGS, 0, Ptr(settings));
    if (settings.m_PitchX != kGridPitch || settings.m_PitchY != kGridPitch)
    {
        GridFrameSettings marker(settings);
        marker.m_PitchX = kGridPitch;
        marker.m_PitchY = kGridPitch;
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_STORE_SETTINGS, 0, Ptr(marker));
    }
    // The settings are restored by plain statements after this call, so an edit has to come back
    // by a normal return.
    int answer = edit();
    snapping.reset();
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_STORE_SETTINGS, 0, Ptr(settings));
    return answer;
}

int CCompositeEntity::Move(FigureRecord* drag)
{
    if (drag == nullptr)
        return 0;
    // The owner is written only after the rectangle has moved. Its answer is the result, so 0 can
    // also mean that the marker moved but the owner was not updated.
    return WithMarkerGrid([&] { return MoveRecordRect(m_record, *drag) == 1 ? UpdateOwnerPosition() : 0; });
}

int CCompositeEntity::Resize(FigureRecord* target, int handle)
{
    if (target == nullptr)
        return 0;
    return WithMarkerGrid(
        [&]
        {
            if (ResizeRecordRect(m_record, *target, handle) != 1)
                return 0;
            // The size goes to the project first, and its answer is the result. The owner is
            // written as well because dragging a left or top handle shifts the corner; that answer
            // is not passed on.
            int answer = StoreLinkedScreenSize();
            UpdateOwnerPosition();
            return answer;
        });
}
