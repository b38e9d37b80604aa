// The view page's appearance: the colour and pattern buttons, the layout of each part kind, the
// enabling rules of the colour groups and the lamp boxes, the design's locks and the view kinds.
#include "CommonPages/CCommonViewPPage.h"
#include "CommonPages/DesignShapeLocks.h"

#include <string>
#include <vector>

#include "CustomControls/CColorButton.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "Module.h"
#include "Choosers/PatternTable.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/Values/PatternChoice.h"
#include "SlotTable.h"
#include "CommonPages/ViewPageLayout.h"

namespace
{
// The colour buttons, their labels and the view field each edits.
struct ColourControl
{
    int button;
    int label;
    // A pointer to member lets one row read or write the same colour in any record passed in: the
    // part's, the backup's or a fresh one.
    uint32_t PartAppearanceRecord::*field;
};

// Row i belongs to m_colourButtons[i], and OnColourButton derives the index from the row's
// position, so the order and the count of seven must match that array. The first colours are
// crossed: the OFF button edits m_Colour2 and the ON button m_Colour1.
constexpr ColourControl kColours[7] = {
    {IDC_VIEW_OFF_COLOUR1, IDC_VIEW_OFF_COLOUR1_LABEL, &PartAppearanceRecord::m_Colour2},
    {IDC_VIEW_OFF_COLOUR2, IDC_VIEW_OFF_COLOUR2_LABEL, &PartAppearanceRecord::m_OffColour2},
    {IDC_VIEW_ON_COLOUR1, IDC_VIEW_ON_COLOUR1_LABEL, &PartAppearanceRecord::m_Colour1},
    {IDC_VIEW_ON_COLOUR2, IDC_VIEW_ON_COLOUR2_LABEL, &PartAppearanceRecord::m_OnColour2},
    {IDC_VIEW_PLATE, IDC_VIEW_PLATE_LABEL, &PartAppearanceRecord::m_Colour3},
    {IDC_VIEW_KNOB, IDC_VIEW_KNOB_LABEL, &PartAppearanceRecord::m_KnobColour},
    {IDC_VIEW_THIRD, IDC_VIEW_THIRD_LABEL, &PartAppearanceRecord::m_ThirdColour},
};

struct PatternControl
{
    int button;
    uint32_t PartAppearanceRecord::*field;
};

// The colour number a character input's file keeps for the plate of a part drawn without a design.
constexpr WPARAM kNoPlateColourNumber = 248;

// OnPatternButton picks these rows by index, so OFF must stay first and ON second.
constexpr PatternControl kPatterns[2] = {
    {IDC_VIEW_OFF_PATTERN, &PartAppearanceRecord::m_OffFillPattern},
    {IDC_VIEW_ON_PATTERN, &PartAppearanceRecord::m_OnFillPattern},
};

// Labels are listed with their buttons, so a group is greyed or hidden together with its captions.
constexpr int kOffGroup[] = {IDC_VIEW_OFF_COLOUR1_LABEL, IDC_VIEW_OFF_COLOUR1, IDC_VIEW_OFF_COLOUR2_LABEL,
                             IDC_VIEW_OFF_COLOUR2,       IDC_VIEW_OFF_PATTERN_LABEL, IDC_VIEW_OFF_PATTERN};
constexpr int kOnGroup[] = {IDC_VIEW_ON_COLOUR1_LABEL, IDC_VIEW_ON_COLOUR1, IDC_VIEW_ON_COLOUR2_LABEL,
                            IDC_VIEW_ON_COLOUR2,       IDC_VIEW_ON_PATTERN_LABEL, IDC_VIEW_ON_PATTERN};
constexpr int kStateRadios[] = {IDC_VIEW_STATE_OFF, IDC_VIEW_STATE_ON, IDC_VIEW_STATE_FRAME};
// Covers both state groups as well as plate, knob and third colour, so EnableColourControls resets
// all of them in one pass. Anything that must stay grey has to be disabled after that call.
constexpr int kColourControls[] = {
    IDC_VIEW_OFF_COLOUR1, IDC_VIEW_OFF_COLOUR2, IDC_VIEW_OFF_PATTERN, IDC_VIEW_OFF_COLOUR1_LABEL,
    IDC_VIEW_OFF_COLOUR2_LABEL, IDC_VIEW_OFF_PATTERN_LABEL, IDC_VIEW_ON_COLOUR1, IDC_VIEW_ON_COLOUR2,
    IDC_VIEW_ON_PATTERN, IDC_VIEW_ON_COLOUR1_LABEL, IDC_VIEW_ON_COLOUR2_LABEL, IDC_VIEW_ON_PATTERN_LABEL,
    IDC_VIEW_PLATE, IDC_VIEW_KNOB, IDC_VIEW_THIRD, IDC_VIEW_PLATE_LABEL, IDC_VIEW_KNOB_LABEL,
    IDC_VIEW_THIRD_LABEL};

// The shapes of a design whose lock bytes decide which colour pairs stay editable, in look-up order.
const DesignShapeLocks::Shape kShapeLocks[] = {
    {"OFF", {{IDC_VIEW_OFF_COLOUR1, IDC_VIEW_OFF_COLOUR1_LABEL}, {IDC_VIEW_OFF_COLOUR2, IDC_VIEW_OFF_COLOUR2_LABEL}, {IDC_VIEW_OFF_PATTERN, IDC_VIEW_OFF_PATTERN_LABEL}}},
    {"ON", {{IDC_VIEW_ON_COLOUR1, IDC_VIEW_ON_COLOUR1_LABEL}, {IDC_VIEW_ON_COLOUR2, IDC_VIEW_ON_COLOUR2_LABEL}, {IDC_VIEW_ON_PATTERN, IDC_VIEW_ON_PATTERN_LABEL}}},
    {"FLANGE", {{IDC_VIEW_OFF_COLOUR1, IDC_VIEW_OFF_COLOUR1_LABEL}, {IDC_VIEW_OFF_COLOUR2, IDC_VIEW_OFF_COLOUR2_LABEL}, {IDC_VIEW_OFF_PATTERN, IDC_VIEW_OFF_PATTERN_LABEL}}},
    {"FLANGE_CMPLX", {{IDC_VIEW_OFF_COLOUR1, IDC_VIEW_OFF_COLOUR1_LABEL}, {IDC_VIEW_OFF_COLOUR2, IDC_VIEW_OFF_COLOUR2_LABEL}, {IDC_VIEW_OFF_PATTERN, IDC_VIEW_OFF_PATTERN_LABEL}}},
    {"OFF_CMPLX", {{IDC_VIEW_ON_COLOUR1, IDC_VIEW_ON_COLOUR1_LABEL}, {IDC_VIEW_ON_COLOUR2, IDC_VIEW_ON_COLOUR2_LABEL}, {IDC_VIEW_ON_PATTERN, IDC_VIEW_ON_PATTERN_LABEL}}},
    {"PLATE", {{IDC_VIEW_PLATE, IDC_VIEW_PLATE_LABEL}, {0, 0}, {0, 0}}},
    {"KNOB", {{IDC_VIEW_KNOB, IDC_VIEW_KNOB_LABEL}, {0, 0}, {0, 0}}},
};

// The result points into kColours itself, which lets the caller subtract the table's start to get
// the button's index. An id that is not a colour button gives null.
const ColourControl* ColourOfButton(UINT id)
{
    for (const ColourControl& colour : kColours)
        if (static_cast<UINT>(colour.button) == id)
            return &colour;
    return nullptr;
}

} // namespace

