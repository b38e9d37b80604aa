// A ribbon layout written as tables: one row an element, in the order the panel adds them, with its
// command id, text number, images and what it carries (sub-items, a popup menu with its hidden
// companions, a group's members). RibbonLayoutBuilder turns the rows into kit elements; each text is
// fetched by number just before its element is made.
#pragma once
#include <cstddef>
#include <cstdint>
#include <windows.h>

enum class RibbonItem : uint8_t
{
    Button,        // id, text, small and large image; kDescribed: always show the description
    CheckBox,      // id, text
    Label,         // text
    Separator,     // the panel's separator
    Edit,          // the kit's edit: id, width, label text, shown literal
    GroupBegin,    // the rows up to GroupEnd are the members of one buttons group
    GroupEnd,
    SubItem,       // a button added as a sub-item of the last button (level 2: of the last sub-item)
    SubLabel,      // a label among the sub-items
    SubSeparator,  // a horizontal separator among the sub-items
    MenuCommand,   // an entry of the last button's popup menu; its hidden companion takes the images
    MenuSeparator, // a separator entry ("-")
    VQButton,      // CVQRibbonButton: id, text, small, large
    VQComboBox,    // CVQRibbonComboBox with an edit box: id, width
    VQEdit         // CVQRibbonEdit: id, width, label literal, small image, spin range, shown literal
};

// Row flags.
constexpr uint32_t kRowDescribed = 0x1;  // always-show-description
constexpr uint32_t kRowNoHidden = 0x2;   // a menu command without a hidden companion
constexpr uint32_t kRowLevel2 = 0x4;     // a sub-item of the last sub-item
constexpr uint32_t kRowVideoModel = 0x8; // made only for a model the series names for its video display
constexpr uint32_t kRowSpin = 0x10;      // a CVQRibbonEdit with spin buttons (spinMin to spinMax)

struct RibbonRow
{
    RibbonItem item;
    UINT id;
    UINT text;            // a user-interface text number; 0: no text (or the literal)
    int small;            // small image index, -1 none
    int large;            // large image index, -1 none
    uint32_t flags;
    int width;            // edit and combo widths
    const char* literal;  // a fixed label (VQEdit) or text
    const char* shows;    // the text an edit shows when made
    int spinMin;
    int spinMax;
    UINT text2;           // a text number appended to the text (one string, text first)
    const char* hiddenLiteral; // a hidden companion's own fixed text
    int width2;           // a second width set after the spin range (VQEdit), 0 none
};

// Rows, written as the layouts read.
constexpr RibbonRow RibbonButton(UINT id, UINT text, int small = -1, int large = -1, uint32_t flags = 0)
{
    return {RibbonItem::Button, id, text, small, large, flags, 0, nullptr, nullptr, 0, 0, 0, nullptr, 0};
}
constexpr RibbonRow RibbonVQButton(UINT id, UINT text, int small = -1, int large = -1)
{
    return {RibbonItem::VQButton, id, text, small, large, 0, 0, nullptr, nullptr, 0, 0, 0, nullptr, 0};
}
constexpr RibbonRow RibbonCheck(UINT id, UINT text)
{
    return {RibbonItem::CheckBox, id, text, -1, -1, 0, 0, nullptr, nullptr, 0, 0, 0, nullptr, 0};
}
constexpr RibbonRow RibbonLabel(UINT text, const char* literal = nullptr)
{
    return {RibbonItem::Label, 0, text, -1, -1, 0, 0, literal, nullptr, 0, 0, 0, nullptr, 0};
}
constexpr RibbonRow RibbonSeparator()
{
    return {RibbonItem::Separator, 0, 0, -1, -1, 0, 0, nullptr, nullptr, 0, 0, 0, nullptr, 0};
}
constexpr RibbonRow RibbonEdit(UINT id, int width, const char* label, const char* shows)
{
    return {RibbonItem::Edit, id, 0, -1, -1, 0, width, label, shows, 0, 0, 0, nullptr, 0};
}
constexpr RibbonRow RibbonGroupBegin()
{
    return {RibbonItem::GroupBegin, 0, 0, -1, -1, 0, 0, nullptr, nullptr, 0, 0, 0, nullptr, 0};
}
constexpr RibbonRow RibbonGroupEnd()
{
    return {RibbonItem::GroupEnd, 0, 0, -1, -1, 0, 0, nullptr, nullptr, 0, 0, 0, nullptr, 0};
}
constexpr RibbonRow RibbonSubItem(UINT id, UINT text, int small = -1, int large = -1, uint32_t flags = 0)
{
    return {RibbonItem::SubItem, id, text, small, large, flags, 0, nullptr, nullptr, 0, 0, 0, nullptr, 0};
}
constexpr RibbonRow RibbonSubLabel(UINT text)
{
    return {RibbonItem::SubLabel, 0, text, -1, -1, 0, 0, nullptr, nullptr, 0, 0, 0, nullptr, 0};
}
constexpr RibbonRow RibbonSubSeparator(uint32_t flags = 0)
{
    return {RibbonItem::SubSeparator, 0, 0, -1, -1, flags, 0, nullptr, nullptr, 0, 0, 0, nullptr, 0};
}
constexpr RibbonRow RibbonMenu(UINT id, UINT text, int small = -1, int large = -1, uint32_t flags = 0,
                               UINT text2 = 0, const char* hiddenLiteral = nullptr)
{
    return {RibbonItem::MenuCommand, id, text, small, large, flags, 0, nullptr, nullptr, 0, 0, text2,
            hiddenLiteral, 0};
}
constexpr RibbonRow RibbonMenuSeparator()
{
    return {RibbonItem::MenuSeparator, 0, 0, -1, -1, 0, 0, nullptr, nullptr, 0, 0, 0, nullptr, 0};
}
constexpr RibbonRow RibbonVQCombo(UINT id, int width)
{
    return {RibbonItem::VQComboBox, id, 0, -1, -1, 0, width, nullptr, nullptr, 0, 0, 0, nullptr, 0};
}
constexpr RibbonRow RibbonVQEdit(UINT id, int width, const char* label, int small, const char* shows,
                                 uint32_t flags = 0, int spinMin = 0, int spinMax = 0, int width2 = 0)
{
    return {RibbonItem::VQEdit, id, 0, small, -1, flags, width, label, shows, spinMin, spinMax, 0, nullptr, width2};
}

// One panel: its name, its rows, and its options.
struct RibbonPanelLayout
{
    UINT text;
    const RibbonRow* rows;
    size_t count;
    UINT launchCommand;   // 0: no launch button
    BOOL centerColumnVert;
    BOOL preserveOrder;
    const char* keys;     // key tip, null none
};

template <size_t N>
constexpr RibbonPanelLayout RibbonPanel(UINT text, const RibbonRow (&rows)[N], UINT launch = 0, BOOL center = FALSE,
                                        BOOL preserve = FALSE, const char* keys = nullptr)
{
    return {text, rows, N, launch, center, preserve, keys};
}
