// The windows of the project's libraries swept as a new user tries them (the sweep's steps:
// SettingsSweep.h), each opened as the project tree opens it: the Sound Manager, the picture library
// browser and the message text browser. In each an entry is added as a user adds one and set where the
// window sets it: a sound added from a file, its number, trigger, address and play mode set in the Sound
// Manager's table (the address through the device browser its cell opens); a picture imported from a
// file, ticked for the panel's memory card in the browser's list, which shows its size and kind; a
// message typed, its number, font and Windows font set in the browser's fields (swept as a page) and
// registered. The entries are read back from the window after OK, when the window is opened again and
// after the reopen of the project, with the window's own controls.
// Not swept: the picture file dialog's import options (the file dialog is answered without a window)
// and a message's colour (a colour button whose palette is a window of its own).
#include <commctrl.h>

#include <string>

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaPictureBrowserIds.h"
#include "Contracts/ResourceLibrary/SevaSoundManagerIds.h"
#include "Contracts/ResourceLibrary/SevaTextBrowserIds.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "FileDialogAnswerer.h"
#include "InstallationFolder.h"
#include "PcmWaveFile.h"
#include "SettingsSweep.h"
#include "TempFolder.h"

namespace InstalledLibraryWindowsSweepTests
{
using SettingsSweep::SweptWindow;
using namespace PageSweep;

// The Sound Manager's table: the cells a user sets a sound in, by column; a click on the number opens
// its editor, a double click toggles the others and opens the device browser on the address.
constexpr int kNumberColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kTriggerOptionColumn = 4;
constexpr int kAddressUseColumn = 5;
constexpr int kAddressColumn = 6;
constexpr int kPlayModeColumn = 8;
constexpr char kSoundNumber[] = "3";
// The device browser's address field and its Select button.
constexpr int kBrowserAddress = 1126;
constexpr int kBrowserSelect = 1138;
constexpr char kSoundAddress[] = "0012";
// The picture library browser's Close, and what its command answers then.
constexpr LRESULT kBrowserClosed = 0;
// The message typed, and the message list's columns after the number, each named by the field that
// sets it: the font, the colour and the text.
constexpr char kMessageText[] = "Pump 1 running";
constexpr int kMessageColumnFields[] = {IDC_TB_FONT, IDC_TB_COLOUR, IDC_TB_TEXT};
// The details of a message's Windows font the browser shows: face, size, style, character set, and
// character and line spacing.
constexpr int kWindowsFontDetails[] = {IDC_TB_WF_FACE,    IDC_TB_WF_SIZE,         IDC_TB_WF_STYLE,
                                       IDC_TB_WF_CHARSET, IDC_TB_WF_CHAR_SPACING, IDC_TB_WF_LINE_SPACING};

bool HasSoundManager(const SettingsSweep::SeriesBuild& build)
{
    return build.projectManager().hasSoundManager;
}

// A window of another component, set where its own OK button ends it with its answer.
SweptWindow LibraryWindow(const char* name, UINT request, const SettingsSweep::Exceptions* exceptions,
                          int slot, WPARAM mode,
                          bool (*inSeries)(const InstalledSeriesBuilds::SeriesBuild&) = nullptr,
                          int okButton = IDOK, LRESULT okAnswer = IDOK)
{
    SweptWindow window = {name, request, false, exceptions};
    window.slot = slot;
    window.wParam = mode;
    window.inSeries = inSeries;
    window.okButton = okButton;
    window.okAnswer = okAnswer;
    return window;
}

const SweptWindow kWindows[] = {
    LibraryWindow("sound manager", WM_SND_CHOOSE_SOUND, nullptr, SLOT_SOUND_MANAGER, 0, HasSoundManager),
    LibraryWindow("picture library", WM_PIC_CHOOSE, nullptr, SLOT_PICTURE_MANAGER, PIC_CHOOSE_EDITOR_KIND,
                  nullptr, IDC_PICBROWSER_CLOSE, kBrowserClosed),
    LibraryWindow("message editor", WM_MSGM_EDIT_MESSAGE, nullptr, SLOT_MESSAGE_MANAGER, MSGM_EDIT_BROWSE,
                  nullptr, IDC_TB_SAVE, MSGM_BROWSER_CHANGED),
};

std::string CellText(HWND list, int row, int column)
{
    char text[260] = {};
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), Ptr(&item));
    return text;
}

int Rows(HWND list)
{
    return static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
}

// The row chosen as a click on it chooses it.
void SelectRow(HWND list, int row)
{
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = 0;
    ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), Ptr(&item));
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), Ptr(&item));
}