void CCommonViewPPage::CreateColourButtons()
{
    for (size_t i = 0; i < m_colourButtons.size(); ++i)
    {
        const uint32_t colour = Parts()->*kColours[i].field;
        m_colourButtons[i] = new CColorButton(colour, 0);
        // The control already exists in the dialog template; subclassing attaches the new object
        // to it, which is why the dialog window must be there first.
        m_colourButtons[i]->SubclassWindow(::GetDlgItem(m_hWnd, kColours[i].button));
        m_colourButtons[i]->SetColor(colour, FALSE);
        m_colourButtons[i]->Refresh(colour, TRUE);
    }
    TakeShownColours(*Parts());
}

// The buttons show a colour as the panel does (black or white on a monochrome model): the record
// takes it too, so that the preview, and the part once the sheet is confirmed, show what they show.
void CCommonViewPPage::TakeShownColours(PartAppearanceRecord& view)
{
    for (size_t i = 0; i < m_colourButtons.size(); ++i)
        if (m_colourButtons[i] != nullptr && m_colourButtons[i]->GetColorEntry() != nullptr)
            view.*kColours[i].field = m_colourButtons[i]->GetColor();
}

// A character input drawn without a design keeps neither its design's colours nor its plate in its
// file: the greyed buttons show what it keeps, so that it comes back after a new start as it was left.
void CCommonViewPPage::TakeWhatAPlainFrameKeeps(PartAppearanceRecord& view) const
{
    if (TypeCode() != kCharacterInputKind)
        return;
    // A default-constructed record supplies the values to fall back on, so they follow its
    // constructor and need no second list here.
    const PartAppearanceRecord fresh;
    for (const ColourControl& colour : kColours)
        view.*colour.field = fresh.*colour.field;
    for (const PatternControl& pattern : kPatterns)
        view.*pattern.field = fresh.*pattern.field;
    // Must follow the colour loop, whose plate row has just overwritten m_Colour3 with the
    // default. The request is given the address of the field to receive the converted colour.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_COLOUR_TO_RGB, kNoPlateColourNumber,
               reinterpret_cast<LPARAM>(&view.m_Colour3));
}

