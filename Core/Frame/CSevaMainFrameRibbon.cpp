// The Seva frame's ribbon: after the base frame's application menu and base category, the project
// settings, communication, view and layout categories, the hidden commands category, and the
// drop-down of the overlay screens that follows the active screen.
#include "Frame/CSevaMainFrame.h"

#include <iterator>

#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonCategory.h"
#include "CBCGPRibbonSeparator.h"
#include "CMDIChildWnd.h"
#include "CView.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Frame/RibbonLayoutBuilder.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Screens/CScreenDocBase.h"
#include "SeriesTable.h"
#include "SlotTable.h"

namespace
{
// The first panels of the project settings and communication categories are the series' (its
// table's rows); the rest of the ribbon is every series' alike.
const RibbonRow kProjectPanel2[] = {RibbonButton(32996, 40277, 7, 7)};

const RibbonRow kCommPanel2[] = {
    RibbonButton(25807, 40222, 21, 5),
    RibbonButton(35063, 40223, 3, 0),
    RibbonMenu(25804, 101, 3),
    RibbonMenuSeparator(),
    RibbonMenu(25805, 40224, 0, 0),
    RibbonMenu(32880, 40225, 6, 6),
    RibbonMenu(33061, 40226, 18, 18),
    RibbonMenu(33062, 40227),
    RibbonMenu(32963, 40228, 20),
    RibbonMenuSeparator(),
    RibbonButton(32966, 40229, 8),
};
// Edit 32896 is the screen box that OnSetScreenNumber fills and ReadElementNumber reads, so its id
// must stay equal to kOnlineScreenEdit.
const RibbonRow kCommPanel3[] = {
    RibbonButton(32888, 40231, 10, 3), RibbonButton(32890, 40232, 19, 4), RibbonSeparator(),
    RibbonButton(32873, 5313, 13),     RibbonButton(33009, 40233, 12),    RibbonButton(32899, 40234, 5),
    RibbonButton(32900, 40340, 2),     RibbonButton(32965, 40235, 11),
    RibbonGroupBegin(),                RibbonButton(32897, 0, 1),         RibbonButton(32901, 0, 9),
    RibbonGroupEnd(),
    RibbonGroupBegin(),                RibbonButton(32892, 0, 14),        RibbonButton(32893, 0, 17),
    RibbonEdit(32896, 50, nullptr, "1"), RibbonButton(32894, 0, 16),      RibbonButton(32895, 0, 15),
    RibbonGroupEnd(),
    RibbonButton(33026, 40236, 23),
};
const RibbonRow kCommPanel4[] = {RibbonButton(25808, 40238, 4, 1)};

const RibbonRow kViewPanel1[] = {
    RibbonButton(35081, 40240, 17, 1), RibbonButton(32878, 0, 10), RibbonButton(35150, 0, 19),
    RibbonButton(32889, 0, 5),         RibbonButton(32969, 0, 8),  RibbonButton(35085, 0, 21),
    RibbonButton(33028, 0, 13),        RibbonButton(33042, 0, 24), RibbonSeparator(),
    RibbonButton(25410, 0, 9),         RibbonButton(25412, 0, 16), RibbonButton(32875, 0, 14),
    RibbonButton(32964, 0, 22),
};
// The commands 32797 to 32802 after the overlay drop-down are the ones RefreshOverlayDropDown
// creates again for the active screen. Ids and text numbers have to be changed in both places
// together.
const RibbonRow kViewPanel2[] = {
    RibbonCheck(25507, 20012),
    RibbonCheck(25508, 501),
    RibbonCheck(32946, 5159),
    RibbonCheck(32953, 40183),
    RibbonCheck(32903, 2),
    RibbonButton(CSevaMainFrame::kOverlayDropDown, 40264),
    RibbonMenu(32797, 40391, -1, -1, 0, 101),
    RibbonMenuSeparator(),
    RibbonMenu(32798, 40249),
    RibbonMenu(32799, 40249, -1, -1, 0, 0, "2.."),
    RibbonMenu(32800, 40249, -1, -1, 0, 0, "3.."),
    RibbonMenu(32801, 40249, -1, -1, 0, 0, "4.."),
    RibbonMenu(32802, 40249, -1, -1, 0, 0, "5.."),
    RibbonSeparator(),
    RibbonLabel(470),
    RibbonCheck(32997, 5426),
    RibbonCheck(32998, 5427),
    RibbonSeparator(),
    RibbonCheck(32796, 40250),
    RibbonCheck(32795, 40251),
};
const RibbonRow kViewPanel3[] = {
    RibbonButton(32958, 40255, 2, 0),
    RibbonSeparator(),
    RibbonLabel(20274),
    RibbonButton(32952, 0, 1),
    RibbonVQButton(35102, 0, 7),
    RibbonGroupBegin(),
    RibbonButton(32951, 0, 4),
    RibbonEdit(35104, 30, " ", "0"),
    RibbonButton(35105, 0, 3),
    RibbonGroupEnd(),
    RibbonGroupBegin(),
    RibbonLabel(40253),
    RibbonVQCombo(32910, 88),
    RibbonGroupEnd(),
    RibbonGroupBegin(),
    RibbonLabel(40254),
    RibbonVQCombo(32980, 101),
    RibbonGroupEnd(),
};
// The id is shared with kZoomPane, the status bar pane in which OnSetZoomSlider writes the
// percentage.
const RibbonRow kViewPanel4[] = {RibbonButton(32971, 40256, 18, 2)};
const RibbonRow kViewPanel5[] = {RibbonButton(26001, 40258, 20, 3)};

const RibbonRow kLayoutPanel1[] = {
    RibbonGroupBegin(), RibbonButton(25645, 0, 0), RibbonButton(25681, 0, 1), RibbonButton(25647, 0, 2),
    RibbonButton(25682, 0, 3), RibbonGroupEnd(),
    RibbonGroupBegin(), RibbonButton(25650, 0, 4), RibbonButton(25651, 0, 6), RibbonButton(25683, 0, 5),
    RibbonButton(25652, 0, 7), RibbonButton(25684, 0, 9), RibbonButton(25685, 0, 8), RibbonGroupEnd(),
    RibbonGroupBegin(), RibbonButton(32772, 0, 10), RibbonButton(32774, 0, 11), RibbonButton(32775, 0, 12),
    RibbonGroupEnd(),
};
const RibbonRow kLayoutPanel2[] = {
    RibbonGroupBegin(), RibbonButton(32824, 0, 37), RibbonButton(32820, 0, 33), RibbonButton(32821, 0, 38),
    RibbonGroupEnd(),
    RibbonGroupBegin(), RibbonButton(25660, 0, 34), RibbonButton(32833, 0, 35), RibbonButton(32834, 0, 36),
    RibbonGroupEnd(),
};
// The X and Y boxes carry the command ids that kAlignModeFields maps to the fields 2 and 3, so
// renumbering them here means changing that table as well.
const RibbonRow kLayoutPanel3[] = {
    RibbonVQEdit(59395, 72, "X: ", -1, "0", kRowSpin, 0, 1000),
    RibbonVQEdit(59396, 72, "Y: ", -1, "0", kRowSpin, 0, 1000),
    RibbonSeparator(),
    RibbonGroupBegin(), RibbonButton(25701, 0, 19), RibbonButton(25702, 0, 27), RibbonGroupEnd(),
    RibbonGroupBegin(), RibbonButton(25406, 0, 22), RibbonButton(25407, 0, 28), RibbonGroupEnd(),
    RibbonGroupBegin(), RibbonButton(25722, 0, 26), RibbonButton(25721, 0, 25), RibbonButton(25725, 0, 21),
    RibbonButton(25724, 0, 20), RibbonGroupEnd(),
    RibbonGroupBegin(), RibbonButton(25707, 0, 16), RibbonButton(25713, 0, 14), RibbonButton(25708, 0, 17),
    RibbonButton(25709, 0, 18), RibbonButton(25712, 0, 15), RibbonButton(25710, 0, 13), RibbonGroupEnd(),
    RibbonGroupBegin(), RibbonButton(25715, 0, 23), RibbonButton(25716, 0, 24), RibbonGroupEnd(),
};
// The boxes 59397 and 59398 belong to the fields 4 and 5 of kAlignModeFields. Their range ends at
// 999, that of the X and Y boxes at 1000.
const RibbonRow kLayoutPanel4[] = {
    RibbonVQEdit(59397, 100, "", 32, "200", kRowSpin, 0, 999),
    RibbonVQEdit(59398, 100, "", 29, "200", kRowSpin, 0, 999),
    RibbonSeparator(),
    RibbonButton(25719, 0, 31),
    RibbonButton(25718, 0, 30),
};

// Serves both as the default of a category and as the value AddCategory compares with to see
// whether a strip needs another colour.
constexpr COLORREF kKitMask = RGB(255, 0, 255);

// A category of the series: name text, image strips and panels.
struct CategoryLayout
{
    // A text number, resolved when the category is added.
    UINT name;
    UINT smallImages;
    UINT largeImages;
    // Points to the first of "count" layouts. The table takes the count from std::size, so it
    // follows when a panel is added to the array.
    const RibbonPanelLayout* panels;
    size_t count;
    // The small strip's transparent colour where it is not the kit's light magenta.
    COLORREF smallImagesMask = kKitMask;
};

// The panels after the series' first one.
const RibbonPanelLayout kProjectPanels[] = {RibbonPanel(40276, kProjectPanel2)};
// Behind the series' transfer panel these become the second to fourth panels of the category.
const RibbonPanelLayout kCommPanels[] = {RibbonPanel(40221, kCommPanel2), RibbonPanel(40230, kCommPanel3),
                                         RibbonPanel(40237, kCommPanel4)};
const RibbonPanelLayout kViewPanels[] = {RibbonPanel(5302, kViewPanel1), RibbonPanel(40248, kViewPanel2),
                                         RibbonPanel(40252, kViewPanel3, 0, FALSE, TRUE),
                                         RibbonPanel(40256, kViewPanel4), RibbonPanel(40257, kViewPanel5)};
const RibbonPanelLayout kLayoutPanels[] = {
    RibbonPanel(40308, kLayoutPanel1, 59411, TRUE), RibbonPanel(40309, kLayoutPanel2, 59412, TRUE),
    RibbonPanel(40187, kLayoutPanel3, 59413, TRUE), RibbonPanel(353, kLayoutPanel4, 59414, TRUE)};

// The Add...Category methods pick their row by a fixed index, 0 to 3, so a row inserted or moved
// here needs those indexes changed too.
const CategoryLayout kCategories[] = {
    {40265, 5040, 502, kProjectPanels, std::size(kProjectPanels)},
    {40219, 506, 505, kCommPanels, std::size(kCommPanels)},
    {40239, 501, 507, kViewPanels, std::size(kViewPanels)},
    // 2022 is also the project tree's state icons, drawn on the tree's grey
    {40329, 2022, 2044, kLayoutPanels, std::size(kLayoutPanels), RGB(192, 192, 192)},
};

// The first panel of the project settings category (title text 40266) and of the communication
// category (40220) are the series' rows.
constexpr UINT kProjectPanelText = 40266;
// Title of the panel that AddCommunicationCategory builds from the series' transfer rows.
constexpr UINT kTransferPanelText = 40220;

// The series table hands its rows over as a pointer and a count, not as an array of known size, so
// the layout is put together by hand here instead of with RibbonPanel.
RibbonPanelLayout SeriesPanel(UINT text, const RibbonRow* rows, size_t count)
{
    return {text, rows, count, 0, FALSE, FALSE, nullptr};
}

// Creates the category and fills it from left to right: the series' panel first when there is one,
// then the fixed panels in table order. The view and layout categories pass no series panel and so
// look alike in every series.
void AddCategory(CBCGPRibbonBar& ribbon, const CategoryLayout& layout, const RibbonPanelLayout* seriesPanel = nullptr)
{
    // The small strip is cut into cells of 16 by 16 pixels and the large one into 32 by 32, so the
    // bitmaps named in the table must have these heights.
    CBCGPRibbonCategory* category = ribbon.AddCategory(RibbonLayoutBuilder::Text(layout.name), layout.smallImages,
                                                       layout.largeImages, CSize(16, 16), CSize(32, 32));
    // Of the four rows only the layout category gets here, with its grey of 192, 192, 192. With
    // the default colour that grey would be drawn as a background behind the icons.
    if (layout.smallImagesMask != kKitMask)
        category->SetImagesTransparentColor(FALSE, layout.smallImagesMask);
    RibbonLayoutBuilder builder(*category);
    if (seriesPanel != nullptr)
        builder.AddPanel(*seriesPanel);
    for (size_t index = 0; index < layout.count; ++index)
        builder.AddPanel(layout.panels[index]);
}

constexpr UINT kShowAllOverlays = 32797;
// The overlay at index n gets this id plus n, so the five entries use 32798 to 32802.
constexpr UINT kFirstOverlayCommand = 32798;
// As many entries as there are command ids set aside for them. A larger number would run past
// 32802 into ids that are not overlay commands.
constexpr int kOverlayCommands = 5;

// Changes one element, the one FindByID returns; a command that also appears elsewhere keeps its
// caption there. An id that is missing or does not belong to a button is passed over.
void RetextFirstButton(CBCGPRibbonBar& ribbon, UINT id, UINT text)
{
    if (auto* button = dynamic_cast<CBCGPRibbonButton*>(ribbon.FindByID(id)))
        button->SetText(RibbonLayoutBuilder::Text(text));
}

// A command the core does not carry out stays greyed; its tip says why.
void DescribeUnavailable(CBCGPRibbonBar& ribbon, UINT id, UINT reason)
{
    // Collects each place where the command appears, unlike RetextFirstButton, so the reason is
    // given wherever the user meets the greyed command. An id found nowhere leaves the array empty
    // and nothing happens.
    CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*> elements;
    ribbon.GetElementsByID(id, elements);
    for (int index = 0; index < elements.GetSize(); ++index)
        elements[index]->SetDescription(RibbonLayoutBuilder::Text(reason));
}
} // namespace

