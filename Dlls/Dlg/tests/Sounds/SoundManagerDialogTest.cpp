// The sound manager (code 137) through the installed library's dispatcher, on a project folder of
// its own beside doubles of the project manager (the folder), the device manager (address checks
// and registration) and the hub (the file name check): the table, imports, deletions and new names
// with the library folder after OK and Cancel, the refusals, the clipboard text and the log.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <map>
#include <string>

#include "CDialog.h"
#include "CString.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaSoundManagerIds.h"
#include "Controls/CListGridCtrl.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "FileDialogAnswerer.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Sounds/SoundLibraryRecord.h"
#include "ScreenDialogsFixture.h"
#include "SlotTable.h"
#include "SoundWaveFiles.h"
#include "UiText.h"

namespace
{
// Where LRESULT has 32 bits, the top bit makes this value negative, so it counts among the answers
// below zero.
constexpr LRESULT kOutOfRange = static_cast<LRESULT>(0x80004005);

// Expected texts are fetched by number from the same source the dialog uses, so the tests do not
// depend on the wording. The result is a std::string because it must outlive the local CString.
std::string Message(int number)
{
    CString text;
    FetchMessageText(number, text);
    return static_cast<LPCSTR>(text);
}

// The tests hand the new entry to record.Add and do not delete it themselves.
SoundEntry* NewSound(int number, const char* name, int size, int present = 1)
{
    auto* sound = new SoundEntry;
    sound->m_SoundNumber = number;
    sound->m_FileName = name;
    sound->m_FileSize = size;
    // No address by default, so a test that is not about addresses gets no address check or
    // registration on OK. Tests that need one set this back to 0.
    sound->m_WithoutAddress = 1;
    // 1 says that the sound's file is in the library, 0 that it is missing. The flag does not
    // create the file; a test has to put it there itself.
    sound->m_LastFlag = present;
    return sound;
}

// Interface texts and messages come from two different functions. A TXT_UI number belongs here and
// a TXT_MSG number to Message.
std::string UiTextOf(int number)
{
    CString text;
    FetchUiText(number, text);
    return static_cast<LPCSTR>(text);
}

bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// SendMessage returns after the dialog has handled the command, so the table, the log and the
// library can be read on the next line.
void Command(CDialog& dialog, UINT id)
{
    ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

HWND Table(CDialog& dialog)
{
    return ::GetDlgItem(dialog.GetSafeHwnd(), IDC_SOUND_TABLE);
}

// Rows and columns count from 0, while sound numbers count from 1: row 4 is sound number 5.
std::string Cell(CDialog& dialog, int row, int column)
{
    char text[256] = {};
    LVITEMA item = {};
    // The item structure carries the column; the row travels in wParam of the message.
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(Table(dialog), LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return text;
}

void Select(CDialog& dialog, std::initializer_list<int> rows)
{
    // A zero state under the selection mask, sent to index -1, clears the selection of all rows at
    // once. Without it the row selected when the dialog opens would stay in the selection.
    LVITEMA none = {};
    none.stateMask = LVIS_SELECTED;
    ::SendMessageA(Table(dialog), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
    for (int row : rows)
    {
        // Each row is added to the selection, so several rows end up selected together.
        LVITEMA item = {};
        item.state = LVIS_SELECTED;
        item.stateMask = LVIS_SELECTED;
        ::SendMessageA(Table(dialog), LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                       reinterpret_cast<LPARAM>(&item));
    }
}

// A click of the user on a cell, as the table tells its dialog.
void Notify(CDialog& dialog, UINT code, int row, int column)
{
    // The notice goes straight to the dialog and the table itself sees no click. Its selection
    // therefore does not follow from this, and a test that needs it calls Select as well.
    NMITEMACTIVATE notice = {};
    notice.hdr.hwndFrom = Table(dialog);
    notice.hdr.idFrom = IDC_SOUND_TABLE;
    notice.hdr.code = code;
    notice.iItem = row;
    notice.iSubItem = column;
    ::SendMessageA(dialog.GetSafeHwnd(), WM_NOTIFY, IDC_SOUND_TABLE, reinterpret_cast<LPARAM>(&notice));
}

void PutOnClipboard(const std::string& text)
{
    // A failed assertion leaves this helper but not the test that called it; the test goes on with
    // the failure recorded.
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    // The clipboard needs movable global memory, with one byte more for the closing zero. After
    // SetClipboardData the block belongs to the system, so it is not freed here.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    lstrcpyA(static_cast<char*>(::GlobalLock(block)), text.c_str());
    ::GlobalUnlock(block);
    ::SetClipboardData(CF_TEXT, block);
    ::CloseClipboard();
}

std::string ClipboardText()
{
    std::string text;
    if (!::OpenClipboard(nullptr))
        return text;
    // The handle stays the clipboard's property. The text is copied while the block is locked and
    // the clipboard open, and the handle is not freed.
    if (HANDLE data = ::GetClipboardData(CF_TEXT))
    {
        text = static_cast<const char*>(::GlobalLock(data));
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
}

} // namespace

// Scripts stand in for the project manager, the hub and the device manager, and each answers just
// the messages the sound manager needs. A test queues what happens inside the dialog, the answers
// to boxes and the chosen files first, then calls Run, which returns when the dialog has closed.
// Record and library folder are checked after that.
class SoundManagerDialogTest : public ScreenDialogsFixture
{
protected:
    void SetUp() override
    {
        // The base class has to go first, because the process and the windows scripted below are
        // its own.
        ScreenDialogsFixture::SetUp();
        m_library = m_project.Path() + "Slib\\";
        ::CreateDirectoryA(m_library.c_str(), nullptr);
        // An answer of 1 says that the output behind lParam was filled; other messages get 0. The
        // protocol name matters for how an address text is shown in the table.
        m_projectManager.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PM_GET_PROJECT_FOLDER)
                    *reinterpret_cast<CString*>(lParam) = m_project.Path().c_str();
                else if (message == WM_PM_GET_PROJECT_SETTINGS)
                    reinterpret_cast<ProjectSettings*>(lParam)->m_ProtocolName = "ROC Protocol";
                else
                    return 0;
                return 1;
            });
        // The name comes in wParam and the verdict goes out through lParam: 1 when FindOneOf finds
        // no forbidden character and returns -1. Separators and colons pass here, so refusing them
        // is left to the dialog's own rule on plain names.
        m_hub.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_HUB_VALIDATE_FILE_PATH)
                    return 0;
                const CString& name = *reinterpret_cast<CString*>(wParam);
                *reinterpret_cast<int32_t*>(lParam) = name.FindOneOf("<>|*?\"") < 0 ? 1 : 0;
                return 1;
            });
        m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                            { return AnswerDevices(message, wParam, lParam); });
        // The dialog reaches the device manager through this slot, so it must be filled before
        // Run.
        s_process->Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
    }
    void TearDown() override
    {
        // The table belongs to the process and outlives this test's window, so the slot is emptied
        // before the handle in it goes stale.
        s_process->Table().RegisterSlot(SLOT_DEVICE_MANAGER, nullptr);
        ScreenDialogsFixture::TearDown();
    }

    // Address texts answer by the table; registering gives handles from 100 on.
    LRESULT AnswerDevices(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // The text is noted and the test's chosen answer returned unchanged, whatever the text is.
        // That lets a test try an answer without finding an address that causes it.
        if (message == WM_DM_VALIDATE_ADDRESS)
        {
            const auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
            m_checked.push_back(static_cast<LPCSTR>(request->m_AddressText));
            return m_validation;
        }
        // Here the request comes in wParam and lParam takes the handle, the other way round from
        // the address check above. The text is stored before the handle is made, so the first
        // registration yields 100 + 1 = 101.
        if (message == WM_DM_FIND_TAG)
        {
            const auto* request = reinterpret_cast<AddressTextRequest*>(wParam);
            m_registered.push_back(static_cast<LPCSTR>(request->m_AddressText));
            *reinterpret_cast<uint32_t*>(lParam) = 100 + static_cast<uint32_t>(m_registered.size());
            return 1;
        }
        // The count is asked first because operator[] would add an empty text for an unknown
        // handle. Such a handle falls through to 0, no answer.
        if (message == WM_DM_GET_ADDRESS_TEXT && m_addressTexts.count(wParam) != 0)
        {
            *reinterpret_cast<CString*>(lParam) = m_addressTexts[wParam].c_str();
            return 1;
        }
        // With no choice set the message falls through to 0, which stands for a cancelled browser.
        if (message == WM_DM_SHOW_ADDRESS_HELP && !m_browsed.empty())
        {
            reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText = m_browsed.c_str();
            return 1;
        }
        // The handles asked for are recorded, so a test can tell whether the dialog asks about the
        // new handle or the old one.
        if (message == WM_DM_GET_ADDRESS_DEVICE_UNIT)
        {
            m_flagsAsked.push_back(wParam);
            *reinterpret_cast<int32_t*>(lParam) = m_deviceFlag;
            return 1;
        }
        return 0;
    }

    std::string Library(const std::string& name) const { return TempFolder::Read(m_library + name); }
    std::string PutInLibrary(const std::string& name, const std::string& bytes) const
    {
        FILE* file = fopen((m_library + name).c_str(), "wb");
        fwrite(bytes.data(), 1, bytes.size(), file);
        fclose(file);
        return m_library + name;
    }
    // The length is that of the whole file as the header declares it; the 8 bytes the RIFF size
    // leaves out are taken off here. Wave(2000) therefore shows as 2000 bytes in the table. Any
    // bits but 16 make a file the dialog refuses.
    static std::string Wave(uint32_t length, uint16_t bits = 16)
    {
        WaveHeaderValues values;
        values.riffSize = length - 8;
        values.bits = bits;
        return WaveBytes(values);
    }
    // Counting also finds files a test does not know by name, such as a replaced file kept aside
    // under another name.
    int LibraryFileCount() const
    {
        int count = 0;
        WIN32_FIND_DATAA found;
        HANDLE search = ::FindFirstFileA((m_library + "*").c_str(), &found);
        // A search that fails to start counts as an empty library.
        if (search == INVALID_HANDLE_VALUE)
            return 0;
        do
            count += (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ? 1 : 0;
        while (::FindNextFileA(search, &found));
        ::FindClose(search);
        return count;
    }

    TempFolder m_project;
    // Files to import lie outside the project, so choosing one is a real copy between folders.
    TempFolder m_sources;
    std::string m_library;
    RecordingWindow m_devices;
    // 1 accepts an address. Zero, negative values and 4 each lead to a refusal in the dialog.
    LRESULT m_validation = 1;
    std::vector<std::string> m_checked;
    // The handles are made from the size of this list. Clearing it between two runs makes the next
    // handle 101 again.
    std::vector<std::string> m_registered;
    // Handle 7 is known from the start, for records that already hold a registered address.
    std::map<WPARAM, std::string> m_addressTexts{{7, "D200"}};
    std::string m_browsed; // the device browser's choice; empty: it is cancelled
    int32_t m_deviceFlag = 0;
    std::vector<WPARAM> m_flagsAsked;
    // The chosen files are used up in the order they were queued, one for each file dialog, and
    // the dialogs seen are recorded with their settings.
    FileDialogAnswerer m_files;
};

