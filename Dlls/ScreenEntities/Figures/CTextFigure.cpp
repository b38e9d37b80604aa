/*
 * Takes in, edits, moves and hit-tests a text block whose text is its own or a message fetched by
 * number from the message manager. Records normally enter through SetRecord, which settles the
 * message reference before the data is taken; AdoptRecord skips that step. Changes to the frame do
 * not lay the text out at once but leave marks: m_AnchorDirty for an outdated alignment anchor,
 * m_Resized for a font that has to be refitted. Messages, fonts and kind defaults belong to other
 * components and are reached through SendToSlot.
 */
#include "Figures/CTextFigure.h"

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WindowsFontEntry.h"
#include "Entities/MessageFetch.h"

namespace
{
// The value that a record's reset marker writes into its first list item and owner key.
constexpr uint32_t kResetValue = 11;
constexpr int kMinimumSizeMode = 40;

// Passes the address of an object as a message parameter. The object must stay alive until the
// call returns; a non-const reference keeps temporaries out.
template <class T> LPARAM Ptr(T& value)
{
    return reinterpret_cast<LPARAM>(&value);
}

void SetRect(FigureRecord& record, const RECT& rect)
{
    record.m_StartPoint = CPoint(rect.left, rect.top);
    record.m_EndPoint = CPoint(rect.right, rect.bottom);
}
} // namespace

// --- construction

CTextFigure::CTextFigure()
{
    m_savedRecord.CopyFrom(m_record);
}

CTextFigure::CTextFigure(int creationMode, const TextFigureRecord& record)
{
    if (creationMode == CREATION_PLACED)
    {
        m_record.CopyFrom(record);
        // The record is copied first because its type code selects the defaults that are asked
        // for.
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_KIND_DEFAULTS, static_cast<WPARAM>(m_record.m_TypeCode),
                   Ptr(m_record));
        EnforceMinimumSize(m_record, kNewFigureSize.cx, kNewFigureSize.cy, kMinimumSizeMode);
        m_record.m_PanelFontNumber = GetDefaultFontNumber();
        // The default font may be a Windows font. It is then marked as pending, which makes
        // EditProperties register it when the dialog is confirmed.
        if (IsWindowsFontNumber(m_record.m_PanelFontNumber, false))
        {
            m_record.m_WindowsFontFlag = 1;
            m_record.m_TextFont.m_RegisterPending = 1;
            LoadWindowsFontDetails(m_record.m_TextFont);
        }
        m_PlacementState = 0;
    }
    else if (creationMode == CREATION_LOADED || creationMode == CREATION_DESIGN_ENTRY)
    {
        // SetRecord wants a record it may write to, and the given one is const.
        TextFigureRecord stored(record);
        if (!SetRecord(&stored))
            AdoptRecord(record); // the screen's data stays, though without a message reference
        if (m_record.m_WindowsFontFlag == 1)
            SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CODE_PAGE, m_record.m_TextFont.m_LogFont.lfCharSet,
                       Ptr(m_record.m_TextFont.m_CodePage));
        CheckStoredPlacement();
    }
    else if (creationMode == CREATION_SERIALIZER_COPY)
        AdoptRecord(record);
    m_savedRecord.CopyFrom(m_record);
    // A new figure starts with its anchor still to be computed and without a refit, so a loaded
    // text keeps its stored font size.
    m_AnchorDirty = 1;
    m_Resized = 0;
}

int CTextFigure::AdoptRecord(const TextFigureRecord& record)
{
    TakeAndSnap(record);
    return 1;
}

// --- record exchange

int CTextFigure::SetRecord(DataRecord* record)
{
    const TextFigureRecord* source = AsRecord(record);
    if (source == nullptr)
        return 0;
    // The reference step can rewrite the message number, the owner key and the first list item;
    // working on a copy keeps the caller's record unchanged.
    TextFigureRecord incoming(*source);
    // A record that shows a message is only taken with a reference to that message.
    if (!UpdateMessageReference(m_record, incoming) && incoming.m_MessageFlag == 1)
        return 0;
    // This is also reached when merely the release of the old message failed: a record with its
    // own text needs no reference and is taken anyway.
    MarkMoved();
    TakeAndSnap(incoming);
    return 1;
}

int CTextFigure::UpdateFromRecord(int code, void* data)
{
    if (data == nullptr)
        return 0;
    // Read before the code is looked at, so data must point to at least four readable bytes for
    // every code. Only codes 14 to 17 use the value.
    const uint32_t word = *static_cast<const uint32_t*>(data);
    switch (code)
    {
    case 14:
        m_record.m_TextColour = word;
        return 1;
    case 15:
        m_record.m_BackgroundColour = word;
        return 1;
    case 16:
        m_record.m_ShadowColour = word;
        return 1;
    case 17:
        m_record.m_TextStyle = static_cast<int32_t>(word);
        return 1;
    default:
        break;
    }
    int result = UpdateFigureRecord(m_record, code, data, GetMinimumSize());
    if (code == 8)
    {
        // Both marks are set for code 8 whatever the shared update answered.
        m_AnchorDirty = 1;
        m_Resized = 1;
    }
    return result;
}