// The calls add the categories in the order in which the tabs appear. The series' second captions
// and the reasons for unavailable commands come last because both look elements up by id, and
// these have to be in the ribbon by then.
BOOL CSevaMainFrame::AddRibbonElements()
{
    AddApplicationMenu();
    AddBaseCategory();
    AddProjectSettingsCategory();
    AddCommunicationCategory();
    AddViewCategory();
    AddLayoutCategory();
    AddHiddenCommandsCategory();
    const CoreFrameSeries& frame = CoreSeries().frame;
    for (size_t index = 0; index < frame.secondCaptionCount; ++index)
        RetextFirstButton(m_wndRibbonBar, frame.secondCaptions[index].command, frame.secondCaptions[index].text);
    for (size_t index = 0; index < frame.unavailableReasonCount; ++index)
        DescribeUnavailable(m_wndRibbonBar, frame.unavailableReasons[index].command,
                            frame.unavailableReasons[index].text);
    return 1;
}

// Row 0 of the table, preceded by the panel made of the series' project rows.
void CSevaMainFrame::AddProjectSettingsCategory()
{
    const CoreFrameSeries& frame = CoreSeries().frame;
    const RibbonPanelLayout panel = SeriesPanel(kProjectPanelText, frame.projectRows, frame.projectRowCount);
    AddCategory(m_wndRibbonBar, kCategories[0], &panel);
}

