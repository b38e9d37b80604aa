// The device browser's usage list in the installed program, read as an engineer reads it: which
// addresses it lists with a use under a settings area's label; and Change Addresses moving one.
#pragma once
#include "SevaProjectTest.h"

#include <algorithm>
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

    // Change Addresses replaces one word address by another, every question answered Yes.
    static void ChangeAddress(ProgramUnderTest& program, HWND frame, const char* from, const char* to)
    {
        Choose(frame, kChangeAddresses);
        HWND dialog = NextDialog(program, IDC_ACH_SOURCE_ADDRESS);
        ASSERT_NE(nullptr, dialog) << "the address change dialog";
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_ACH_SOURCE_ADDRESS, from));
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_ACH_DESTINATION_ADDRESS, to));
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_ACH_COUNT, "1"));
        const std::vector<HWND> open = program.TopLevelWindows();
        const std::string title = DialogDriver::WindowText(dialog);
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
        // Each question about a moved use, titled as the dialog, is answered Yes, the closing note OK,
        // until the dialog is gone.
        int questions = 0;
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                {
                    if (window == dialog || !IsWindowVisible(window) ||
                        std::find(open.begin(), open.end(), window) != open.end())
                        continue;
                    if (GetDlgItem(window, IDYES) != nullptr)
                    {
                        ++questions;
                        EXPECT_EQ(title, DialogDriver::WindowText(window)) << "the question's title";
                        DialogDriver::PressButton(window, IDYES);
                    }
                    else if (GetDlgItem(window, IDOK) != nullptr)
                        MessageBoxAnswerer::AnswerWindow(window, IDOK);
                }
                return !IsWindow(dialog) && program.FindDialog() == nullptr;
            },
            kStartLimit))
            << "open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_GT(questions, 0) << "no question about a moved use";
    }

    static std::string Described(const std::vector<std::string>& rows)
    {
        std::string text;
        for (const std::string& row : rows)
            text += "[" + row + "] ";
        return text;
    }

private:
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
