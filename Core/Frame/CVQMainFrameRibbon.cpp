// What the base frame's ribbon-building operations put on the ribbon: the application button with
// its menu and the quick-access toolbar's defaults, the base category, the hidden commands category
// and the default status-bar pane.
#include "Frame/CVQMainFrame.h"

#include <iterator>

#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonButtonsGroup.h"
#include "CBCGPRibbonCategory.h"
#include "CBCGPRibbonMainPanel.h"
#include "CBCGPRibbonMainPanelButton.h"
#include "CBCGPRibbonPaletteButton.h"
#include "CBCGPRibbonPanel.h"
#include "CBCGPRibbonQATDefaultState.h"
#include "CBCGPRibbonStatusBarPane.h"
#include "Frame/CVQRibbonEdit.h"
#include "Frame/RibbonLayoutBuilder.h"

namespace
{
// The application menu's main panel.
const RibbonRow kMainPanel[] = {
    RibbonButton(25001, 40280, 4, 2),
    RibbonSubLabel(40281),
    RibbonSubItem(35115, 40284, 10, 10, kRowDescribed),
    RibbonSubItem(25003, 40283, 14, 14, kRowDescribed),
    RibbonButton(25002, 40285, 5, 3),
    RibbonSubLabel(40286),
    RibbonSubItem(59416, 40287, 2, 1, kRowDescribed),
    RibbonSubItem(32782, 40288, 8, 5, kRowDescribed),
    RibbonSubItem(32787, 40289, 7, 4, kRowDescribed),
    RibbonButton(25313, 40290, 11, 11),
    RibbonButton(32865, 40291, 12, 12),
    RibbonSubLabel(40292),
    RibbonSubItem(59417, 40293, 2, 1, kRowDescribed),
    RibbonSubItem(32968, 40294, 13, 13, kRowDescribed),
    RibbonSeparator(),
    RibbonButton(25315, 40295, 9, 9),
    RibbonSeparator(),
    // Named by the close's own text: text 270 is the progress windows' line, which names no command.
    RibbonButton(25314, 347, 1, 0),
};

// 25401, 25415 and 32888 stand in none of this file's row tables. The first two have entries in
// kHiddenImages, for the hidden buttons that AddHiddenCommandsCategory makes from the command
// file.
constexpr UINT kQuickAccessDefaults[] = {25001, 25002, 25313, 25401, 25415, 25801, 32888};

// The menu of the tab row's menu button; its entries have no hidden companions.
const RibbonRow kTabRowMenu[] = {
    RibbonMenu(57664, 40313, -1, -1, kRowNoHidden), RibbonMenu(35400, 40539, -1, -1, kRowNoHidden),
    RibbonMenu(35401, 40540, -1, -1, kRowNoHidden), RibbonMenu(35402, 40541, -1, -1, kRowNoHidden),
    RibbonMenuSeparator(),
    RibbonMenu(35403, 40542, -1, -1, kRowNoHidden), RibbonMenu(35404, 40543, -1, -1, kRowNoHidden),
    RibbonMenu(35405, 40544, -1, -1, kRowNoHidden),
    RibbonMenuSeparator(),
    RibbonMenu(35406, 40545, -1, -1, kRowNoHidden), RibbonMenu(35407, 40546, -1, -1, kRowNoHidden),
    RibbonMenu(35408, 40547, -1, -1, kRowNoHidden), RibbonMenu(35409, 40548, -1, -1, kRowNoHidden),
    RibbonMenuSeparator(),
    RibbonMenu(35037, 40315, -1, -1, kRowNoHidden), RibbonMenu(26104, 40314, -1, -1, kRowNoHidden),
};

// This is the only base table whose panel is given extra arguments in AddBaseCategory; the tables
// of panels 2, 4, 5 and 6 go in with a title number alone.
const RibbonRow kBasePanel1[] = {
    RibbonButton(25404, 5379, 44, 7),
    RibbonButton(25402, 40165, 15),
    RibbonButton(25403, 40166, 14),
    RibbonButton(25405, 40167, 19),
};

// The rows after 25301 and after 25302 use the same text numbers (1, 2 and 40169) under different
// command ids, so a change to one of those texts shows in both places. The group's begin and end
// rows must stay paired around 32876 and 32877.
const RibbonRow kBasePanel2[] = {
    RibbonButton(25301, 40168, 37, 6),
    RibbonSubItem(59401, 1, 8),
    RibbonSubItem(59402, 2, 53),
    RibbonSubSeparator(),
    RibbonSubItem(25901, 40169, 29),
    RibbonButton(25302, 40170, 43),
    RibbonSubItem(59403, 1, 8),
    RibbonSubItem(59404, 2, 53),
    RibbonSubSeparator(),
    RibbonSubItem(59405, 40169, 29),
    RibbonButton(25306, 40171, 16),
    RibbonButton(59406, 40172, 58),
    RibbonGroupBegin(),
    RibbonButton(32876, 0, 42),
    RibbonButton(32877, 0, 41),
    RibbonGroupEnd(),
};

// Panel 3's gallery is made by hand (its groups and tooltips); these are the rows after it.
const RibbonRow kBasePanel3[] = {
    RibbonButton(25616, 40217, 47, 8),
    RibbonButton(25617, 40218, 63, 11),
};

// A row names no parent, so only its position ties a menu row to a button: each of the five button
// rows, 35046 to 35050, heads the menu rows up to the next one. Moving a row across a button row
// therefore moves it to another menu. Row 32829 passes -1 as its fourth value only to reach the
// fifth, its flag.
const RibbonRow kBasePanel4[] = {
    RibbonButton(35046, 40178, 9, 1),
    RibbonMenu(25618, 5217, 6, 6),
    RibbonMenu(25619, 5218, 67),
    RibbonMenu(25620, 5219, 22),
    RibbonMenu(25621, 5283, 55),
    RibbonMenu(32827, 5220, 26),
    RibbonMenu(33022, 5454, 31),
    RibbonMenuSeparator(),
    RibbonMenu(32828, 5221, 27),
    RibbonMenuSeparator(),
    RibbonMenu(25623, 5222, 61),
    RibbonMenu(32777, 5223, 54),
    RibbonButton(35047, 40179, 28, 5),
    RibbonMenu(25628, 5226, 50),
    RibbonMenu(32947, 20273, 36),
    RibbonButton(35048, 40180, 18, 4),
    RibbonMenu(32852, 5224, 39),
    RibbonMenu(32853, 5225, 11),
    RibbonMenuSeparator(),
    RibbonMenu(25629, 5227, 46),
    RibbonMenu(32829, 40447, 93, -1, kRowVideoModel),
    RibbonMenu(25630, 5228, 34),
    RibbonMenu(25631, 5229, 35),
    RibbonMenu(32825, 5230, 0),
    RibbonMenu(32826, 5231, 1),
    RibbonMenu(25633, 5232, 38),
    RibbonMenu(25638, 5237, 10),
    RibbonButton(35049, 40181, 12, 2),
    RibbonMenu(25634, 40182, 5),
    RibbonMenu(25635, 5234, 65),
    RibbonMenu(25636, 5235, 49),
    RibbonMenuSeparator(),
    RibbonMenu(25637, 5236, 33),
    RibbonButton(35050, 40183, 13, 3),
    RibbonMenu(25639, 5238, 7),
    RibbonMenu(25640, 5239, 68),
    RibbonMenu(25641, 5240, 23),
    RibbonMenu(25642, 5284, 56),
    RibbonMenu(32879, 40184, 59),
    RibbonMenu(33023, 5455, 32),
    RibbonMenuSeparator(),
    RibbonMenu(25643, 5241, 64),
};

// Rows flagged kRowLevel2 sit one step deeper and follow the plain sub item they belong to, 35053
// or 35054. 25722 thus goes with 35054, and a level 2 row moved above that line would go with
// 35053. Separators inside such a run need the flag too.
const RibbonRow kBasePanel5[] = {
    RibbonButton(35052, 40187, 75, 0),
    RibbonMenu(25701, 40189, 75),
    RibbonMenu(25702, 40190, 83),
    RibbonMenuSeparator(),
    RibbonMenu(25406, 40192, 78),
    RibbonMenu(25407, 40193, 84),
    RibbonSubSeparator(),
    RibbonSubItem(35053, 40195, 72),
    RibbonSubItem(25707, 40196, 72, -1, kRowLevel2),
    RibbonSubItem(25713, 40197, 70, -1, kRowLevel2),
    RibbonSubItem(25708, 40198, 73, -1, kRowLevel2),
    RibbonSubSeparator(kRowLevel2),
    RibbonSubItem(25709, 40199, 74, -1, kRowLevel2),
    RibbonSubItem(25712, 40200, 71, -1, kRowLevel2),
    RibbonSubItem(25710, 40201, 69, -1, kRowLevel2),
    RibbonSubSeparator(kRowLevel2),
    RibbonSubItem(25715, 40202, 80, -1, kRowLevel2),
    RibbonSubItem(25716, 40203, 79, -1, kRowLevel2),
    RibbonSubItem(35054, 40204, 82),
    RibbonSubItem(25722, 40205, 82, -1, kRowLevel2),
    RibbonSubItem(25721, 40206, 81, -1, kRowLevel2),
    RibbonSubItem(25725, 40208, 77, -1, kRowLevel2),
    RibbonSubItem(25724, 40207, 76, -1, kRowLevel2),
    RibbonButton(32949, 40209, 4),
    RibbonGroupBegin(),
    RibbonButton(32944, 0, 25),
    RibbonVQEdit(32954, 40, nullptr, -1, "0", kRowSpin, -999, 999, 50),
    RibbonGroupEnd(),
    RibbonSeparator(),
    RibbonButton(25602, 40390, 89),
    RibbonButton(25601, 40330, 60, 60),
};

// Text and image numbers lie close together here and are easily swapped: row 25802 has text 86 and
// image 85, while image 86 belongs to row 25807.
const RibbonRow kBasePanel6[] = {
    RibbonButton(25801, 40210, 88, 12),
    RibbonSubItem(59409, 40211),
    RibbonSubItem(32961, 40212),
    RibbonSubItem(32788, 40213),
    RibbonButton(25802, 86, 85),
    RibbonSubItem(25803, 40341),
    RibbonSubItem(32784, 40214, 90),
    RibbonButton(25603, 40450, 91),
    RibbonSubItem(25604, 40453, 91),
    RibbonSubItem(25605, 40451, 92),
    RibbonButton(25807, 40215, 86),
    RibbonButton(25808, 40216, 87),
};

// The gallery's item tooltips by item index.
constexpr UINT kGalleryTips[] = {5187,  20043, 20044, 20045, 20046, 20047, 20048,
                                 20049, 20050, 20051, 20052, 20053, 40176};

// The hidden buttons' small images by command id; any other command has none.
struct HiddenImage
{
    // Compared with the ids read from group 2 of the command file.
    UINT id;
    // Index into the small image strip, resource 2035, that the hidden category is created with.
    int image;
};
constexpr HiddenImage kHiddenImages[] = {{25401, 0}, {25415, 1}, {25408, 2}, {35126, 3}, {35128, 4}, {35127, 5}};
constexpr UINT kPrintSetupCommand = 57664; // takes the application menu's icon 5
// This command's row in kTabRowMenu is flagged as having no hidden companion, so
// AddHiddenCommandsCategory adds its hidden button itself.
constexpr UINT kUpdateCheckCommand = 35409;

// The miss value -1 is also the button constructor's value for no image, so callers pass the
// result on unchecked: 35128 gives 4, 59401 gives -1.
int HiddenImageOf(UINT id)
{
    for (const HiddenImage& entry : kHiddenImages)
        if (entry.id == id)
            return entry.image;
    return -1;
}

CString Text(UINT number)
{
    return RibbonLayoutBuilder::Text(number);
}
} // namespace