TEST_F(SoundManagerDialogTest, TheTableShowsEveryNumberAndStartsOnTheFirstWhenTheRecordSaysNone)
{
    SoundLibraryRecord record;
    record.Add(NewSound(3, "bell.wav", 12044));
    record.m_Sounds[3]->m_WithoutAddress = 0;
    // The sound has a handle but no address text of its own, so the D200 shown in the table can
    // come from the device manager alone.
    record.m_Sounds[3]->m_Address = 7;
    record.m_Sounds[3]->m_NoData = 1;
    PutInLibrary("bell.wav", Wave(12044));
    // Two widths are stored for nine columns, one of them too narrow. After OK nine are stored: 5
    // has become 60, 70 is kept, and a column without a stored width has 60.
    m_storedWidths["SOUNDMANAGER_COLUMN"] = {5, 70};
    // The function runs while Run holds the dialog open. It captures by reference, so the record
    // and the locals it uses must live until Run returns.
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            // There is a row for each of the 1024 numbers, however few sounds the record has.
            EXPECT_EQ(1024, static_cast<int>(::SendMessageA(Table(dialog), LVM_GETITEMCOUNT, 0, 0)));
            // Row 0, sound number 1, is selected because the record names no current number.
            EXPECT_EQ(0, static_cast<int>(::SendMessageA(Table(dialog), LVM_GETNEXTITEM,
                                                         static_cast<WPARAM>(-1), LVNI_SELECTED)));
            EXPECT_EQ("1024", Cell(dialog, 1023, 0));
            // Row 2 is sound number 3. The name is shown without its extension, the size with its
            // unit.
            EXPECT_EQ("bell", Cell(dialog, 2, 1));
            EXPECT_EQ("12044 bytes", Cell(dialog, 2, 3));
            EXPECT_EQ("D200", Cell(dialog, 2, 6))
                << "the registered text, its notation kept for the ROC protocol";
            EXPECT_EQ("", Cell(dialog, 3, 1));
            DialogDriver::Press(IDOK)(dialog);
        });
    ASSERT_EQ(IDOK, Run(DLG_SOUND_MANAGER, &record));
    const std::vector<int> widths = m_storedWidths["SOUNDMANAGER_COLUMN"];
    ASSERT_EQ(9u, widths.size());
    EXPECT_EQ(60, widths[0]);
    EXPECT_EQ(70, widths[1]);
    EXPECT_EQ(60, widths[8]);
    // The selected row is stored as number 1. That number has no sound, so the name stored beside
    // it is empty.
    EXPECT_EQ(1, record.m_CurrentSoundNumber);
    EXPECT_STREQ("", record.m_CurrentSoundName);
    // On OK the address is registered again from its text and the new handle 101 replaces the 7
    // the record came with.
    ASSERT_EQ(1u, m_registered.size()) << "the sound's own address";
    EXPECT_EQ(101u, record.m_Sounds[3]->m_Address);
}