int CTextFigure::Query(int code, void* data)
{
    switch (code)
    {
    case 5:
        if (data == nullptr)
            return 0;
        // The break leads on to QueryFigureRecord, whose answer is the one returned for code 5.
        FillObjectTexts(*static_cast<ObjectTextRecord*>(data));
        break;
    case 14:
    case 15:
    case 16:
    case 17:
    {
        if (data == nullptr)
            return 0;
        // The order must match the codes: 16 picks index 2, the shadow colour. UpdateFromRecord
        // takes the same four values under the same codes.
        const uint32_t words[] = {m_record.m_TextColour, m_record.m_BackgroundColour, m_record.m_ShadowColour,
                                  static_cast<uint32_t>(m_record.m_TextStyle)};
        *static_cast<uint32_t*>(data) = words[code - 14];
        return 1;
    }
    case 18:
        return ShowsMessage() ? 1 : 0;
    case 21:
    {
        // The pointer must really be that of a DataRecord, as the static cast cannot check it.
        // Null and records of another type both end in the 0 below.
        auto* style = dynamic_cast<TextFigureRecord*>(static_cast<DataRecord*>(data));
        if (style == nullptr)
            return 0;
        style->m_TextStyle = m_record.m_TextStyle;
        style->m_TextColour = m_record.m_TextColour;
        style->m_BackgroundColour = m_record.m_BackgroundColour;
        style->m_ShadowColour = m_record.m_ShadowColour;
        return 1;
    }
    case 23:
    {
        if (!ShowsMessage())
            return 0;
        TextFontRecord message;
        LRESULT answer = SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE,
                                    static_cast<WPARAM>(m_record.m_MessageNumber), Ptr(message));
        // The message is looked at only if the manager answered exactly 1.
        return answer == 1 && HasOwnFont(message) ? 1 : 0;
    }
    default:
        break;
    }
    return QueryFigureRecord(m_record, code, data, m_PlacementState, m_OutsideFlag);
}

int CTextFigure::FillObjectTexts(ObjectTextRecord& info)
{
    if (ShowsMessage())
    {
        TextFontRecord message = FetchMessage(m_record.m_MessageNumber);
        info.m_MessageNumberText.Format("%d", m_record.m_MessageNumber);
        info.m_DisplayText = message.m_Text;
        info.m_MessageText = message.m_Text;
        // A message without its own font passes a zeroed LOGFONTA, and m_OwnFont is not touched.
        LOGFONTA own = HasOwnFont(message) ? message.m_OwnFont->m_LogFont : LOGFONTA{};
        info.m_Font = ResolveQueryFont(message.m_FontNumber, own);
        return 1;
    }
    info.m_MessageText = m_record.m_FigureText;
    info.m_Font = ResolveQueryFont(m_record.m_PanelFontNumber, m_record.m_TextFont.m_LogFont);
    return 1;
}

// --- geometry

TextFigureRecord CTextFigure::VisibleFrame()
{
    TextFigureRecord copy(m_record);
    if (ShowsMessage())
    {
        // The anchor calculation may change the mark. It is put back so that a hit test or a
        // bounding box query does not use up the update meant for drawing.
        int32_t dirty = m_AnchorDirty;
        GetFrameFromAnchor(copy);
        m_AnchorDirty = dirty;
    }
    return copy;
}

int CTextFigure::DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount)
{
    if (dc == nullptr || options == nullptr)
        return 0;
    TextFigureRecord copy(m_record);
    // A fixed frame is tracked one unit further right and down: an end point of (60, 20) becomes
    // (61, 21). The change stays in the copy.
    if (m_record.m_FixedFrame == 1)
        copy.m_EndPoint = CPoint(copy.m_EndPoint.x + 1, copy.m_EndPoint.y + 1);
    else if (ShowsMessage())
        GetFrameFromAnchor(copy);
    return DrawSelectionHandles(dc, copy, *options, handleCount);
}

int CTextFigure::HitTest(POINT* point, int, EditorViewOptions*)
{
    if (point == nullptr)
        return 0;
    return HitTestRect(*point, VisibleFrame());
}

int CTextFigure::HitTestHandle(POINT* point, int handleCount)
{
    if (point == nullptr || m_record.m_FixedFrame != 1)
        return 0; // a frame that follows the text has no handles
    return HitTestHandles(*point, m_record, handleCount);
}