void CVQMainFrame::AddApplicationMenu()
{
    // The size is set before loading because it decides how the strip is cut into single images.
    m_ApplicationMenuImages.SetImageSize(CSize(16, 16));
    m_ApplicationMenuImages.Load(511);
    m_MainButton.SetImage(500);
    m_MainButton.SetToolTipText(Text(40279));
    m_MainButton.SetText(Text(40305));
    // The ribbon bar is given the address of a frame member, so this button is not allocated here
    // as the others are.
    m_wndRibbonBar.SetMainButton(&m_MainButton, CSize(45, 45));

    CBCGPRibbonMainPanel* mainPanel = m_wndRibbonBar.AddMainCategory(Text(40279), 508, 509, CSize(16, 16), CSize(32, 32));
    // The builder needs the main category, which exists only once AddMainCategory has run.
    RibbonLayoutBuilder builder(*m_wndRibbonBar.GetMainCategory());
    builder.AddRows(*mainPanel, kMainPanel, std::size(kMainPanel));
    mainPanel->AddRecentFilesList(Text(40296), 300);
    // Elements made with new pass to the ribbon, which deletes them.
    mainPanel->AddToBottom(new CBCGPRibbonMainPanelButton(35019, Text(40297), 0));
    mainPanel->AddToBottom(new CBCGPRibbonMainPanelButton(57665, Text(40298), 3));

    CBCGPRibbonQATDefaultState defaults;
    // TRUE makes the command visible on the toolbar by default, not merely offered in its menu.
    for (UINT id : kQuickAccessDefaults)
        defaults.AddCommand(id, TRUE);
    m_wndRibbonBar.SetQuickAccessDefaultState(defaults);

    // The button has no command of its own, hence the id -1; it serves to open the menu set below.
    // ExtractIcon creates a new icon, and the last TRUE makes the button destroy it.
    auto* tabMenuButton = new CBCGPRibbonButton(static_cast<UINT>(-1), Text(40343),
                                                m_ApplicationMenuImages.ExtractIcon(5), FALSE, nullptr, TRUE);
    tabMenuButton->SetToolTipText(Text(40316));
    tabMenuButton->SetMenu(builder.BuildMenu(kTabRowMenu, std::size(kTabRowMenu)));
    m_wndRibbonBar.AddToTabs(tabMenuButton);
}