// A sound's address browsed from its "..." cell is registered at once and its device flag asked for
// the new handle: with flag 1 the rebuilt row shows the device manager's text of the address, with
// any other flag the text as browsed. The rows are 16 pixels high, their cells in the table's face.
TEST_F(SoundManagerDialogTest, ABrowsedSoundAddressIsRegisteredAndItsDeviceFlagPicksTheShownText)
{
    PutInLibrary("bell.wav", Wave(2000));
    m_browsed = "D300";
    // This text differs from the browsed one, so the cell shows which of the two sources was used.
    // 101 is the handle the first registration returns.
    m_addressTexts[101] = "D0300";
    for (int32_t flag : {1, 0, 2})
    {
        SoundLibraryRecord record;
        record.Add(NewSound(2, "bell.wav", 2000));
        record.m_Sounds[2]->m_WithoutAddress = 0;
        m_deviceFlag = flag;
        // Cleared for each flag so that the handle is 101 every time; otherwise the second pass
        // would get 102, which has no text.
        m_registered.clear();
        m_flagsAsked.clear();
        std::string shown;
        int rowHeight = 0;
        std::string cellFace;
        m_boxes.Queue(IDOK); // Cancel asks: discard the changes
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                RECT row = {};
                // The message reads from left which rectangle is wanted, here the whole row, and
                // then overwrites the structure with the result.
                row.left = LVIR_BOUNDS;
                ::SendMessageA(Table(dialog), LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
                rowHeight = row.bottom - row.top;
                // The font is asked of the table's own object behind the window handle. If the
                // object or the font is missing, the text "(none)" makes the comparison fail and
                // no null pointer is followed.
                auto* table = static_cast<CListGridCtrl*>(CWnd::FromHandlePermanent(Table(dialog)));
                const GridFontRecord* font = table != nullptr ? table->CellFont(6, 1) : nullptr;
                cellFace = font != nullptr ? static_cast<LPCSTR>(font->faceName) : "(none)";
                // Row 1 is sound number 2, and column 7 is the "..." cell that opens the browser.
                // The answer appears in column 6 beside it.
                Notify(dialog, NM_CLICK, 1, 7);
                shown = Cell(dialog, 1, 6);
                DialogDriver::Press(IDCANCEL)(dialog);
            });
        ASSERT_EQ(IDCANCEL, Run(DLG_SOUND_MANAGER, &record)) << "flag " << flag;
        EXPECT_EQ(16, rowHeight);
        EXPECT_EQ("MiscFont", cellFace) << "no font manager names another face";
        ASSERT_EQ(1u, m_registered.size()) << "flag " << flag;
        EXPECT_EQ("D300", m_registered[0]);
        ASSERT_EQ(1u, m_flagsAsked.size()) << "flag " << flag;
        EXPECT_EQ(101u, m_flagsAsked[0]) << "the flag of the new handle";
        EXPECT_EQ(flag == 1 ? "D0300" : "D300", shown) << "flag " << flag;
        // The record keeps the new handle and text although the dialog was cancelled: the dialog
        // edits the record it is given, and Cancel brings back the library's files alone.
        EXPECT_EQ(101u, record.m_Sounds[2]->m_Address);
        EXPECT_STREQ("D300", record.m_Sounds[2]->m_Text);
    }
    m_browsed.clear();
}

TEST_F(SoundManagerDialogTest, AChosenFileIsCopiedIntoTheLibraryAndOkKeepsIt)
{
    const std::string source = m_sources.Write("bell.wav", Wave(300000));
    SoundLibraryRecord record;
    // The chosen file goes to the current number, so sound 5 appears in row 4.
    record.m_CurrentSoundNumber = 5;
    m_files.Choose(source);
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            Command(dialog, ID_SOUND_CHOOSE_FILE);
            EXPECT_EQ("bell", Cell(dialog, 4, 1));
            EXPECT_EQ("300000 bytes", Cell(dialog, 4, 3));
            EXPECT_EQ(UiTextOf(TXT_UI_SOUND_WITH_ADDRESS), Cell(dialog, 4, 5))
                << "a new sound has an address to fill";
            // A double click on this column switches the address off, which the record shows after
            // OK as m_WithoutAddress 1.
            Notify(dialog, NM_DBLCLK, 4, 5);
            EXPECT_EQ(UiTextOf(TXT_UI_SOUND_WITHOUT_ADDRESS), Cell(dialog, 4, 5));
            DialogDriver::Press(IDOK)(dialog);
        });
    ASSERT_EQ(IDOK, Run(DLG_SOUND_MANAGER, &record));
    ASSERT_EQ(1u, m_files.Dialogs().size());
    // The file dialog is one for opening; the export and the log use one for saving.
    EXPECT_TRUE(m_files.Dialogs()[0].open);
    SoundEntry* sound = nullptr;
    ASSERT_TRUE(record.m_Sounds.Lookup(5, sound));
    EXPECT_STREQ("bell.wav", sound->m_FileName);
    EXPECT_EQ(300000, sound->m_FileSize);
    EXPECT_EQ(1, sound->m_LastFlag);
    EXPECT_EQ(1, sound->m_WithoutAddress);
    // The copy is compared byte for byte, not just by name and size.
    EXPECT_EQ(TempFolder::Read(source), Library("bell.wav"));
    EXPECT_EQ(5, record.m_CurrentSoundNumber);
    EXPECT_STREQ("bell.wav", record.m_CurrentSoundName);
}

