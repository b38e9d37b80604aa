// The older builds' key choice (code 33) through the installed "Lobi\LobiDlg.dll" on its own templates,
// with the installed older font manager and the string resources: one dialog of the keys, the record's
// key pushed, keys the font kind cannot show disabled, a click writing code and name, OK refused
// without a key, Cancel and a refused OK leaving the record as it came. The Rask build's key choice is
// the same dialog: the tests of its form run through "Rask\RaskDlg.dll" too.
#include <windows.h>

#include <string>
#include <vector>

#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/Key/KeyChoiceClicks.h"
#include "Older/OlderLibraryFixture.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "SlotTable.h"

namespace OlderKeyChoiceTests
{
constexpr UINT kKeyChoiceTemplate = 128;
constexpr int kFirstKey = 1023;
constexpr int kLastKey = 1268;
const char* const kPlainChoiceLibraries[] = {"Lobi\\LobiDlg.dll", "Rask\\RaskDlg.dll"};

using KeyChoiceClicks::ClickOn;
using KeyChoiceClicks::CornerOfDrawnKey;

class OlderKeyChoiceTest : public OlderLibraryFixture
{
protected:
    void SetUp() override
    {
        OlderLibraryFixture::SetUp();
        LoadNeighbour("Lobi\\LobiFontManager.dll", SLOT_FONT_MANAGER);
    }

