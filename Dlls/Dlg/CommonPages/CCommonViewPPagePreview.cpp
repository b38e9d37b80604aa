// The view page's preview and choices: the representation manager's design preview, the picture
// manager's pictures, the plain frame; the design chooser and the picture choice; the type's default
// design, given to the part once.
#include "CommonPages/CCommonViewPPage.h"

#include "CDC.h"
#include "CString.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/PictureChoice.h"
#include "Records/ScreenObjects/PictureFigureRecord.h"
#include "SlotTable.h"
#include "CommonPages/ViewPageLayout.h"
#include "Frame/DialogLibraryState.h"

namespace
{
constexpr int kPicturePreviewSide = 120;

// The manager works with zoom 1.0 and the page's state word while it draws or measures, and has
// its own options back afterwards.
class ViewOptionsSwap
{
public:
    explicit ViewOptionsSwap(EditorViewOptions& options) : m_options(options)
    {
        SendToSlot(SLOT_REPRESENTATION, WM_REP_EXCHANGE_DRAW_SETTINGS, 0, reinterpret_cast<LPARAM>(&m_options));
    }
    ~ViewOptionsSwap()
    {
        SendToSlot(SLOT_REPRESENTATION, WM_REP_EXCHANGE_DRAW_SETTINGS, 0, reinterpret_cast<LPARAM>(&m_options));
    }
    ViewOptionsSwap(const ViewOptionsSwap&) = delete;
    ViewOptionsSwap& operator=(const ViewOptionsSwap&) = delete;

private:
    EditorViewOptions& m_options;
};
} // namespace

void CCommonViewPPage::AskMinimumSize()
{
    EditorViewOptions options;
    ViewOptionsSwap swap(options);
    int32_t size[2] = {m_minWidth, m_minHeight};
    if (SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_MIN_SIZE, reinterpret_cast<WPARAM>(Parts()),
                   reinterpret_cast<LPARAM>(size)) != 0)
    {
        m_minWidth = size[0];
        m_minHeight = size[1];
    }
}

void CCommonViewPPage::RebuildPreview(PartAppearanceRecord& view)
{
    SendToSlot(SLOT_REPRESENTATION, WM_REP_REBUILD_PREVIEW, reinterpret_cast<WPARAM>(&view), 0);
}

// A part without a design yet gets the type's default design; it keeps its size.
void CCommonViewPPage::GiveDefaultDesign()
{
    const CPoint start = Parts()->m_StartPoint;
    const CPoint end = Parts()->m_EndPoint;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DEFAULT_DESIGN, 0, reinterpret_cast<LPARAM>(Parts()));
    RebuildPreview(*Parts());
    LoadViewControls(*Parts());
    Parts()->m_StartPoint = start;
    Parts()->m_EndPoint = end;
    m_design = Parts()->SecondDesignNumber();
}

// A part opened with pictures or no design starts from the default design the first time the
// library design is chosen; it keeps its right and bottom edge.
void CCommonViewPPage::TakeBackupOnce()
{
    if (!m_backupPending || m_backup == nullptr)
        return;
    m_backupPending = false;
    RebuildPreview(*m_backup);
    LoadViewControls(*m_backup);
    const CPoint end = Parts()->m_EndPoint;
    static_cast<PartAppearanceRecord&>(*Parts()) = static_cast<const PartAppearanceRecord&>(*m_backup);
    Parts()->m_EndPoint = end;
    Parts()->DesignKind() = kDesignView;
    if (m_backup->SecondDesignNumber() != 0)
        m_design = m_backup->SecondDesignNumber();
    Parts()->SecondDesignNumber() = Parts()->FirstDesignNumber() = m_design;
}

void CCommonViewPPage::OnPaint()
{
    Default();
    if (Parts() != nullptr && Layout().appearance)
        DrawPreview();
}

void CCommonViewPPage::DrawPreview()
{
    HWND preview = ::GetDlgItem(m_hWnd, IDC_VIEW_PREVIEW);
    if (preview == nullptr || Parts() == nullptr || !Layout().appearance)
        return;
    HDC handle = ::GetDC(preview);
    if (handle == nullptr)
        return;
    CDC dc;
    dc.Attach(handle);
    if (ViewKind() == kDesignView)
        DrawDesign(dc);
    else if (ViewKind() == kPictureView && m_picturePreview)
        DrawPicture(dc);
    else if (ViewKind() == kPlainView)
        DrawPlainFrame(dc);
    dc.Detach();
    ::ReleaseDC(preview, handle);
}

// A pilot lamp that shows nothing when OFF shows nothing in its OFF state.
void CCommonViewPPage::DrawDesign(CDC& dc)
{
    if (IsPilotLamp() && m_stateIndex == 0 && Checked(IDC_VIEW_NO_OFF_DISPLAY))
        return;
    ViewOptionsSwap swap(m_viewOptions);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_DRAW_PREVIEW, reinterpret_cast<WPARAM>(Parts()),
               reinterpret_cast<LPARAM>(&dc));
    m_design = Parts()->SecondDesignNumber();
}

void CCommonViewPPage::DrawPicture(CDC& dc)
{
    EditorViewOptions options;
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_EXCHANGE_VIEW, 0, reinterpret_cast<LPARAM>(&options)) == 0)
        return;
    PictureFigureRecord figure;
    figure.m_PictureNumber = static_cast<int32_t>(m_stateIndex == 0 ? m_offPicture : m_onPicture);
    figure.m_StartPoint = CPoint(0, 0);
    figure.m_EndPoint = CPoint(kPicturePreviewSide, kPicturePreviewSide);
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_DRAW_PICTURE, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(&figure));
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_EXCHANGE_VIEW, 0, reinterpret_cast<LPARAM>(&options));
}