TEST_F(SoundManagerDialogTest, CancelTakesTheImportOutAndBringsBackTheFileItReplaced)
{
    PutInLibrary("bell.wav", "old bell");
    const std::string source = m_sources.Write("bell.wav", Wave(2000));
    SoundLibraryRecord record;
    // Sound 1 already uses bell.wav, and copying another file over it changes that sound too. That
    // is why the dialog asks before it imports.
    record.Add(NewSound(1, "bell.wav", 8));
    record.m_CurrentSoundNumber = 2;
    m_files.Choose(source);
    // The answers are taken in the order of the boxes, so the question on the name must be queued
    // before the one on leaving.
    m_boxes.Queue(IDYES); // the name is used by sound 1: share the new file
    m_boxes.Queue(IDOK);  // discard the changes
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            Command(dialog, ID_SOUND_CHOOSE_FILE);
            // The file is replaced while the dialog is still open, so Cancel has something to
            // undo.
            EXPECT_EQ(TempFolder::Read(source), Library("bell.wav"));
            DialogDriver::Press(IDCANCEL)(dialog);
        });
    ASSERT_EQ(IDCANCEL, Run(DLG_SOUND_MANAGER, &record));
    ASSERT_EQ(2u, m_boxes.Count());
    CString question;
    question.Format(Message(TXT_MSG_SOUND_NAME_IN_USE).c_str(), "bell.wav");
    EXPECT_EQ(static_cast<LPCSTR>(question), m_boxes.Boxes()[0].text);
    EXPECT_EQ("old bell", Library("bell.wav"));
    // One file means that the copy set aside for Cancel was moved back and no second file was
    // left.
    EXPECT_EQ(1, LibraryFileCount());
}

TEST_F(SoundManagerDialogTest, DeletedSoundsKeepTheirFilesUntilOk)
{
    const struct
    {
        int button;
        bool filesLeft;
    } cases[] = {{IDCANCEL, true}, {IDOK, false}};
    // The files are written anew in each pass, because OK deletes them and a later pass would
    // start without them.
    for (const auto& c : cases)
    {
        PutInLibrary("bell.wav", "bell");
        PutInLibrary("horn.wav", "horn");
        SoundLibraryRecord record;
        // Two numbers share bell.wav, so deleting must cope with one file that belongs to several
        // of the selected sounds.
        record.Add(NewSound(1, "bell.wav", 4));
        record.Add(NewSound(2, "bell.wav", 4));
        record.Add(NewSound(3, "horn.wav", 4));
        // One question covers the whole selection. The question on discarding the changes follows
        // on Cancel and not on OK.
        m_boxes.Queue(IDYES); // delete the selected sounds
        if (c.button == IDCANCEL)
            m_boxes.Queue(IDOK); // discard the changes
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                Select(dialog, {0, 1, 2});
                Command(dialog, ID_SOUND_DELETE);
                EXPECT_EQ("", Cell(dialog, 0, 1));
                // Deleting takes the sounds out of the table and leaves their files alone; the
                // sweep on OK removes them once no sound names them.
                EXPECT_EQ("bell", Library("bell.wav"));
                DialogDriver::Press(c.button)(dialog);
            });
        ASSERT_EQ(c.button, Run(DLG_SOUND_MANAGER, &record));
        // The sounds are gone from the record after Cancel as well. A caller that wants them back
        // must use the result of the dialog and drop this record.
        EXPECT_EQ(0, static_cast<int>(record.m_Sounds.GetCount()));
        EXPECT_EQ(c.filesLeft, Exists(m_library + "bell.wav")) << "button " << c.button;
        EXPECT_EQ(c.filesLeft, Exists(m_library + "horn.wav")) << "button " << c.button;
    }
}

TEST_F(SoundManagerDialogTest, RefusedFilesShowTheirMessageLogALineAndTakeNoNumber)
{
    // 524281 + 8 = 524289 bytes, one more than the largest size accepted. 64 bytes on disk are
    // enough, since the declared size decides.
    WaveHeaderValues large;
    large.riffSize = 524281;
    // An 8-bit file and one cut within its form type get the same message, though the header check
    // tells them apart as two problems.
    const struct
    {
        const char* name;
        std::string bytes;
        int message;
    } cases[] = {
        {"eight.wav", Wave(2000, 8), TXT_MSG_SOUND_NOT_WAVE},
        {"cut.wav", Wave(2000).substr(0, 10), TXT_MSG_SOUND_NOT_WAVE},
        {"large.wav", WaveBytes(large, 64), TXT_MSG_SOUND_TOO_LARGE},
    };
    for (const auto& c : cases)
    {
        SoundLibraryRecord record;
        m_files.Choose(m_sources.Write(c.name, c.bytes));
        // The boxes of all cases add up in one list, so each case checks how far the count has
        // grown.
        const size_t boxesBefore = m_boxes.Count();
        std::string log;
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                Command(dialog, ID_SOUND_CHOOSE_FILE);
                log = DialogDriver::TextOf(dialog, IDC_SOUND_LOG);
                DialogDriver::Press(IDOK)(dialog);
            });
        ASSERT_EQ(IDOK, Run(DLG_SOUND_MANAGER, &record)) << c.name;
        ASSERT_EQ(boxesBefore + 1, m_boxes.Count()) << c.name;
        EXPECT_EQ(Message(c.message), m_boxes.Last().text) << c.name;
        EXPECT_NE(std::string::npos, log.find(std::string("( ") + c.name + " ) : " + Message(c.message)))
            << log;
        // A refused file must leave no trace: no sound in the record and no copy in the library.
        // With nothing wrong left behind, OK then closes the dialog.
        EXPECT_EQ(0, static_cast<int>(record.m_Sounds.GetCount())) << c.name;
        EXPECT_EQ(0, LibraryFileCount()) << c.name;
    }
}

TEST_F(SoundManagerDialogTest, AnAddressAnswerOfZeroOrBelowKeepsTheDialogOpen)
{
    // The answer picks the message. 0 gives the text for address A, 4 the one on the station, and
    // a negative answer names a message by its amount: -352 shows message 352. For kOutOfRange the
    // message is left empty here, so the test checks that there is one box and not what it says.
    const struct
    {
        LRESULT answer;
        bool passes;
        std::string message;
    } cases[] = {
        {1, true, ""},
        {0, false, Message(TXT_MSG_SOUND_ADDRESS_A_INVALID)},
        {kOutOfRange, false, ""},
        {-352, false, Message(352)},
        {4, false, Message(TXT_MSG_ADDRESS_STATION_INVALID)},
    };
    for (const auto& c : cases)
    {
        SoundLibraryRecord record;
        // The address is checked on OK because its control is enabled.
        record.m_FirstControlEnabled = 1;
        m_validation = c.answer;
        m_registered.clear();
        const size_t boxesBefore = m_boxes.Count();
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                ::SetDlgItemTextA(dialog.GetSafeHwnd(), IDC_SOUND_ADDRESS_A, "D10");
                DialogDriver::Press(IDOK)(dialog);
            });
        const int result = Run(DLG_SOUND_MANAGER, &record);
        // A refused OK leaves the dialog open; the driver then closes it with Cancel, which is why
        // the result is IDCANCEL.
        EXPECT_EQ(c.passes ? IDOK : IDCANCEL, result) << "answer " << c.answer;
        EXPECT_EQ(c.passes ? boxesBefore : boxesBefore + 1, m_boxes.Count()) << "answer " << c.answer;
        if (!c.message.empty())
        {
            EXPECT_EQ(c.message, m_boxes.Last().text) << "answer " << c.answer;
        }
        if (c.passes)
        {
            // The address is registered after it has passed the check, and the record stores the
            // handle, not the text.
            ASSERT_EQ(1u, m_registered.size());
            EXPECT_EQ("D10", m_registered[0]);
            EXPECT_EQ(101u, record.m_FirstControlAddress);
        }
    }
    m_validation = 1;
}