void CVQMainFrame::AddBaseCategory()
{
    m_BaseCategoryImages.SetImageSize(CSize(16, 16));
    m_BaseCategoryImages.Load(515);
    CBCGPRibbonCategory* category = m_wndRibbonBar.AddCategory(Text(40306), 504, 503, CSize(16, 16), CSize(32, 32));
    RibbonLayoutBuilder builder(*category);
    builder.AddPanel(RibbonPanel(40164, kBasePanel1, 0, FALSE, FALSE, "zc"));
    builder.AddPanel(RibbonPanel(5313, kBasePanel2));

    // Panels appear in the order they are added, so the hand-made gallery panel has to be created
    // between the builder's second and fourth panels.
    CBCGPRibbonPanel* gallery = category->AddPanel(Text(40173), nullptr);
    auto* palette = new CBCGPRibbonPaletteButton(27000, Text(40278), 62, 10, nullptr);
    palette->SetButtonMode(TRUE);
    palette->SetIconsInRow(5);
    palette->SetPaletteID(27000);
    palette->EnableMenuResize(TRUE, FALSE);
    palette->AddGroup(Text(40174), 512, 20);
    palette->AddGroup(Text(40175), 513, 20);
    palette->AddGroup(Text(40176), 514, 20);
    // Item indexes run on through the three groups in the order they were added, so an image
    // inserted in an early group shifts every later tip. The 13 tips cover items 0 to 12, and the
    // last reuses the third group's title, 40176.
    for (int item = 0; item < static_cast<int>(std::size(kGalleryTips)); ++item)
        palette->SetItemToolTip(item, Text(kGalleryTips[item]));
    gallery->Add(palette);
    builder.AddRows(*gallery, kBasePanel3, std::size(kBasePanel3));

    builder.AddPanel(RibbonPanel(40177, kBasePanel4));
    builder.AddPanel(RibbonPanel(40185, kBasePanel5));
    builder.AddPanel(RibbonPanel(5312, kBasePanel6));
}