void CCommonViewPPage::ShowPattern(int button, uint32_t pattern)
{
    ::SendDlgItemMessageA(m_hWnd, button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(PatternIcon(pattern)));
}

void CCommonViewPPage::LoadViewControls(PartAppearanceRecord& view)
{
    for (size_t i = 0; i < m_colourButtons.size(); ++i)
        if (m_colourButtons[i] != nullptr)
        {
            m_colourButtons[i]->SetColor(view.*kColours[i].field, FALSE);
            m_colourButtons[i]->Refresh(view.*kColours[i].field, TRUE);
        }
    // Run after all the buttons are set, so the view passed in takes back the colours as the
    // buttons hold them, and not the ones it came with.
    TakeShownColours(view);
    for (const PatternControl& pattern : kPatterns)
        ShowPattern(pattern.button, view.*pattern.field);
}

void CCommonViewPPage::ApplyLayout()
{
    const ViewPageLayout& layout = Layout();
    // Shown only when the type has two states to switch between and an appearance to preview;
    // either flag alone hides them.
    for (int id : kStateRadios)
        Show(id, layout.stateRadios && layout.appearance);
    for (int id : kOnGroup)
        Show(id, layout.onGroup);
    // a part without ON colours shows the caption only where the series does
    Show(IDC_VIEW_ON_CAPTION,
         layout.onCaption && (layout.onGroup || DialogLibraryState::Series().valuePartOnCaption));
    for (int id : {IDC_VIEW_PLATE, IDC_VIEW_PLATE_LABEL})
        Show(id, layout.plate);
    for (int id : {IDC_VIEW_KNOB, IDC_VIEW_KNOB_LABEL})
        Show(id, layout.knob);
    for (int id : {IDC_VIEW_THIRD, IDC_VIEW_THIRD_LABEL})
        Show(id, layout.third);
    // These controls are only hidden here, never shown, apart from the pilot lamp's box further
    // down. A layout with an appearance leaves them as the template has them.
    if (!layout.appearance)
    {
        for (int id : kOffGroup)
            Show(id, false);
        for (int id : {IDC_VIEW_CHOOSE, IDC_VIEW_PREVIEW, IDC_VIEW_OFF_CAPTION, IDC_VIEW_NO_OFF_DISPLAY})
            Show(id, false);
    }
    // A text number of 0 means that the caption from the template stays.
    if (layout.offCaption != 0)
        ::SetDlgItemTextA(m_hWnd, IDC_VIEW_OFF_CAPTION, UiText(layout.offCaption));
    if (layout.onCaptionText != 0)
        ::SetDlgItemTextA(m_hWnd, IDC_VIEW_ON_CAPTION, UiText(layout.onCaptionText));
    if (layout.knobLabel != 0)
        ::SetDlgItemTextA(m_hWnd, IDC_VIEW_KNOB_LABEL, UiText(layout.knobLabel));
    if (TypeCode() == kMessageDisplayKind)
        for (int id : {IDC_VIEW_PLATE, IDC_VIEW_PLATE_LABEL})
            Enable(id, Parts()->m_PlateLock == 0);
    // Comes after OnInitDialog has enabled all colour controls; in the reverse order the group
    // would become editable again.
    if (layout.offGroupDisabled)
        for (int id : kOffGroup)
            Enable(id, false);
    // Placed after the block that hides the box, so a pilot lamp gets it back even when its layout
    // has no appearance.
    if (IsPilotLamp())
    {
        Show(IDC_VIEW_NO_OFF_DISPLAY, true);
        Check(IDC_VIEW_NO_OFF_DISPLAY, Parts()->m_PartsOption2 == 1);
    }
    // the older multi-state lamp's box holds the record's option also while it is hidden, as leaving
    // the page writes the box back
    const bool openLampOption = TypeCode() == kMultiStateLampKind && !DialogLibraryState::Series().multiLampOptionFixed;
    if (((IsPilotLamp() || TypeCode() == kMultiStateLampKind) && m_extraState == 1) || openLampOption)
        Check(IDC_VIEW_LAMP_OPTION, Parts()->m_PartsOption1 == 1);
    // filled also while hidden, so that the extra button shows the record's value
    if (TypeCode() == kBarGraphKind)
        ::SetDlgItemInt(m_hWnd, IDC_VIEW_BAR_VALUE, static_cast<BarGraphRecord*>(Parts())->BarValue(), TRUE);
    // Wider than OffersViewKindChoice alone: where the layout has the choice but the series does
    // not offer it, the radios stay hidden yet still get their check marks, which OnSetActive
    // reads to set the record's view kind.
    if (layout.viewKindChoice || OffersViewKindChoice())
        ShowViewKindChoice();
}

