// The device browser's usage list in the installed program, read as an engineer reads it: which
// addresses it lists with a use under a settings area's label; and Change Addresses moving one.
#pragma once
#include "SevaProjectTest.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Contracts/ResourceLibrary/SevaAddressChangeIds.h"
#include "RemoteControls.h"

class BrowserUsesProgramTest : public SevaProjectTest
{
protected:
    // The device browser's label of the alarm log settings' uses.
    static constexpr char kAlarmLogUseLabel[] = "Alarm log settings";

    // The addresses the browser, opened from the menu, lists with a use under the label, sorted, once at
    // least that many are listed; the whole list goes into the failure when another number is.
    static std::vector<std::string> ListedUnder(ProgramUnderTest& program, HWND frame, const std::string& label,
                                                size_t count)
    {
        Choose(frame, kDeviceBrowser);
        HWND browser = NextDialog(program, kRegister);
        if (browser == nullptr || GetDlgItem(browser, kUsageList) == nullptr)
            return {"no browser"};
        EXPECT_TRUE(DialogDriver::PressButton(browser, kStyleUses));
        HWND list = GetDlgItem(browser, kUsageList);
        std::vector<std::string> column;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                column = AddressColumn(list);
                return AddressesUnder(column, label).size() >= count;
            },
            kDialogLimit);
        EXPECT_TRUE(DialogDriver::PressButton(browser, kClose));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit));
        EXPECT_EQ(count, AddressesUnder(column, label).size()) << "the browser's list: " << Described(column);
        return AddressesUnder(column, label);
    }

    // Change Addresses replaces one address by another, every question given the answer (Yes unless
    // said), each button clicked with the mouse once it is enabled: word addresses of the device the
    // dialog offers first, or of the device whose name begins with the symbol; bit addresses where
    // asked. The closing note's text goes to note when given.
    static void ChangeAddress(ProgramUnderTest& program, HWND frame, const char* from, const char* to,
                              const char* symbol = nullptr, bool bits = false, std::string* note = nullptr,
                              int answer = IDYES)
    {
        Choose(frame, kChangeAddresses);
        HWND dialog = NextDialog(program, IDC_ACH_SOURCE_ADDRESS);
        ASSERT_NE(nullptr, dialog) << "the address change dialog";
        if (bits)
        {
            ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDC_ACH_BIT_ADDRESSES));
        }
        for (int list : {IDC_ACH_SOURCE_DEVICE, IDC_ACH_DESTINATION_DEVICE})
        {
            if (symbol != nullptr)
            {
                ASSERT_NO_FATAL_FAILURE(ChooseDevice(dialog, list, symbol));
            }
        }
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_ACH_SOURCE_ADDRESS, from));
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_ACH_DESTINATION_ADDRESS, to));
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_ACH_COUNT, "1"));
        std::vector<std::string> notes;
        ASSERT_NO_FATAL_FAILURE(ConfirmChange(program, dialog, notes, answer));
        if (note != nullptr && !notes.empty())
            *note = notes.back();
    }

    // Change Addresses shifts the used addresses of the device whose name begins with the symbol from
    // first to last by the offset, as ChangeAddress replaces one: every note's text, in order, goes to
    // notes.
    static void ShiftAddresses(ProgramUnderTest& program, HWND frame, const char* symbol, const char* first,
                               const char* last, const char* offset, std::vector<std::string>& notes)
    {
        Choose(frame, kChangeAddresses);
        HWND dialog = NextDialog(program, IDC_ACH_SOURCE_ADDRESS);
        ASSERT_NE(nullptr, dialog) << "the address change dialog";
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDC_ACH_SHIFT));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return IsWindowEnabled(GetDlgItem(dialog, IDC_ACH_SHIFT_DEVICE)) != FALSE; }, kDialogLimit))
            << "the shift's fields";
        ASSERT_NO_FATAL_FAILURE(ChooseDevice(dialog, IDC_ACH_SHIFT_DEVICE, symbol));
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_ACH_SHIFT_FIRST, first));
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_ACH_SHIFT_LAST, last));
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_ACH_SHIFT_OFFSET, offset));
        ASSERT_NO_FATAL_FAILURE(ConfirmChange(program, dialog, notes));
    }

    // The dialog's OK, then each question about a moved use, titled as the dialog, given the answer and
    // every note OK, until the dialog is gone; the notes' texts in the order they came.
    static void ConfirmChange(ProgramUnderTest& program, HWND dialog, std::vector<std::string>& notes,
                              int answer = IDYES)
    {
        const std::vector<HWND> open = program.TopLevelWindows();
        const std::string title = DialogDriver::WindowText(dialog);
        // A click that came before the dialog took input is given again: OK opens a question or a note.
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDOK));
            if (ProgramUnderTest::WaitUntil(
                    [&] { return !IsWindow(dialog) || program.TopLevelWindows() != open; }, kClickAgainAfter))
                break;
        }
        // Each question about a moved use, titled as the dialog, is given the answer, the closing note OK,
        // until the dialog is gone.
        int questions = 0;
        // A window clicked once is clicked again only when it still shows a while later: the first click
        // may come before the window takes input.
        std::map<HWND, DWORD> answered;
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                {
                    const auto clicked = answered.find(window);
                    if (window == dialog || !IsWindowVisible(window) ||
                        std::find(open.begin(), open.end(), window) != open.end() ||
                        (clicked != answered.end() && GetTickCount() - clicked->second < kClickAgainAfter))
                        continue;
                    const int button = GetDlgItem(window, IDYES) != nullptr  ? IDYES
                                       : GetDlgItem(window, IDOK) != nullptr ? IDOK
                                                                             : 0;
                    if (button == 0)
                        continue;
                    const bool again = clicked != answered.end();
                    answered[window] = GetTickCount();
                    if (!again && button == IDYES)
                    {
                        ++questions;
                        EXPECT_EQ(title, DialogDriver::WindowText(window)) << "the question's title";
                    }
                    else if (!again)
                        notes.push_back(MessageBoxAnswerer::TextOfWindow(window));
                    ClickEnabled(window, button == IDYES ? answer : button);
                }
                return !IsWindow(dialog) && program.FindDialog() == nullptr;
            },
            kStartLimit))
            << "open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_GT(questions, 0) << "no question about a moved use";
    }

    // The device list's entry whose name is the symbol, or begins with it before a character that is no
    // letter; chosen as a user chooses it.
    static void ChooseDevice(HWND dialog, int list, const std::string& symbol)
    {
        HWND box = GetDlgItem(dialog, list);
        const int count = static_cast<int>(SendMessageA(box, CB_GETCOUNT, 0, 0));
        std::string names;
        for (int i = 0; i < count; ++i)
        {
            char name[128] = "";
            if (SendMessageA(box, CB_GETLBTEXTLEN, i, 0) >= static_cast<LRESULT>(sizeof name))
                continue;
            SendMessageA(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(name));
            const std::string text = name;
            names += "[" + text + "] ";
            if (text.compare(0, symbol.size(), symbol) != 0 ||
                (text.size() > symbol.size() && isalpha(static_cast<unsigned char>(text[symbol.size()]))))
                continue;
            SendMessageA(box, CB_SETCURSEL, i, 0);
            RemoteControls::NotifyHandled(dialog, list, CBN_SELCHANGE);
            return;
        }
        FAIL() << "no device " << symbol << " in " << names;
    }

    static std::string Described(const std::vector<std::string>& rows)
    {
        std::string text;
        for (const std::string& row : rows)
            text += "[" + row + "] ";
        return text;
    }

private:
    static constexpr DWORD kClickAgainAfter = 1500;
    static constexpr WPARAM kChangeAddresses = 25602;
    static constexpr WPARAM kDeviceBrowser = 25411;
    static constexpr int kUsageList = 1280;
    static constexpr int kRegister = 1130;
    static constexpr int kStyleUses = 1005;
    static constexpr int kClose = 1139;

    // The usage list's address column: each address, then a row for each of its uses.
    static std::vector<std::string> AddressColumn(HWND list)
    {
        std::vector<std::string> texts;
        const int rows = RemoteControls::ListViewRows(list);
        for (int row = 0; row < rows; ++row)
            texts.push_back(RemoteControls::ListViewText(list, row, 0));
        return texts;
    }

    // The addresses of the column with a use under the label, sorted.
    static std::vector<std::string> AddressesUnder(const std::vector<std::string>& column, const std::string& label)
    {
        std::vector<std::string> addresses;
        std::string address;
        for (const std::string& row : column)
        {
            if (row == label && !address.empty())
                addresses.push_back(address);
            else if (row != label)
                address = row;
        }
        std::sort(addresses.begin(), addresses.end());
        addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
        return addresses;
    }
};