// Group 2 of the command file may list more commands than there are texts: those get none.
void CVQMainFrame::AddHiddenCommandsCategory()
{
    // The context id 6 is not 0, so the customize page lists this category after the ordinary
    // ones. Its own name is empty, and the line there relies on the context's name, text 40349.
    CBCGPRibbonCategory* category =
        m_wndRibbonBar.AddContextCategory("", Text(40349), 6, 0, 2035, 509, CSize(16, 16), CSize(32, 32));
    CList<UINT, UINT> ids;
    ReadQuickAccessCommandFile(2, ids);
    int position = 0;
    // GetNext already moves the list position on, so the loop header advances only the text index.
    // The command at position 43 gets the last text, 40315; from 44 on the text is empty.
    for (POSITION at = ids.GetHeadPosition(); at != nullptr; ++position)
    {
        const UINT id = ids.GetNext(at);
        CString text = position < kHiddenCommandTexts ? Text(HiddenCommandTextIds[position]) : CString();
        // This command's picture lies in the application menu's strip, not in the category's own,
        // so it goes in as an extracted icon that the button destroys.
        if (id == kPrintSetupCommand)
            category->AddHidden(new CBCGPRibbonButton(id, text, m_ApplicationMenuImages.ExtractIcon(5), FALSE,
                                                      nullptr, TRUE));
        else
            category->AddHidden(new CBCGPRibbonButton(id, text, HiddenImageOf(id), -1));
    }
    // Added outside the loop, so it is there even when the command file is missing or its group is
    // empty.
    category->AddHidden(new CBCGPRibbonButton(kUpdateCheckCommand, "UpdateCheck",
                                              m_ApplicationMenuImages.ExtractIcon(6), FALSE, nullptr, TRUE));
    // Keeps the ribbon from offering its own print preview category.
    m_wndRibbonBar.EnablePrintPreview(FALSE);
}

// TRUE is the success InitializeRibbon reports; a replacement returning FALSE makes the whole
// build count as failed.
BOOL CVQMainFrame::AddStatusBarElements()
{
    // "Mode" is the pane's label in the status bar's customize menu, not the text the pane shows.
    m_wndStatusBar.AddElement(new CBCGPRibbonStatusBarPane(35119, Text(40342), TRUE, nullptr, nullptr), "Mode", TRUE);
    return TRUE;
}