// The record's view kind checks its radio, also where the radios stay hidden, so that the choice
// and the page's activation follow the kind; a kind outside the table checks none and is kept. A
// plain frame has nothing to choose.
void CCommonViewPPage::ShowViewKindChoice()
{
    const bool offered = OffersViewKindChoice();
    for (int id : {IDC_VIEW_KIND_FRAME, IDC_VIEW_KIND_DESIGN, IDC_VIEW_KIND_PICTURES})
        Show(id, offered);
    // Needs both conditions, as a part may offer designs and pictures but no plain frame.
    Show(IDC_VIEW_KIND_NONE, offered && OffersPlainFrame());
    const int32_t kind = ViewKind();
    Check(IDC_VIEW_KIND_DESIGN, kind == kDesignView);
    Check(IDC_VIEW_KIND_PICTURES, kind == kPictureView);
    Check(IDC_VIEW_KIND_NONE, kind == kPlainView && OffersPlainFrame());
    if (kind == kPlainView)
        Show(IDC_VIEW_CHOOSE, false);
}

void CCommonViewPPage::EnableColourControls(bool enable)
{
    for (int id : kColourControls)
        Enable(id, enable);
    if (!IsPilotLamp())
        return;
    const bool shown = m_extraState == 1;
    Show(IDC_VIEW_LAMP_OPTION, shown);
    Show(IDC_VIEW_NO_OFF_DISPLAY, shown || Layout().appearance);
    if (!shown)
    {
        // The box is cleared while it is hidden, so its state says nothing about the record at
        // this point. EnableButtonOption loads it again from m_PartsOption1.
        Check(IDC_VIEW_LAMP_OPTION, false);
        return;
    }
    // The lamp option is the reverse of the colours. In the design view the colours are enabled
    // and the option is grey; in the picture view with an OFF picture the colours are grey and the
    // option is free. HoldLampOption comes first and overrides both.
    if (!HoldLampOption(Parts()->m_PartsOption2 == 1))
        Enable(IDC_VIEW_LAMP_OPTION, !enable);
}