TEST_F(SoundManagerDialogTest, PasteTakesOnlyAPlainNameAndMarksAMissingFile)
{
    PutInLibrary("bell.wav", "bell");
    // Clipboard text can come from anywhere, so a name with a folder or a drive in it must not
    // reach the library path. A plain name without a file is still stored, marked as missing, and
    // the last row lacks the mark of a sound.
    const struct
    {
        const char* text;
        bool stored;
        int present;
    } cases[] = {
        {"SoundManager,bell.wav,12044,0,1,D100,1", true, 1},
        {"SoundManager,gone.wav,100,0,0,,", true, 0},
        {"SoundManager,..\\..\\evil.wav,100,0,0,,", false, 0},
        {"SoundManager,C:\\evil.wav,100,0,0,,", false, 0},
        {"bell.wav,12044,0,1,D100,1", false, 0},
    };
    for (const auto& c : cases)
    {
        SoundLibraryRecord record;
        record.m_CurrentSoundNumber = 7;
        PutOnClipboard(c.text);
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                Command(dialog, ID_SOUND_PASTE);
                DialogDriver::Press(IDCANCEL)(dialog);
            });
        // The boxes differ from case to case, so one default answer serves them all, the discard
        // question included.
        m_boxes.SetDefaultAnswer(IDOK);
        Run(DLG_SOUND_MANAGER, &record);
        SoundEntry* sound = nullptr;
        // A refused paste must leave number 7 empty, not with a half-filled sound.
        ASSERT_EQ(c.stored, record.m_Sounds.Lookup(7, sound) != FALSE) << c.text;
        if (!c.stored)
            continue;
        // The flag comes from a look into the library folder, as the text holds no such field.
        EXPECT_EQ(c.present, sound->m_LastFlag) << c.text;
        // The number is that of the current row; the clipboard text carries none.
        EXPECT_EQ(7, sound->m_SoundNumber);
    }
    // The same text is pasted once more and kept with OK, to check the values as they are stored.
    const SoundEntry* pasted = nullptr;
    SoundLibraryRecord record;
    record.m_CurrentSoundNumber = 7;
    PutOnClipboard("SoundManager,bell.wav,12044,0,1,D100,1");
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            Command(dialog, ID_SOUND_PASTE);
            EXPECT_EQ("D100", Cell(dialog, 6, 6));
            DialogDriver::Press(IDOK)(dialog);
        });
    ASSERT_EQ(IDOK, Run(DLG_SOUND_MANAGER, &record));
    pasted = record.m_Sounds[7];
    EXPECT_STREQ("bell.wav", pasted->m_FileName);
    // The size is taken from the text and not measured: bell.wav is 4 bytes long here.
    EXPECT_EQ(12044, pasted->m_FileSize);
    EXPECT_EQ(0, pasted->m_AddressMode);
    EXPECT_STREQ("D100", pasted->m_Text);
}

TEST_F(SoundManagerDialogTest, ASoundWhoseFileIsMissingBlocksOk)
{
    SoundLibraryRecord record;
    // The flag says missing and no gone.wav is put in the library, so the two agree.
    record.Add(NewSound(2, "gone.wav", 100, 0));
    m_driver.Queue(DialogDriver::Press(IDOK));
    EXPECT_EQ(IDCANCEL, Run(DLG_SOUND_MANAGER, &record));
    // The driver counts an OK that leaves the dialog open and then cancels, hence IDCANCEL with
    // one refusal.
    EXPECT_EQ(1, m_driver.Refused());
    EXPECT_EQ(Message(TXT_MSG_SOUND_FILE_MISSING), m_boxes.Last().text);
}

TEST_F(SoundManagerDialogTest, CopyPutsTheSoundsSettingsOnTheClipboard)
{
    SoundLibraryRecord record;
    record.Add(NewSound(1, "bell.wav", 12044));
    record.m_Sounds[1]->m_NoData = 1;
    record.m_Sounds[1]->m_WithoutAddress = 0;
    record.m_Sounds[1]->m_Text = "D100";
    PutInLibrary("bell.wav", "bell");
    // Other text is put there first, so a sound left by an earlier test cannot pass for the result
    // of this copy.
    PutOnClipboard("something else");
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            Select(dialog, {0});
            Command(dialog, ID_SOUND_COPY);
            DialogDriver::Press(IDCANCEL)(dialog);
        });
    Run(DLG_SOUND_MANAGER, &record);
    // m_WithoutAddress 0 is written as 1, and the closing 0 stands for m_AddressMode 1, which the
    // test leaves at its initial value.
    EXPECT_EQ("SoundManager,bell.wav,12044,1,1,D100,0", ClipboardText());
}

TEST_F(SoundManagerDialogTest, ANewNameIsGivenToTheFileOnOkAndNotOnCancel)
{
    // Cancel has to come first: it leaves bell.wav as it was. After OK the library holds
    // chime.WAV, and a Cancel pass after it would find that file and fail.
    for (int button : {IDCANCEL, IDOK})
    {
        PutInLibrary("bell.wav", "bell");
        SoundLibraryRecord record;
        record.Add(NewSound(1, "bell.wav", 4));
        record.Add(NewSound(4, "bell.wav", 4));
        m_boxes.SetDefaultAnswer(IDOK);
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                Notify(dialog, NM_DBLCLK, 0, 1);
                // The double click on the name cell shows an edit control over the table. The test
                // writes into it and then sends WM_USER + 1 to the dialog, which makes it take
                // over the typed name.
                HWND editor = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_SOUND_NAME_EDITOR);
                // The style bit is read directly because IsWindowVisible would also ask whether
                // the parent windows are shown.
                EXPECT_TRUE((::GetWindowLongA(editor, GWL_STYLE) & WS_VISIBLE) != 0);
                ::SetWindowTextA(editor, "chime");
                ::SendMessageA(dialog.GetSafeHwnd(), WM_USER + 1, 0, 0);
                // Row 3 is sound number 4. It shares the file with sound 1, so it must take the
                // new name too, or it would point to a file that is gone after OK.
                EXPECT_EQ("chime", Cell(dialog, 3, 1)) << "every number of the file";
                EXPECT_EQ("bell", Library("bell.wav"));
                DialogDriver::Press(button)(dialog);
            });
        ASSERT_EQ(button, Run(DLG_SOUND_MANAGER, &record));
        // The typed name gets the extension .WAV. The record holds the new name after Cancel as
        // well, while the file on disk keeps the old one.
        EXPECT_STREQ("chime.WAV", record.m_Sounds[4]->m_FileName);
        // A file that does not exist reads as an empty text.
        EXPECT_EQ(button == IDOK ? "bell" : "", Library("chime.WAV")) << "button " << button;
        EXPECT_EQ(button == IDOK ? "" : "bell", Library("bell.wav")) << "button " << button;
    }
}