    static KeyButtonRecord Request(int32_t keyCode, const char* keyName, uint8_t fontKind)
    {
        KeyButtonRecord record;
        record.m_KeyCode = keyCode;
        record.m_KeyText = keyName;
        record.m_TextKind = fontKind;
        return record;
    }
    int Choose(KeyButtonRecord& record) { return m_createDialog(DLG_KEY_BUTTON_PROPERTIES, &record); }
};

// One dialog holds the 246 keys with OK and Cancel: no pages, no page radios, the key choice's help.
TEST_F(OlderKeyChoiceTest, TheKeysAreOneDialogOfTheirOwn)
{
    for (const char* library : kPlainChoiceLibraries)
    {
        UseSeriesLibrary(library);
        KeyButtonRecord record = Request(0, "", 2);
        m_driver.Queue([](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            int keys = 0;
            for (int key = kFirstKey; key <= kLastKey; ++key)
                if (HWND button = ::GetDlgItem(window, key))
                {
                    ++keys;
                    EXPECT_EQ(BS_OWNERDRAW, ::GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) << key;
                }
            EXPECT_EQ(246, keys);
            EXPECT_NE(nullptr, ::GetDlgItem(window, IDOK));
            EXPECT_EQ(nullptr, ::GetDlgItem(window, 5263)) << "no page radios";
            EXPECT_EQ(0x30080u, ::GetWindowContextHelpId(window));
            ClickOn(window, IDCANCEL);
        });
        EXPECT_EQ(IDCANCEL, Choose(record)) << library;
        EXPECT_EQ(kKeyChoiceTemplate, m_driver.Opened().back()) << library;
    }
    EXPECT_EQ(2u, m_driver.Opened().size());
}

// A click writes the key's code and its name in the record's font kind and ends with OK.
TEST_F(OlderKeyChoiceTest, AClickedKeyWritesItsCodeAndName)
{
    const struct
    {
        uint8_t kind;
        int key;
        int32_t code;
        const char* name;
    } cases[] = {
        {2, 1033, 0x41, "A"},     {1, 1121, 0x0D, "Enter"}, {1, 1123, 0xB1, "\xB1"},
        {8, 1205, 0x81, "\x81"},  {6, 1202, 0xFF89, "Popup"}, {7, 1023, 0x30, "0"},
    };
    for (const char* library : kPlainChoiceLibraries)
    {
        UseSeriesLibrary(library);
        for (const auto& c : cases)
        {
            KeyButtonRecord record = Request(-1, "", c.kind);
            m_driver.Queue([&c](CDialog& dialog) { ClickOn(dialog.GetSafeHwnd(), c.key); });
            EXPECT_EQ(IDOK, Choose(record)) << library << " " << c.key;
            EXPECT_EQ(c.code, record.m_KeyCode) << library << " " << c.key;
            EXPECT_EQ(CString(c.name), record.m_KeyText) << library << " " << c.key;
            EXPECT_EQ(c.kind, record.m_TextKind) << "the font kind is the caller's";
        }
    }
    EXPECT_EQ(0u, m_boxes.Count());
}

// The record's key is drawn pushed and OK takes it as it is; a key the font kind cannot show is
// disabled once drawn; a record whose key no table has, or whose font kind has no table, pushes none.
TEST_F(OlderKeyChoiceTest, TheRecordsKeyIsPushedAndHiddenKeysAreDisabled)
{
    const struct
    {
        int32_t code;
        const char* name;
        uint8_t kind;
        int pushed; // 0: none
        int disabled; // 0: none
        int enabled;
    } cases[] = {
        {0x41, "A", 2, 1033, 1205, 1123},   // byte 0x81 has no glyph in kind 2
        {0x41, "A", 1, 1033, 1237, 1123},   // nor 0xE0 in kind 1
        {0x81, "\x81", 8, 1205, 1228, 1206}, // kind 8 shows 0x81 but not 0x98
        {0x12345, "?", 2, 0, 1205, 1033},
        {0x41, "A", 3, 0, 0, 1237},         // kind 3 has no table: nothing is hidden
    };
    for (const auto& c : cases)
    {
        KeyButtonRecord record = Request(c.code, c.name, c.kind);
        m_driver.Queue([&c](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            const COLORREF plain = CornerOfDrawnKey(window, 1100);
            for (int key = kFirstKey; key <= kLastKey; key += 41)
            {
                if (key != c.pushed)
                {
                    EXPECT_EQ(plain, CornerOfDrawnKey(window, key)) << key;
                }
            }
            if (c.pushed != 0)
            {
                EXPECT_NE(plain, CornerOfDrawnKey(window, c.pushed)) << int(c.kind);
            }
            if (c.disabled != 0)
            {
                CornerOfDrawnKey(window, c.disabled);
                EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(window, c.disabled))) << c.disabled;
            }
            CornerOfDrawnKey(window, c.enabled);
            EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(window, c.enabled))) << c.enabled;
            ClickOn(window, IDOK);
            ClickOn(window, IDCANCEL); // for a refused OK
        });
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(c.pushed != 0 ? IDOK : IDCANCEL, Choose(record)) << int(c.kind);
        EXPECT_EQ(c.code, record.m_KeyCode);
        EXPECT_EQ(CString(c.name), record.m_KeyText);
        EXPECT_EQ(boxes + (c.pushed != 0 ? 0 : 1), m_boxes.Count()) << "OK without a key is refused";
    }
}

// OK without a key shows message 52 with the error icon and keeps the dialog (the Cancel after it
// ends it); the record is as it came.
TEST_F(OlderKeyChoiceTest, OkWithoutAKeyIsRefused)
{
    for (const char* library : kPlainChoiceLibraries)
    {
        UseSeriesLibrary(library);
        const size_t boxes = m_boxes.Count();
        KeyButtonRecord record = Request(0, "", 1);
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(window, IDOK)));
            ClickOn(window, IDCANCEL);
        });
        EXPECT_EQ(IDCANCEL, Choose(record)) << library;
        ASSERT_EQ(boxes + 1, m_boxes.Count()) << library;
        EXPECT_EQ(MessageTextOf(TXT_MSG_NO_KEY_CHOSEN), m_boxes.Last().text);
        EXPECT_EQ(static_cast<UINT>(MB_ICONSTOP), m_boxes.Last().type & MB_ICONMASK);
        EXPECT_EQ(0, record.m_KeyCode);
        EXPECT_EQ(CString(), record.m_KeyText);
    }
}
} // namespace OlderKeyChoiceTests