// Row 1 of the table, preceded by the panel made of the series' transfer rows.
void CSevaMainFrame::AddCommunicationCategory()
{
    const CoreFrameSeries& frame = CoreSeries().frame;
    const RibbonPanelLayout panel = SeriesPanel(kTransferPanelText, frame.transferRows, frame.transferRowCount);
    AddCategory(m_wndRibbonBar, kCategories[1], &panel);
}

void CSevaMainFrame::AddViewCategory()
{
    AddCategory(m_wndRibbonBar, kCategories[2]);
}

void CSevaMainFrame::AddLayoutCategory()
{
    AddCategory(m_wndRibbonBar, kCategories[3]);
}

// Every missing piece (no active window or view, no drop-down, no overlay screens) leaves the
// drop-down empty or as it was; an entry without a screen number is skipped.
void CSevaMainFrame::RefreshOverlayDropDown(CView* view)
{
    // Null stands for the view of the active MDI child. ScreenWindowActivated passes its view
    // directly, so this lookup is skipped there.
    if (view == nullptr)
    {
        CMDIChildWnd* child = MDIGetActive();
        view = child != nullptr ? child->GetActiveView() : nullptr;
        if (view == nullptr)
            return;
    }
    auto* dropDown = dynamic_cast<CBCGPRibbonButton*>(m_wndRibbonBar.FindByID(kOverlayDropDown));
    if (dropDown == nullptr)
        return;
    // Emptied before the document is examined, so that changing to a view without overlays does
    // not leave the entries of the previous screen behind. The returns above this line keep the
    // old entries, those below leave the list empty.
    dropDown->RemoveAllSubItems();
    auto* document = dynamic_cast<CScreenDocBase*>(view->GetDocument());
    if (document == nullptr || GetMDIChildCount() == 0)
        return;
    const int count = document->GetOverlayCount();
    // Without overlays there is no "show all" entry either.
    if (count == 0)
        return;
    const CString prefix = RibbonLayoutBuilder::Text(40391);
    // The drop-down owns the items added to it and deletes them when they are removed, so they are
    // created with new and not deleted here.
    dropDown->AddSubItem(new CBCGPRibbonButton(kShowAllOverlays, prefix + RibbonLayoutBuilder::Text(101)));
    dropDown->AddSubItem(new CBCGPRibbonSeparator(TRUE));
    const CString format = RibbonLayoutBuilder::Text(40249);
    // Overlays beyond the fifth get no entry, since there is no command id for them.
    for (int index = 0; index < count && index < kOverlayCommands; ++index)
    {
        const int number = document->GetOverlayScreenNumber(index);
        // The skipped index is not reused, so command and position stay tied to the overlay's
        // slot: the screen numbers 12, -1, 30 give the commands 32798 and 32800, numbered 1 and 3.
        if (number == -1)
            continue;
        // Two steps, because the record is asked for with the project manager's answer to the
        // search and not with the screen number itself.
        LRESULT screen = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, static_cast<WPARAM>(number), 0);
        ScreenFileRequest record;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD, static_cast<WPARAM>(screen),
                   reinterpret_cast<LPARAM>(&record));
        CString text;
        // Text 40249 serves as the format, so its placeholders must take two integers and then a
        // string, in this order: position, screen number, title. The first overlay, screen 12 with
        // the title "Main", supplies 1, 12 and "Main". A wording with other placeholders would
        // make Format read the wrong arguments.
        text.Format(format, index + 1, number, static_cast<LPCSTR>(record.m_Title));
        dropDown->AddSubItem(
            new CBCGPRibbonButton(kFirstOverlayCommand + static_cast<UINT>(index), prefix + text));
    }
}