TEST_F(SoundManagerDialogTest, TheNumberEditorRefusesNumbersOutsideTheTable)
{
    // Numbers from 1 to 1024 are allowed, so 0 and 1025 lie just outside, and "x7" is refused
    // although digits follow the letter. A refused entry leaves the sound at number 2.
    const struct
    {
        const char* typed;
        int number; // where the sound of number 2 ends
        bool refused;
    } cases[] = {{"0", 2, true}, {"1025", 2, true}, {"x7", 2, true}, {"9", 9, false}, {"3", 3, false}};
    for (const auto& c : cases)
    {
        SoundLibraryRecord record;
        record.Add(NewSound(2, "bell.wav", 4));
        record.Add(NewSound(3, "horn.wav", 4)); // dropped when number 2 moves onto it
        PutInLibrary("bell.wav", "bell");
        const size_t boxesBefore = m_boxes.Count();
        // 0 is the answer of no button. The move onto number 3 goes through all the same.
        m_boxes.SetDefaultAnswer(0);
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                Notify(dialog, NM_CLICK, 1, 0);
                // The Return key and the OK command are posted after the text is set. They wait in
                // the message queue, where the dialog sees the key before it is dispatched, and
                // they are handled in that order, so the number is taken over before OK closes the
                // dialog.
                HWND editor = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_SOUND_NUMBER_EDITOR);
                EXPECT_TRUE((::GetWindowLongA(editor, GWL_STYLE) & WS_VISIBLE) != 0);
                ::SetWindowTextA(editor, c.typed);
                ::PostMessageA(editor, WM_KEYDOWN, VK_RETURN, 0);
                ::PostMessageA(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            });
        // The queued function has not run yet, so both files are in the library before the dialog
        // opens.
        PutInLibrary("horn.wav", "horn");
        ASSERT_EQ(IDOK, Run(DLG_SOUND_MANAGER, &record)) << c.typed;
        // Number 3 is the one case where the target is taken, so it shows a box although the entry
        // is valid.
        const bool asked = c.number == 3;
        EXPECT_EQ(c.refused || asked ? boxesBefore + 1 : boxesBefore, m_boxes.Count()) << c.typed;
        if (c.refused || asked)
        {
            EXPECT_EQ(c.refused ? std::string("Invalid ID") : Message(TXT_MSG_SOUND_NUMBER_USED),
                      m_boxes.Last().text);
        }
        SoundEntry* sound = nullptr;
        ASSERT_TRUE(record.m_Sounds.Lookup(c.number, sound)) << c.typed;
        EXPECT_STREQ("bell.wav", sound->m_FileName) << c.typed;
        // Moving onto number 3 drops the sound that was there: two sounds become one, and
        // horn.wav, which no sound names any more, is swept on OK.
        EXPECT_EQ(c.number == 3 ? 1 : 2, static_cast<int>(record.m_Sounds.GetCount())) << c.typed;
        EXPECT_EQ(c.number != 3, Exists(m_library + "horn.wav")) << "a file no sound names is swept on OK";
    }
}

TEST_F(SoundManagerDialogTest, TheLogIsSavedAsUtf16WithItsMark)
{
    SoundLibraryRecord record;
    // The path is outside the project, so the saved log does not become a file of the library.
    const std::string logPath = m_sources.File("SoundManagerLOG.txt");
    m_files.Choose(logPath);
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            Command(dialog, IDC_SOUND_SAVE_LOG);
            DialogDriver::Press(IDCANCEL)(dialog);
        });
    Run(DLG_SOUND_MANAGER, &record);
    ASSERT_EQ(1u, m_files.Dialogs().size());
    // The dialog proposes this name itself; the chosen path merely ends with the same one.
    EXPECT_EQ("SoundManagerLOG.txt", m_files.Dialogs()[0].fileName);
    EXPECT_EQ("txt", m_files.Dialogs()[0].defaultExtension);
    // The length 6 is given because the text contains zero bytes, at which the string would
    // otherwise end. It is the two-byte mark FF FE and then CR and LF with two bytes each, low
    // byte first.
    EXPECT_EQ(std::string("\xFF\xFE\r\0\n\0", 6), TempFolder::Read(logPath))
        << "only the mark and a line end";
}

TEST_F(SoundManagerDialogTest, AButtonsTipIsItsStringInTheSeriesResourceLibrary)
{
    SoundLibraryRecord record;
    std::string tip;
    std::string none = "unchanged";
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            // The table of tips is not needed for this: a notice that asks for the text is sent by
            // hand, with the button's command id as its sender.
            NMTTDISPINFOA notice = {};
            notice.hdr.code = TTN_NEEDTEXTA;
            notice.hdr.idFrom = ID_SOUND_ADD;
            ::SendMessageA(dialog.GetSafeHwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notice));
            // The text is copied at once, as the pointer in the notice may lead to a buffer of the
            // dialog that does not last.
            tip = notice.lpszText != nullptr ? notice.lpszText : "";
            // The id stays 0 and the text pointer is filled beforehand, so it can be seen that the
            // dialog leaves the notice alone when there is no command to describe.
            NMTTDISPINFOA empty = {};
            empty.hdr.code = TTN_NEEDTEXTA;
            empty.lpszText = const_cast<char*>(none.c_str());
            ::SendMessageA(dialog.GetSafeHwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&empty));
            none = empty.lpszText;
            DialogDriver::Press(IDCANCEL)(dialog);
        });
    Run(DLG_SOUND_MANAGER, &record);
    EXPECT_EQ("Add sound files", tip);
    EXPECT_EQ("unchanged", none) << "id 0 gives no text";
}

TEST_F(SoundManagerDialogTest, ExportCopiesTheSelectedSoundsFilesIntoTheChosenFolder)
{
    PutInLibrary("bell.wav", "bell");
    PutInLibrary("horn.wav", "horn");
    SoundLibraryRecord record;
    record.Add(NewSound(1, "bell.wav", 4));
    record.Add(NewSound(2, "horn.wav", 4));
    TempFolder target;
    // Just the folder of the chosen path counts. The files keep their own names and no file called
    // "anything" is expected.
    m_files.Choose(target.File("anything"));
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            // Row 2 has no sound. It is selected to show that export passes over empty numbers.
            Select(dialog, {0, 1, 2});
            Command(dialog, ID_SOUND_EXPORT);
            DialogDriver::Press(IDCANCEL)(dialog);
        });
    Run(DLG_SOUND_MANAGER, &record);
    ASSERT_EQ(1u, m_files.Dialogs().size());
    EXPECT_FALSE(m_files.Dialogs()[0].open);
    // The names of the selected sounds stand in the name field of the save dialog, joined by
    // commas.
    EXPECT_EQ("bell.wav,horn.wav", m_files.Dialogs()[0].fileName);
    EXPECT_EQ("bell", TempFolder::Read(target.File("bell.wav")));
    EXPECT_EQ("horn", TempFolder::Read(target.File("horn.wav")));
    // Export copies: the file in the library is still there.
    EXPECT_EQ("bell", Library("bell.wav"));
}