// A lamp that shows nothing when OFF, or has no OFF picture, keeps its lamp option fixed: checked in
// the first case, disabled in both. False when neither holds.
bool CCommonViewPPage::HoldLampOption(bool noOffDisplay)
{
    // In the picture view with m_offPicture at 0 and the box clear, the method goes on and only
    // disables the option, leaving its check mark as it was. With the no-OFF box set it is also
    // checked, in any view kind.
    if (!noOffDisplay && !(ViewKind() == kPictureView && m_offPicture == 0))
        return false;
    if (noOffDisplay)
        Check(IDC_VIEW_LAMP_OPTION, true);
    Enable(IDC_VIEW_LAMP_OPTION, false);
    return true;
}

void CCommonViewPPage::EnableOffColours(bool enable)
{
    for (int id : kOffGroup)
        Enable(id, enable);
    // Enabling the colours leaves the lamp option alone; only disabling them fixes it as checked,
    // since a lamp without an OFF display has no OFF colours to edit.
    if (enable)
        return;
    Check(IDC_VIEW_LAMP_OPTION, true);
    Enable(IDC_VIEW_LAMP_OPTION, false);
}

// The pilot lamp's colours follow its view kind, its design's locks and its no-OFF-display box.
void CCommonViewPPage::UpdateLampControls()
{
    const bool noOffDisplay = Checked(IDC_VIEW_NO_OFF_DISPLAY);
    // The steps run from general to specific, and the later ones win: first the whole set by view
    // kind, then the OFF group, then the design's locks, and last the no-OFF-display box. Moving
    // the locks up would let the enabling calls undo them.
    EnableColourControls(ViewKind() == kDesignView);
    if (!noOffDisplay && ViewKind() != kPictureView)
        EnableOffColours(true);
    if (ViewKind() == kDesignView)
        ApplyDesignLocks();
    if (noOffDisplay)
    {
        EnableOffColours(false);
        // The OFF picture is dropped only when an ON picture exists too. With OFF 12 and ON 15 the
        // OFF number becomes 0; with OFF 12 and no ON picture it is kept.
        if (ViewKind() == kPictureView && m_offPicture > 0 && m_onPicture > 0)
            m_offPicture = 0;
        // With nothing to show when OFF, that state counts as settled although it has no picture.
        // Clearing the box takes this back if there is still no OFF picture.
        m_offChosen = true;
    }
    else if (m_offPicture == 0)
        m_offChosen = false;
    RepaintPreview();
}

void CCommonViewPPage::OnNoOffDisplay()
{
    // The record must be written before the update, because EnableColourControls reads the option
    // from the record while UpdateLampControls reads the box.
    Parts()->m_PartsOption2 = Checked(IDC_VIEW_NO_OFF_DISPLAY) ? 1 : 0;
    UpdateLampControls();
    UpdateExtendedControls();
}

void CCommonViewPPage::UpdateExtendedControls()
{
    const bool show = m_extraState == 1;
    if (TypeCode() == kMultiStateLampKind)
    {
        // the Seva build holds the lamp option checked; the older detail view leaves it to the user
        if (DialogLibraryState::Series().multiLampOptionFixed)
        {
            Check(IDC_VIEW_LAMP_OPTION, true);
            Enable(IDC_VIEW_LAMP_OPTION, false);
        }
        Show(IDC_VIEW_LAMP_OPTION, show);
    }
    else if (TypeCode() == kBarGraphKind)
    {
        // Only the visibility changes here; the number was filled in by ApplyLayout and keeps what
        // the user typed while the controls are hidden.
        for (int id : {IDC_VIEW_BAR_LABEL, IDC_VIEW_BAR_VALUE, IDC_VIEW_BAR_SPIN})
            Show(id, show);
    }
    else if (IsPilotLamp())
    {
        Show(IDC_VIEW_LAMP_OPTION, show);
        // For a pilot lamp this box is shown and enabled in both views; only the lamp option
        // follows the detail state. HoldLampOption runs last so that its disabling stands.
        Show(IDC_VIEW_NO_OFF_DISPLAY, true);
        Enable(IDC_VIEW_NO_OFF_DISPLAY, true);
        HoldLampOption(Checked(IDC_VIEW_NO_OFF_DISPLAY));
    }
}