// An entry's value as the window shows it, offered: the user set it.
Shown Offer(const std::string& value)
{
    return {value, true};
}

class InstalledLibraryWindowsSweepTest : public SettingsSweep::Fixture
{
protected:
    // Whether the series' build loads the window's component with a project.
    bool InBuild() { return NewProject() && GetSlotWindow(Window().slot) != nullptr; }
    bool IsSoundManager() const { return Window().slot == SLOT_SOUND_MANAGER; }
    bool IsMessageEditor() const { return Window().slot == SLOT_MESSAGE_MANAGER; }
    std::string EntryKey(const std::string& entry, const char* what) const
    {
        return std::string(Window().name) + " " + entry + " " + what;
    }

    // One change of an entry as the plan makes it: left out or past the plan's limit, none.
    bool Make(const Plan& plan, Sweep& sweep, const std::string& key, const std::function<void()>& change)
    {
        if (plan.leftOut.count(key) != 0 || sweep.changed.size() >= plan.limit)
            return false;
        change();
        sweep.changed.push_back(key);
        return true;
    }

    void AddEntries(const Pages& pages) override
    {
        if (IsSoundManager())
        {
            m_files.Choose(m_folder.Write("Tone.wav", PcmWaveFile()));
            ::SendMessageA(pages.Window(), WM_COMMAND, ID_SOUND_ADD, 0);
        }
        else if (!IsMessageEditor())
        {
            // the installation's sample picture as a picture of the project's own, a new name
            m_files.Choose(
                m_folder.Write("Logo.bmp", TempFolder::Read(InstalledFile("Seva\\Pictures\\Tank.bmp"))));
            HWND import = ::GetDlgItem(pages.Window(), IDC_PICBROWSER_IMPORT);
            ::SendMessageA(pages.Window(), WM_COMMAND, MAKEWPARAM(IDC_PICBROWSER_IMPORT, BN_CLICKED),
                           Ptr(import));
        }
    }

    void SweepEntries(const Pages& pages, const Plan& plan, Sweep& sweep) override
    {
        if (IsMessageEditor())
        {
            SweepMessages(pages, plan, sweep);
            return;
        }
        const Snapshot before = ReadEntries(pages);
        sweep.defaults.insert(before.begin(), before.end());
        EXPECT_FALSE(before.empty()) << Label() << ": the entry added from a file";
        if (IsSoundManager())
            SweepSounds(pages, plan, sweep);
        else
            SweepPictures(pages, plan, sweep);
    }

    Snapshot ReadEntries(const Pages& pages) override
    {
        return IsSoundManager()    ? ReadSounds(pages.Window())
               : IsMessageEditor() ? ReadMessages(pages.Window())
                                   : ReadPictures(pages.Window());
    }

    // --- the message text browser

    // Each message of the list by its number: its font, colour and text as the list shows them, and the
    // details of its Windows font as the browser shows them once the number is entered.
    Snapshot ReadMessages(HWND browser) const
    {
        Snapshot values;
        HWND list = ::GetDlgItem(browser, IDC_TB_MESSAGES);
        for (int row = 0; row < Rows(list); ++row)
        {
            const std::string message = EntryKey("message " + CellText(list, row, 0), "column");
            for (int column = 1; column <= 3; ++column)
                values[ControlKey(message, kMessageColumnFields[column - 1])] =
                    Offer(CellText(list, row, column));
            if (CellText(list, row, 1) != FONT_TYPE_NAME_WINDOWS)
                continue;
            EnterNumber(browser, CellText(list, row, 0));
            for (int detail : kWindowsFontDetails)
                values[ControlKey(message, detail)] = Offer(TextOf(::GetDlgItem(browser, detail)));
        }
        return values;
    }

    // The number typed into its box and the box left, as a user enters a number.
    static void EnterNumber(HWND browser, const std::string& number)
    {
        HWND box = ::GetDlgItem(browser, IDC_TB_NUMBER);
        ::SetWindowTextA(box, number.c_str());
        ::SendMessageA(browser, WM_COMMAND, MAKEWPARAM(IDC_TB_NUMBER, EN_KILLFOCUS), Ptr(box));
    }