void CCommonViewPPage::DrawPlainFrame(CDC& dc)
{
    const SIZE size = Layout().plainFrameSize;
    HDC handle = dc.GetSafeHdc();
    HPEN pen = ::CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ oldPen = ::SelectObject(handle, pen);
    HGDIOBJ oldBrush = ::SelectObject(handle, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(handle, 0, 0, size.cx, size.cy);
    ::SelectObject(handle, oldBrush);
    ::SelectObject(handle, oldPen);
    ::DeleteObject(pen);
}

void CCommonViewPPage::RepaintPreview()
{
    HWND preview = ::GetDlgItem(m_hWnd, IDC_VIEW_PREVIEW);
    if (preview == nullptr)
        return;
    RECT area = {};
    ::GetWindowRect(preview, &area);
    POINT corner = {area.left, area.top};
    ::ScreenToClient(m_hWnd, &corner);
    const int margin = DialogLibraryState::Series().previewRepaintMargin;
    const RECT dirty = {0, 0, corner.x + margin, corner.y + margin};
    ::InvalidateRect(m_hWnd, &dirty, TRUE);
    ::UpdateWindow(m_hWnd);
}

void CCommonViewPPage::OnChoose()
{
    if (Parts() == nullptr || !Layout().appearance || ViewKind() == kPlainView)
        return;
    m_picturePreview = true;
    if (Checked(IDC_VIEW_KIND_PICTURES))
        ChoosePicture();
    else
        ChooseDesign();
    if (IsPilotLamp())
        UpdateLampControls();
    AskMinimumSize();
    SetSpinRanges();
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    ::UpdateWindow(m_hWnd);
}

void CCommonViewPPage::ChoosePicture()
{
    PictureChoice choice;
    choice.m_PictureNumber = static_cast<int32_t>(m_stateIndex == 0 ? m_offPicture : m_onPicture);
    choice.m_KindWord = static_cast<int32_t>(kPictureCallerKind);
    choice.m_LastWord = 1;
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_CHOOSE, kPictureCallerKind, reinterpret_cast<LPARAM>(&choice)) != 1)
        return;
    if (TakesOnePicture())
        TakeSinglePicture(choice.m_PictureNumber);
    else
        TakeStatePicture(choice.m_PictureNumber);
}

// One picture serves both states; it must be large enough to hold the part's value. A picture whose
// size the manager does not know changes nothing.
void CCommonViewPPage::TakeSinglePicture(int32_t picture)
{
    int32_t size[2] = {};
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_SIZE, static_cast<WPARAM>(picture), reinterpret_cast<LPARAM>(size)) != 1)
        return;
    const ViewPageLayout& layout = Layout();
    if (size[0] * size[1] < layout.singlePictureArea)
    {
        CString message;
        message.Format(MessageText(TXT_MSG_VIEW_PICTURE_TOO_SMALL), layout.leastPictureSide, layout.leastPictureSide);
        AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONSTOP, 0);
        m_picturePreview = false;
        return;
    }
    m_offChosen = m_onChosen = true;
    m_offPicture = m_onPicture = static_cast<uint32_t>(picture);
    Parts()->SecondDesignNumber() = Parts()->FirstDesignNumber() = m_offPicture;
    ::SetDlgItemInt(m_hWnd, IDC_VIEW_WIDTH, static_cast<UINT>(size[0]), FALSE);
    ::SetDlgItemInt(m_hWnd, IDC_VIEW_HEIGHT, static_cast<UINT>(size[1]), FALSE);
    m_picturePreview = true;
}

// The OFF picture gives the part its size; the ON picture does not.
void CCommonViewPPage::TakeStatePicture(int32_t picture)
{
    if (m_stateIndex == 1)
    {
        m_onChosen = true;
        m_onPicture = static_cast<uint32_t>(picture);
        Parts()->FirstDesignNumber() = m_onPicture;
        return;
    }
    m_offChosen = true;
    m_offPicture = static_cast<uint32_t>(picture);
    Parts()->SecondDesignNumber() = m_offPicture;
    int32_t size[2] = {};
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_SIZE, static_cast<WPARAM>(picture), reinterpret_cast<LPARAM>(size)) != 1)
        return;
    ::SetDlgItemInt(m_hWnd, IDC_VIEW_WIDTH, static_cast<UINT>(size[0]), FALSE);
    ::SetDlgItemInt(m_hWnd, IDC_VIEW_HEIGHT, static_cast<UINT>(size[1]), FALSE);
}

// The chooser starts at the part's design; a pilot lamp's OFF design follows its ON design.
void CCommonViewPPage::ChooseDesign()
{
    PartAppearanceRecord view(*Parts());
    if (IsPilotLamp())
        view.m_DesignNumbers[0] = view.m_DesignNumbers[1];
    PartRepresentationRecord request(view);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_FILL_DESIGN_NAME, reinterpret_cast<WPARAM>(&request), 0);
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_DESIGN_CHOOSER, reinterpret_cast<LPARAM>(&request));
    const uint32_t chosen = request.m_DesignNumbers[0];
    if (chosen == Parts()->SecondDesignNumber())
        return;
    Parts()->SecondDesignNumber() = Parts()->FirstDesignNumber() = chosen;
    m_design = chosen;
    Parts()->m_StartPoint = request.m_StartPoint;
    Parts()->m_EndPoint = request.m_EndPoint;
    // the edits show the chosen design's rectangle, or Apply would put the old one back
    FillGeometry();
    RebuildPreview(*Parts());
    ApplyDesignLocks();
}