// Each shape's lock bytes: -1 not applicable, 0 free, anything else fixed by the design.
void CCommonViewPPage::ApplyDesignLocks()
{
    // When the plate is fixed, its shape is left out of the list, so the design's lock bytes
    // cannot free a plate that the record locks. A message display omits it in every case, since
    // its plate follows m_PlateLock directly.
    const bool plateFixed = TypeCode() == kMessageDisplayKind || Parts()->m_PlateLock != 0;
    std::vector<DesignShapeLocks::Shape> shapes;
    for (const DesignShapeLocks::Shape& shape : kShapeLocks)
        if (!plateFixed || std::string(shape.name) != "PLATE")
            shapes.push_back(shape);
    DesignShapeLocks::Apply(*this, *Parts(), shapes);
}

// Buttons keep the option unless their operation mode forbids it; lamps show their own boxes.
void CCommonViewPPage::EnableButtonOption()
{
    PartsRecord* record = Parts();
    if (IsButtonKind(TypeCode()))
    {
        Show(IDC_VIEW_BUTTON_OPTION, true);
        // In operation mode 1 the option is cleared in the record and not just greyed on the page,
        // so an earlier setting does not survive a change to that mode.
        if (record->OperationMode() == 1)
            record->ButtonOption() = 0;
        Check(IDC_VIEW_BUTTON_OPTION, record->ButtonOption() == 1);
        Enable(IDC_VIEW_BUTTON_OPTION, record->OperationMode() != 1);
        return;
    }
    if (IsPilotLamp())
    {
        UpdateLampControls();
        // Loaded after UpdateLampControls, which may have cleared or checked the box on its way.
        // The record's value is what should remain before UpdateExtendedControls applies the fixed
        // cases again.
        Check(IDC_VIEW_LAMP_OPTION, record->m_PartsOption1 == 1);
        Check(IDC_VIEW_NO_OFF_DISPLAY, record->m_PartsOption2 == 1);
    }
    else
        Enable(IDC_VIEW_BUTTON_OPTION, false);
    // Reached by every type that is not a button; the branch for buttons has already returned.
    Show(IDC_VIEW_BUTTON_OPTION, false);
}

void CCommonViewPPage::OnButtonOption()
{
    Parts()->ButtonOption() = Checked(IDC_VIEW_BUTTON_OPTION) ? 1 : 0;
}

void CCommonViewPPage::OnColourButton(UINT id)
{
    const ColourControl* colour = ColourOfButton(id);
    HWND button = ::GetDlgItem(m_hWnd, static_cast<int>(id));
    // A colour fixed by the design has its button disabled, so this test keeps the command from
    // changing it, whatever sent the command.
    if (colour == nullptr || Parts() == nullptr || !::IsWindowEnabled(button) || !::IsWindowVisible(button))
        return;
    // The row's distance from the start of the table is the button's index: the plate is the fifth
    // row, so it gives 4.
    CColorButton* control = m_colourButtons[static_cast<size_t>(colour - kColours)];
    control->ChooseColor(1, 0, 0, 0);
    Parts()->*colour->field = control->GetColor();
    control->Refresh(control->GetColor(), TRUE);
    DrawPreview();
}