    // The message typed, its fields as the page sweep set them, registered; then a second message in a
    // Windows font of its own: "Windows" chosen in the font list, the font dialog swept by the same plan
    // and ended with OK, the message typed and registered.
    void SweepMessages(const Pages& pages, const Plan& plan, Sweep& sweep)
    {
        HWND browser = pages.Window();
        Register(browser);
        EXPECT_FALSE(ReadEntries(pages).empty()) << Label() << ": the message registered";
        HWND fonts = ::GetDlgItem(browser, IDC_TB_FONT);
        const LRESULT windows =
            ::SendMessageA(fonts, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), Ptr(FONT_TYPE_NAME_WINDOWS));
        if (windows == CB_ERR || sweep.changed.size() >= plan.limit)
            return;
        ::SendMessageA(fonts, CB_SETCURSEL, static_cast<WPARAM>(windows), 0);
        ::SendMessageA(browser, WM_COMMAND, MAKEWPARAM(IDC_TB_FONT, CBN_SELCHANGE), Ptr(fonts));
        m_dialogs.Queue(
            [&](CDialog& dialog)
            {
                ShowMade(dialog);
                Plan details = plan;
                if (details.limit != SIZE_MAX)
                    details.limit -= sweep.changed.size();
                Sweep swept = SweepPages(dialog, details);
                sweep.changed.insert(sweep.changed.end(), swept.changed.begin(), swept.changed.end());
                PressOkFillingWhatItAsks(dialog, swept);
            });
        ::SendMessageA(browser, WM_COMMAND, MAKEWPARAM(IDC_TB_WINDOWS_FONT, BN_CLICKED),
                       Ptr(::GetDlgItem(browser, IDC_TB_WINDOWS_FONT)));
        Register(browser);
    }

    static void Register(HWND browser)
    {
        ::SetDlgItemTextA(browser, IDC_TB_TEXT, kMessageText);
        ::SendMessageA(browser, WM_COMMAND, MAKEWPARAM(IDC_TB_REGISTER, BN_CLICKED),
                       Ptr(::GetDlgItem(browser, IDC_TB_REGISTER)));
    }

    // --- the Sound Manager

    // Each sound of the table by its name: its number and the cells a user sets.
    Snapshot ReadSounds(HWND manager) const
    {
        Snapshot values;
        HWND table = ::GetDlgItem(manager, IDC_SOUND_TABLE);
        for (int row = 0; row < Rows(table); ++row)
        {
            const std::string name = CellText(table, row, kNameColumn);
            if (name.empty())
                continue;
            const std::string sound = "sound " + name;
            values[EntryKey(sound, "number")] = Offer(CellText(table, row, kNumberColumn));
            values[EntryKey(sound, "trigger option")] = Offer(CellText(table, row, kTriggerOptionColumn));
            values[EntryKey(sound, "address use")] = Offer(CellText(table, row, kAddressUseColumn));
            values[EntryKey(sound, "address")] = Offer(CellText(table, row, kAddressColumn));
            values[EntryKey(sound, "play mode")] = Offer(CellText(table, row, kPlayModeColumn));
        }
        return values;
    }

    static int SoundRow(HWND table)
    {
        for (int row = 0; row < Rows(table); ++row)
            if (!CellText(table, row, kNameColumn).empty())
                return row;
        return -1;
    }

    // A click or a double click on the cell, as the table tells its dialog.
    static void ClickCell(HWND manager, int row, int column, UINT code)
    {
        NMITEMACTIVATE notice = {};
        notice.hdr.hwndFrom = ::GetDlgItem(manager, IDC_SOUND_TABLE);
        notice.hdr.idFrom = IDC_SOUND_TABLE;
        notice.hdr.code = code;
        notice.iItem = row;
        notice.iSubItem = column;
        ::SendMessageA(manager, WM_NOTIFY, IDC_SOUND_TABLE, Ptr(&notice));
    }

    // The added sound moved to another number in the number's editor and Enter pressed, and its trigger
    // toggled; then, moving each list to its next entry, its address chosen in the device browser and its
    // play mode toggled (a new sound plays from an address of its own), or, moving each to its previous
    // entry, its address use toggled to none.
    void SweepSounds(const Pages& pages, const Plan& plan, Sweep& sweep)
    {
        HWND manager = pages.Window();
        HWND table = ::GetDlgItem(manager, IDC_SOUND_TABLE);
        const std::string sound = "sound " + CellText(table, SoundRow(table), kNameColumn);
        Make(plan, sweep, EntryKey(sound, "number"),
             [&]
             {
                 ClickCell(manager, SoundRow(table), kNumberColumn, NM_CLICK);
                 HWND editor = ::GetDlgItem(manager, IDC_SOUND_NUMBER_EDITOR);
                 ::SetWindowTextA(editor, kSoundNumber);
                 // the key as the dialog's loop hands it over
                 MSG enter = {editor, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
                 pages.Dialog()->PreTranslateMessage(&enter);
             });
        Make(plan, sweep, EntryKey(sound, "trigger option"),
             [&] { ClickCell(manager, SoundRow(table), kTriggerOptionColumn, NM_DBLCLK); });
        if (plan.listStep < 0)
        {
            Make(plan, sweep, EntryKey(sound, "address use"),
                 [&] { ClickCell(manager, SoundRow(table), kAddressUseColumn, NM_DBLCLK); });
            return;
        }
        Make(plan, sweep, EntryKey(sound, "address"),
             [&]
             {
                 const size_t opened = m_dialogs.Opened().size();
                 m_dialogs.Queue(
                     DialogDriver::FillAndPress({{kBrowserAddress, kSoundAddress}}, kBrowserSelect));
                 ClickCell(manager, SoundRow(table), kAddressColumn, NM_DBLCLK);
                 ASSERT_GT(m_dialogs.Opened().size(), opened)
                     << Label() << ": the address cell's device browser";
             });
        Make(plan, sweep, EntryKey(sound, "play mode"),
             [&] { ClickCell(manager, SoundRow(table), kPlayModeColumn, NM_DBLCLK); });
    }

    // --- the picture library browser

    // Each picture of the list by its name: its tick for the memory card, and the kind, size and
    // dimensions the browser shows of it once it is chosen.
    Snapshot ReadPictures(HWND browser) const
    {
        Snapshot values;
        HWND list = ::GetDlgItem(browser, IDC_PICBROWSER_PICTURES);
        for (int row = 0; row < Rows(list); ++row)
        {
            const std::string picture = "picture " + CellText(list, row, 0);
            const LRESULT state =
                ::SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK);
            values[EntryKey(picture, "memory card")] =
                Offer(state == INDEXTOSTATEIMAGEMASK(2) ? "ticked" : "not ticked");
            SelectRow(list, row);
            for (int text :
                 {IDC_PICBROWSER_TYPE_TEXT, IDC_PICBROWSER_SIZE_TEXT, IDC_PICBROWSER_DIMENSIONS_TEXT})
                if (HWND shown = ::GetDlgItem(browser, text))
                    values[EntryKey(picture, "text " + std::to_string(text))] = Offer(TextOf(shown));
        }
        return values;
    }

    // Each picture ticked for the memory card as a user ticks it: a click on its row, the space bar.
    void SweepPictures(const Pages& pages, const Plan& plan, Sweep& sweep)
    {
        HWND list = ::GetDlgItem(pages.Window(), IDC_PICBROWSER_PICTURES);
        for (int row = 0; row < Rows(list); ++row)
            Make(plan, sweep, EntryKey("picture " + CellText(list, row, 0), "memory card"),
                 [&]
                 {
                     SelectRow(list, row);
                     // the click as the list tells its dialog
                     NMITEMACTIVATE click = {};
                     click.hdr = {list, static_cast<UINT_PTR>(IDC_PICBROWSER_PICTURES),
                                  static_cast<UINT>(NM_CLICK)};
                     click.iItem = row;
                     ::SendMessageA(pages.Window(), WM_NOTIFY, IDC_PICBROWSER_PICTURES, Ptr(&click));
                     ::SendMessageA(list, WM_KEYDOWN, VK_SPACE, 0);
                     ::SendMessageA(list, WM_KEYUP, VK_SPACE, 0);
                 });
    }

    std::string EntryKey(const std::string& entry, const std::string& what) const
    {
        return EntryKey(entry, what.c_str());
    }

    TempFolder m_folder;
    FileDialogAnswerer m_files;
};

TEST_P(InstalledLibraryWindowsSweepTest,
       EveryEntryAndSwitchSetAsAUserSetsThemComesBackAfterOkAndAfterTheReopen)
{
    if (!InBuild())
        GTEST_SKIP() << Label() << ": the series' build has no such window";
    SweepOkSaveAndReopen(1);
}

TEST_P(InstalledLibraryWindowsSweepTest, EveryListOnItsPreviousEntryComesBackAfterOkAndAfterTheReopen)
{
    if (!InBuild())
        GTEST_SKIP() << Label() << ": the series' build has no such window";
    SweepOkSaveAndReopen(-1);
}

INSTANTIATE_TEST_SUITE_P(LibraryWindows, InstalledLibraryWindowsSweepTest,
                         ::testing::ValuesIn(SettingsSweep::CasesOf(kWindows)), SettingsSweep::CaseName);
} // namespace InstalledLibraryWindowsSweepTests