int CTextFigure::Flip(int, RECT*)
{
    return 0;
}

int CTextFigure::Rotate(int, RECT*)
{
    return 0;
}

int CTextFigure::DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag)
{
    MarkMoved();
    if (drag == nullptr || options == nullptr)
        return 0;
    return DrawMoveOutline(dc, *options, m_record, *drag);
}

int CTextFigure::DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int)
{
    MarkMoved();
    if (m_record.m_FixedFrame != 1 || dc == nullptr || target == nullptr || options == nullptr)
        return 0;
    // Set during the preview already, not only when Resize takes the new frame.
    m_Resized = 1;
    return DrawResizeOutline(dc, *options, m_record, *target);
}

int CTextFigure::Move(FigureRecord* drag)
{
    MarkMoved();
    return drag != nullptr ? MoveRecordRect(m_record, *drag) : 0;
}

int CTextFigure::Resize(FigureRecord* target, int handle)
{
    if (target == nullptr)
        return 0;
    // A zoom of 1 makes the tracking work in record units, independent of the view's zoom.
    EditorViewOptions unscaled;
    unscaled.m_Zoom = 1.0f;
    CRect tracked =
        ComputeTrackingRect(unscaled, m_record, *target, kMinimumSide, kMinimumSide, handle, TRUE, 8);
    SetRect(m_record, tracked);
    m_Resized = 1;
    EnforceMinimumSize(m_record, kMinimumSide, kMinimumSide, kMinimumSizeMode);
    return 1;
}

int CTextFigure::GetBoundingRect(RECT* out, int)
{
    return out != nullptr ? GetNormalizedRect(VisibleFrame(), out) : 0;
}

int CTextFigure::SetValue(int value, void*)
{
    // Only the low 16 bits are kept, so 65537 is stored as 1.
    m_record.m_SetValueWord = static_cast<uint16_t>(value);
    return 1;
}

// --- message references

int CTextFigure::AddMessageReference(int32_t number, TextFigureRecord& record)
{
    // Number 0 stands for no message: nothing is sent and the step counts as done.
    if (number == 0)
        return 1;
    // The manager gets a copy, so whatever it writes stays out of the record except for the number
    // read back below.
    TextFigureRecord copy(record);
    copy.m_OperationValue = static_cast<uint32_t>(number); // a manager that renumbers nothing keeps it
    int answer = static_cast<int>(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_ADD_OBJECT_REFERENCE,
                                             static_cast<WPARAM>(number), Ptr(copy)));
    // If the manager files message 7 under 12, the record remembers 12 here; callers decide
    // whether to make it the message number. It is written whatever the answer was.
    record.m_RegisteredNumber = static_cast<int32_t>(copy.m_OperationValue);
    return answer;
}

int CTextFigure::ReleaseMessageReference(int32_t number, TextFigureRecord& record)
{
    if (number == 0)
        return 1;
    TextFigureRecord copy(record);
    return static_cast<int>(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_REMOVE_OBJECT_REFERENCE,
                                       static_cast<WPARAM>(number), Ptr(copy)));
}

int CTextFigure::UpdateMessageReference(const TextFigureRecord& current, TextFigureRecord& incoming)
{
    // Done before the early returns, so a reset record is changed even when neither side shows a
    // message.
    if (incoming.m_ResetMarker == 1)
    {
        incoming.m_Objects.SetItemReference(0, kResetValue);
        incoming.m_Objects.SetItemValue(0, static_cast<int32_t>(kResetValue));
        incoming.m_OwnerKey = kResetValue;
    }
    const bool had = current.m_MessageFlag == 1;
    const bool takes = incoming.m_MessageFlag == 1;
    if (!had && !takes)
        return 1;
    // The current record is const, while the reference calls need one they may write to.
    TextFigureRecord released(current);
    if (had && !takes)
        return ReleaseMessageReference(current.m_MessageNumber, released);
    // The reference already held serves the same message on, so nothing is sent.
    if (had && current.m_MessageNumber == incoming.m_MessageNumber)
        return 1;
    // Going from message 5 to 9 releases 5 and then adds 9. If the release fails, nothing has
    // changed yet; if the add fails, 5 is added again and the answer is 0.
    if (had && !ReleaseMessageReference(current.m_MessageNumber, released))
        return 0;
    if (!AddMessageReference(incoming.m_MessageNumber, incoming))
    {
        if (had) // the old number was given up for nothing: take it back
            AddMessageReference(current.m_MessageNumber, released);
        return 0;
    }
    // Takes over the number the manager assigned. For 0 the add returned early and left
    // m_RegisteredNumber unset, so it must not be copied.
    if (incoming.m_MessageNumber != 0)
        incoming.m_MessageNumber = incoming.m_RegisteredNumber;
    return 1;
}