void CCommonViewPPage::OnPatternButton(UINT id)
{
    // The message map sends just two ids here, so everything other than the OFF button means the
    // ON pattern.
    const PatternControl& pattern = id == IDC_VIEW_OFF_PATTERN ? kPatterns[0] : kPatterns[1];
    auto* choice = new PatternChoice;
    // The same object carries the request and the answer: the present number goes in, and the
    // flag, the number and the icon are read from it after the call.
    choice->m_PatternNumber = static_cast<int32_t>(Parts()->*pattern.field);
    choice->m_ShowFlag = 1;
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PATTERN_CHOOSER, reinterpret_cast<LPARAM>(choice));
    // Without a choice the record, the button's icon and the preview all stay as they were.
    if (choice->m_ChosenFlag != 0)
    {
        ::SendDlgItemMessageA(m_hWnd, pattern.button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(choice->m_Icon));
        Parts()->*pattern.field = static_cast<uint32_t>(choice->m_PatternNumber);
        DrawPreview();
    }
    delete choice;
}

// The radios' ids are not in order, so each is checked by itself.
void CCommonViewPPage::CheckViewKindRadio(int chosen)
{
    // Each radio is set or cleared by comparison, so exactly the chosen one ends up checked.
    for (int id : {IDC_VIEW_KIND_DESIGN, IDC_VIEW_KIND_PICTURES, IDC_VIEW_KIND_NONE})
        Check(id, id == chosen);
}

void CCommonViewPPage::CheckStateRadio(int stateIndex)
{
    Check(IDC_VIEW_STATE_OFF, stateIndex == 0);
    Check(IDC_VIEW_STATE_ON, stateIndex == 1);
}

void CCommonViewPPage::OnDesignView()
{
    CheckViewKindRadio(IDC_VIEW_KIND_DESIGN);
    Show(IDC_VIEW_CHOOSE, Layout().appearance);
    Parts()->DesignKind() = kDesignView;
    // A library design covers both states, so both numbers get the same value. m_design remembers
    // it while the part is drawn from pictures or as a frame.
    Parts()->SecondDesignNumber() = Parts()->FirstDesignNumber() = m_design;
    TakeBackupOnce();
    // Runs the handler of the state already selected, so that the radios, the view option and
    // m_stateIndex agree again after the change of view.
    if (m_stateIndex == 1)
        OnOnState();
    else
        OnOffState();
    // Follows TakeBackupOnce, so the buttons show the record as it stands after that step.
    LoadViewControls(*Parts());
    if (IsPilotLamp())
        UpdateLampControls();
    else
        EnableColourControls(true);
    // The least size depends on the view kind: a button changed to pictures gets a minimum of 20,
    // and back in the design view m_minWidth and m_minHeight apply again.
    SetSpinRanges();
    RepaintPreview();
}

void CCommonViewPPage::OnPictureView()
{
    CheckViewKindRadio(IDC_VIEW_KIND_PICTURES);
    Show(IDC_VIEW_CHOOSE, Layout().appearance);
    Parts()->DesignKind() = kPictureView;
    // The numbers come from the members, which keep the chosen pictures while another view is
    // active. Switching to a design and back therefore brings the same two pictures again.
    Parts()->SecondDesignNumber() = m_offPicture;
    Parts()->FirstDesignNumber() = m_onPicture;
    LoadViewControls(*Parts());
    if (IsPilotLamp())
        UpdateLampControls();
    else
        EnableColourControls(false);
    SetSpinRanges();
    RepaintPreview();
}

void CCommonViewPPage::OnPlainView()
{
    // Tested before anything is changed, so where the series or the type has no plain frame the
    // command leaves radios and record alone.
    if (!OffersPlainFrame())
        return;
    CheckViewKindRadio(IDC_VIEW_KIND_NONE);
    Parts()->DesignKind() = kPlainView;
    Show(IDC_VIEW_CHOOSE, false);
    // These numbers are provisional: SaveView sets both to 0 for a plain frame. The members are
    // not cleared, so going back to the pictures still finds them.
    Parts()->SecondDesignNumber() = m_offPicture;
    Parts()->FirstDesignNumber() = m_onPicture;
    // Must precede LoadViewControls, otherwise the greyed buttons would still show the colours of
    // the former view.
    TakeWhatAPlainFrameKeeps(*Parts());
    LoadViewControls(*Parts());
    EnableColourControls(false);
    SetSpinRanges();
    RepaintPreview();
}