// A long name is shortened with a warning; a file whose name a missing sound holds gives that sound's
// settings to the new one; no sound goes past number 1024.
TEST_F(SoundManagerDialogTest, ImportsTakeShortenedNamesMissingSoundsSettingsAndNoNumberPast1024)
{
    // 121 + 4 = 125 bytes are too long. Shortening keeps 116 bytes of the name and the extension,
    // 120 in all.
    const std::string longName = std::string(121, 'n') + ".wav"; // 125 bytes
    const std::string shortName = std::string(116, 'n') + ".wav";
    SoundLibraryRecord record;
    // The sound is missing its file and has settings that differ from those of a new sound, so it
    // can be seen that they were carried over.
    record.Add(NewSound(1, "siren.wav", 4, 0));
    record.m_Sounds[1]->m_WithoutAddress = 0;
    record.m_Sounds[1]->m_Text = "D300";
    record.m_Sounds[1]->m_NoData = 1;
    record.m_CurrentSoundNumber = 1024;
    // Three files for three dialogs: the first goes to number 1024, the second to number 10, and
    // the third is for the second run, which refuses it.
    m_files.Choose(m_sources.Write(longName, Wave(2000)));
    m_files.Choose(m_sources.Write("siren.wav", Wave(3000)));
    m_files.Choose(m_sources.Write("horn.wav", Wave(2000)));
    std::string log;
    m_boxes.SetDefaultAnswer(IDYES);
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            Command(dialog, ID_SOUND_CHOOSE_FILE); // at 1024
            log = DialogDriver::TextOf(dialog, IDC_SOUND_LOG);
            // The click on row 9 makes 10 the current number for the next import.
            Notify(dialog, NM_CLICK, 9, 1);
            Command(dialog, ID_SOUND_CHOOSE_FILE); // at 10
            DialogDriver::Press(IDCANCEL)(dialog);
        });
    Run(DLG_SOUND_MANAGER, &record);
    SoundEntry* last = nullptr;
    ASSERT_TRUE(record.m_Sounds.Lookup(1024, last));
    EXPECT_STREQ(shortName.c_str(), last->m_FileName);
    // The warning is logged under the long name, the one the user chose, not under the shortened
    // one.
    EXPECT_NE(std::string::npos, log.find("( " + longName + " ) : " + Message(TXT_MSG_NAME_TOO_LONG)))
        << log;
    SoundEntry* siren = nullptr;
    ASSERT_TRUE(record.m_Sounds.Lookup(10, siren));
    // These settings are those of the missing sound 1. The size is that of the new file, 3000 and
    // not 4.
    EXPECT_EQ(1, siren->m_NoData);
    EXPECT_EQ(0, siren->m_WithoutAddress);
    EXPECT_STREQ("D300", siren->m_Text);
    EXPECT_EQ(3000, siren->m_FileSize);
    EXPECT_EQ(1, record.m_Sounds[1]->m_LastFlag) << "the missing sound has its file again";
    // Sounds 1, 10 and 1024: the import fills a new number and keeps the sound that was missing
    // its file.
    EXPECT_EQ(3, static_cast<int>(record.m_Sounds.GetCount()));

    SoundLibraryRecord beyond;
    // One past the last number, so there is no room even for a single file.
    beyond.m_CurrentSoundNumber = 1025;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            Command(dialog, ID_SOUND_CHOOSE_FILE);
            DialogDriver::Press(IDCANCEL)(dialog);
        });
    Run(DLG_SOUND_MANAGER, &beyond);
    CString refusal;
    // The message counts the files that found no number, here one.
    refusal.Format(Message(TXT_MSG_SOUND_FILES_BEYOND_TABLE).c_str(), 1);
    EXPECT_EQ(static_cast<LPCSTR>(refusal), m_boxes.Last().text);
    EXPECT_EQ(0, static_cast<int>(beyond.m_Sounds.GetCount()));
}

// The files are numbered from the current number, the last chosen first; a refused file takes no
// number, and the files that would pass 1024 are refused with a message.
TEST_F(SoundManagerDialogTest, AddNumbersTheChosenFilesFromTheCurrentNumberTheLastFirst)
{
    // These two files stay the same for all cases; second.wav is written anew in each one, because
    // its content is what makes it accepted or refused.
    m_sources.Write("first.wav", Wave(1000));
    m_sources.Write("third.wav", Wave(3000));
    // The chosen order is first, second, third and the numbers run the other way. Started at 10,
    // the third gets 10, the second 11, the first 12. If the second is refused, the first moves up
    // to 11. Started at 1023, the first would need 1025 and is refused.
    const struct
    {
        int start;
        std::string second;
        std::vector<std::pair<int, std::string>> numbers;
        size_t boxes;
    } cases[] = {
        {10, Wave(2000), {{10, "third.wav"}, {11, "second.wav"}, {12, "first.wav"}}, 0},
        {10, Wave(2000, 8), {{10, "third.wav"}, {11, "first.wav"}}, 1},
        {1023, Wave(2000), {{1023, "third.wav"}, {1024, "second.wav"}}, 1},
    };
    for (const auto& c : cases)
    {
        m_sources.Write("second.wav", c.second);
        // The folder is given without its closing separator and the names apart from it, so the
        // path is cut by one character.
        m_files.ChooseFiles(m_sources.Path().substr(0, m_sources.Path().size() - 1),
                            {"first.wav", "second.wav", "third.wav"});
        SoundLibraryRecord record;
        record.m_CurrentSoundNumber = c.start;
        const size_t boxesBefore = m_boxes.Count();
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                Command(dialog, ID_SOUND_ADD);
                DialogDriver::Press(IDCANCEL)(dialog);
            });
        m_boxes.SetDefaultAnswer(IDOK);
        Run(DLG_SOUND_MANAGER, &record);
        // The count leaves out the question on discarding the changes, which each case adds
        // through Cancel.
        EXPECT_EQ(boxesBefore + c.boxes + 1, m_boxes.Count())
            << "start " << c.start << ", and the discard question";
        ASSERT_EQ(c.numbers.size(), static_cast<size_t>(record.m_Sounds.GetCount())) << "start " << c.start;
        for (const auto& expected : c.numbers)
        {
            SoundEntry* sound = nullptr;
            ASSERT_TRUE(record.m_Sounds.Lookup(expected.first, sound)) << expected.first;
            EXPECT_STREQ(expected.second.c_str(), sound->m_FileName) << expected.first;
        }
        EXPECT_EQ(0, LibraryFileCount()) << "Cancel took the imports out";
    }
    ASSERT_EQ(3u, m_files.Dialogs().size());
    // This flag lets the user pick several files in one dialog.
    EXPECT_NE(0u, m_files.Dialogs()[0].flags & OFN_ALLOWMULTISELECT);
}