int CTextFigure::RegisterReferences()
{
    return AddMessageReference(m_record.m_MessageNumber, m_record);
}

int CTextFigure::ReleaseReferences()
{
    return ReleaseMessageReference(m_record.m_MessageNumber, m_record);
}

int CTextFigure::Validate(int, int)
{
    // Releasing first keeps the following add from leaving a second reference. The answer of the
    // release is ignored; the result is that of the add.
    ReleaseMessageReference(m_record.m_MessageNumber, m_record);
    int answer = AddMessageReference(m_record.m_MessageNumber, m_record);
    if (m_record.m_MessageNumber != 0)
        m_record.m_MessageNumber = m_record.m_RegisteredNumber;
    return answer;
}

// --- dialogs

int CTextFigure::EditProperties()
{
    // The dialog changes one copy; the other restores the figure on cancel and shows afterwards
    // what was changed.
    TextFigureRecord working(m_record);
    TextFigureRecord unedited(m_record);
    if (working.m_TextFont.m_RegisterPending != 0 || working.m_WindowsFontFlag == 0)
        LoadWindowsFontDetails(working.m_TextFont);
    if (!RunPropertyDialog(DLG_TEXT_FIGURE, working))
    {
        UpdateMessageReference(working, unedited); // gives back a message the dialog may have taken
        // The reference has just been moved back, so the record is taken directly and not through
        // SetRecord, which would do the reference step again.
        TakeRecord(unedited);
        MarkMoved();
        return 0;
    }
    if (!SetRecord(&working))
        return 0;
    // Compared with the unedited copy, because m_record already holds the new values.
    if (m_record.m_PanelFontNumber != unedited.m_PanelFontNumber)
        AnnounceFontNumber(m_record.m_PanelFontNumber);
    if (working.m_WindowsFontFlag == 1 && working.m_TextFont.m_RegisterPending != 0)
    {
        RegisterWindowsFont(m_record.m_TextFont.m_LogFont, m_record.m_TextFont.m_CharacterSpacing,
                            m_record.m_TextFont.m_LineSpacing);
        // Cleared after registering, so that the next confirmed dialog does not register the same
        // font again.
        m_record.m_TextFont.m_RegisterPending = 0;
    }
    // Sent last, so the defaults hold the final record with its pending mark settled. The
    // constructor asks for them by the same type code when a figure is placed.
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_KIND_DEFAULTS, static_cast<WPARAM>(m_record.m_TypeCode),
               Ptr(m_record));
    return 1;
}

int CTextFigure::EditStateFont(int, void*)
{
    return EditMessageFont();
}

int CTextFigure::PickStateMessage(int, void*)
{
    return ChooseMessage();
}

int CTextFigure::EditMessageFont()
{
    if (!ShowsMessage())
        return 0;
    TextFontRecord message = FetchMessage(m_record.m_MessageNumber);
    // Guards the use of m_OwnFont below; a message without its own font has nothing to edit here.
    if (!HasOwnFont(message))
        return 0;
    // The font dialog writes into this copy, so cancelling changes nothing.
    LOGFONTA chosen = message.m_OwnFont->m_LogFont;
    CHOOSEFONTA dialog = {};
    dialog.lStructSize = sizeof dialog;
    // Without a main window the dialog opens with no owner.
    dialog.hwndOwner = AfxGetMainWnd() != nullptr ? AfxGetMainWnd()->GetSafeHwnd() : nullptr;
    dialog.lpLogFont = &chosen;
    dialog.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT; // without CF_EFFECTS
    if (!ChooseFontA(&dialog))
        return 0;
    message.m_OwnFont->m_LogFont = chosen;
    // The new font reaches the message only through this call, as the record edited here is a
    // fetched one. Any nonzero answer is reported as 1.
    return SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_MESSAGE,
                      static_cast<WPARAM>(m_record.m_MessageNumber), Ptr(message)) != 0
               ? 1
               : 0;
}

int CTextFigure::ChooseMessage()
{
    ConditionListRecord request;
    // A figure without a message starts the choice at message 1.
    request.m_MessageNumber = m_record.m_MessageNumber != 0 ? m_record.m_MessageNumber : 1;
    request.SetMode(static_cast<int32_t>(MSGM_EDIT_PICK));
    request.m_ContextValue = static_cast<int16_t>(m_record.m_SetValueWord);
    LRESULT answer = SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EDIT_MESSAGE, MSGM_EDIT_PICK, Ptr(request));
    // Any other answer is handed to the caller as it is, and the figure keeps its message number.
    if (answer != MSGM_BROWSER_CHOSEN)
        return static_cast<int>(answer);
    m_record.m_MessageNumber = request.m_MessageNumber;
    return 1;
}