void CCommonViewPPage::OnOffState()
{
    CheckStateRadio(0);
    // The option word is 1 for OFF and 0 for ON, the reverse of m_stateIndex; the two have to be
    // changed together.
    m_viewOptions.m_Word3 = 1;
    m_stateIndex = 0;
    RepaintPreview();
}

void CCommonViewPPage::OnOnState()
{
    CheckStateRadio(1);
    m_viewOptions.m_Word3 = 0;
    m_stateIndex = 1;
    RepaintPreview();
}

BOOL CCommonViewPPage::OnSetActive()
{
    if (Parts() == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnSetActive();
    // A plain view is left as it is, so that the radios do not turn it into another kind. For the
    // rest, the checked radio decides the record's kind.
    if (ViewKind() != kPlainView)
    {
        if (Checked(IDC_VIEW_KIND_DESIGN))
            Parts()->DesignKind() = kDesignView;
        else if (Checked(IDC_VIEW_KIND_PICTURES))
            Parts()->DesignKind() = kPictureView;
        // A design number of 0 means that no design has been given yet. The pilot lamp is excepted
        // because 0 is a valid value there: SaveOptions stores it for a lamp that shows nothing
        // when OFF.
        if (ViewKind() == kDesignView && !IsPilotLamp() && Parts()->SecondDesignNumber() == 0)
            GiveDefaultDesign();
        DrawPreview();
    }
    if (TypeCode() == kMessageDisplayKind)
        for (int id : {IDC_VIEW_PLATE, IDC_VIEW_PLATE_LABEL})
            Enable(id, Parts()->m_PlateLock == 0);
    // The general enabling comes first, so that the forced plain view just below can disable the
    // three kind radios again.
    for (int id : {IDC_VIEW_KIND_DESIGN, IDC_VIEW_KIND_PICTURES, IDC_VIEW_KIND_NONE, IDC_VIEW_STATE_OFF,
                   IDC_VIEW_STATE_ON, IDC_VIEW_STATE_FRAME, IDC_VIEW_CHOOSE})
        Enable(id, true);
    if (ViewKindForced())
    {
        CheckViewKindRadio(IDC_VIEW_KIND_NONE);
        Show(IDC_VIEW_CHOOSE, false);
        for (int id : {IDC_VIEW_KIND_DESIGN, IDC_VIEW_KIND_PICTURES, IDC_VIEW_KIND_NONE})
            Enable(id, false);
    }
    EnableColourControls(ViewKind() == kDesignView);
    const int32_t type = TypeCode();
    // Sent before the controls are loaded and the locks applied, so both work on the record as it
    // is after the request.
    if (ViewKind() == kDesignView && (type == kMeterKind || type == 505 || type == kBarGraphKind || type == 518))
        SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DESIGN_GROUP, reinterpret_cast<WPARAM>(Parts()), 0);
    if (ViewKind() == kDesignView)
    {
        LoadViewControls(*Parts());
        // Has to follow EnableColourControls, which enables every colour in the design view,
        // including those the design fixes.
        ApplyDesignLocks();
    }
    EnableButtonOption();
    // Repeated because EnableColourControls has meanwhile set the plate by view kind alone.
    // Without this a locked plate could be edited in the design view.
    if (TypeCode() == kMessageDisplayKind)
        for (int id : {IDC_VIEW_PLATE, IDC_VIEW_PLATE_LABEL})
            Enable(id, Parts()->m_PlateLock == 0);
    // The state is taken from the record again. Where the series does not store the flag at once,
    // OnKillActive wrote it when the page was left, so the detail view is still open on return.
    m_extraState = Parts()->ExtendedOptionFlag() == 1 ? 1 : 0;
    UpdateExtendedControls();
    return CPartPropertyPage::OnSetActive();
}