TEST_F(SoundManagerDialogTest, AnOptionOfASharedFileIsOfferedToEveryNumberOfIt)
{
    PutInLibrary("bell.wav", "bell");
    for (int answer : {IDYES, IDNO})
    {
        SoundLibraryRecord record;
        record.Add(NewSound(1, "bell.wav", 4));
        // The name differs in its letter case alone, so the two sounds must be recognized as users
        // of one file, as the file system would find it.
        record.Add(NewSound(5, "BELL.wav", 4));
        m_boxes.Queue(answer);
        m_driver.Queue(
            [&](CDialog& dialog)
            {
                // Column 4 switches m_NoData.
                Notify(dialog, NM_DBLCLK, 0, 4);
                DialogDriver::Press(IDCANCEL)(dialog);
            });
        m_boxes.SetDefaultAnswer(IDOK);
        Run(DLG_SOUND_MANAGER, &record);
        // The last box is the question on discarding the changes, so the one on the shared option
        // is the second from the end.
        EXPECT_EQ(Message(TXT_MSG_SOUND_SHARED_OPTION), m_boxes.Boxes()[m_boxes.Count() - 2].text);
        // The answer decides about the other numbers of the file. The sound that was clicked
        // changes in both cases.
        EXPECT_EQ(1, record.m_Sounds[1]->m_NoData);
        EXPECT_EQ(answer == IDYES ? 1 : 0, record.m_Sounds[5]->m_NoData) << "answer " << answer;
    }
}

// A plain-name sound needs an ASCII file name; a refused address A leaves its message in the log.
TEST_F(SoundManagerDialogTest, RefusalsOnOkSayWhyAndTheLogKeepsTheAddressMessage)
{
    // The hex escape ends at "l", which is no hex digit, so it yields the single byte E9, outside
    // the ASCII range.
    PutInLibrary("b\xE9ll.wav", "bell");
    SoundLibraryRecord record;
    record.Add(NewSound(1, "b\xE9ll.wav", 4));
    // The rule on ASCII names applies to a sound with this option set, so the test sets it.
    record.m_Sounds[1]->m_NoData = 1;
    std::string log;
    // OK is sent as a message and not through Press, because the dialog must stay open after the
    // refusal for its log to be read.
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            log = DialogDriver::TextOf(dialog, IDC_SOUND_LOG);
            DialogDriver::Press(IDCANCEL)(dialog);
        });
    EXPECT_EQ(IDCANCEL, Run(DLG_SOUND_MANAGER, &record));
    EXPECT_EQ(UiTextOf(TXT_UI_SOUND_NAME_NOT_ASCII), m_boxes.Last().text);
    EXPECT_NE(std::string::npos, log.find("( b\xE9ll.wav ) : " + UiTextOf(TXT_UI_SOUND_NAME_NOT_ASCII)))
        << log;

    SoundLibraryRecord addressed;
    // The second address is used here, so the message must be the one for B. Its refusal comes
    // from the answer 0 of the address check.
    addressed.m_SecondControlEnabled = 1;
    m_validation = 0;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            ::SetDlgItemTextA(dialog.GetSafeHwnd(), IDC_SOUND_ADDRESS_B, "D10");
            ::SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            log = DialogDriver::TextOf(dialog, IDC_SOUND_LOG);
            DialogDriver::Press(IDCANCEL)(dialog);
        });
    EXPECT_EQ(IDCANCEL, Run(DLG_SOUND_MANAGER, &addressed));
    m_validation = 1;
    EXPECT_EQ(Message(TXT_MSG_SOUND_ADDRESS_B_INVALID), m_boxes.Last().text);
    // The log has a heading line for the addresses and the message on the line below it.
    EXPECT_NE(std::string::npos, log.find(UiTextOf(TXT_UI_SOUND_LOG_ADDRESS) + "\r\n" +
                                          Message(TXT_MSG_SOUND_ADDRESS_B_INVALID)))
        << log;
}

TEST_F(SoundManagerDialogTest, TheToolBarOffersWhatTheCurrentNumberAllows)
{
    SoundLibraryRecord record;
    record.Add(NewSound(2, "bell.wav", 4));
    PutInLibrary("bell.wav", "bell");
    record.m_CurrentSoundNumber = 2;
    std::vector<bool> withSound;
    std::vector<bool> withoutSound;
    m_driver.Queue(
        [&](CDialog& dialog)
        {
            // The tool bar is found by its control id, as the buttons are asked for their state
            // through the bar and have no windows of their own.
            HWND bar = ::GetDlgItem(dialog.GetSafeHwnd(), 0xE800);
            // Reads the five buttons in a fixed order: add, export, play, copy, paste. The
            // expected lists below follow the same order.
            auto states = [bar]
            {
                std::vector<bool> enabled;
                for (UINT id : {ID_SOUND_ADD, ID_SOUND_EXPORT, ID_SOUND_PLAY, ID_SOUND_COPY, ID_SOUND_PASTE})
                    enabled.push_back(::SendMessageA(bar, TB_ISBUTTONENABLED, id, 0) != 0);
                return enabled;
            };
            withSound = states();
            // Row 5 is number 6, which has no sound. The click makes it the current number, and
            // the selection is set apart from it because the notice does not move it.
            Notify(dialog, NM_CLICK, 5, 3);
            Select(dialog, {5});
            Command(dialog, ID_SOUND_COPY);
            // the state is taken before each message is dispatched
            MSG message = {dialog.GetSafeHwnd(), WM_NULL, 0, 0, 0, {0, 0}};
            // A message that does nothing is enough to bring the buttons up to date, since the
            // dialog sets them before it handles the message itself.
            dialog.PreTranslateMessage(&message);
            withoutSound = states();
            DialogDriver::Press(IDCANCEL)(dialog);
        });
    Run(DLG_SOUND_MANAGER, &record);
    EXPECT_EQ((std::vector<bool>{true, true, true, true, false}), withSound);
    // Adding stays possible on an empty number, while export, play and copy need a sound. Paste is
    // enabled once a sound's text has been copied.
    EXPECT_EQ((std::vector<bool>{true, false, false, false, true}), withoutSound) << "paste after a copy";
    // Copy was sent as a command although the number has no sound. The name and the address text
    // are empty, and the 1 says that a new sound has an address, as an imported one does.
    EXPECT_EQ("SoundManager,,0,0,1,,0", ClipboardText()) << "an empty number copies a new sound's values";
}
