// A fixture for the part classes' tests: doubles of the device manager and the user manager that
// count each number's registrations (what a part registers, releases and moves), and the device
// manager's entry test answering for the handles marked foreign.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

// Use counts per number, kept by a double that plays one owner.
struct UseCounts
{
    std::map<uint32_t, int> uses;
    int moves = 0; // the uses taken and given up, each of which marks the project changed
    LRESULT Count(UINT message, WPARAM number, UINT add, UINT release)
    {
        if (message == add)
            ++uses[static_cast<uint32_t>(number)];
        else if (message == release)
            --uses[static_cast<uint32_t>(number)];
        if (message == add || message == release)
            ++moves;
        return 1;
    }
    int Of(uint32_t number) const
    {
        auto found = uses.find(number);
        return found == uses.end() ? 0 : found->second;
    }
};

class PartOwnersTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_process.IsReady()); }

    // What each owner holds: addresses and list numbers.
    std::string Holdings(std::initializer_list<uint32_t> addresses, std::initializer_list<uint32_t> lists) const
    {
        std::string text;
        for (uint32_t a : addresses)
            text += "a" + std::to_string(a) + "=" + std::to_string(m_addresses.Of(a)) + " ";
        for (uint32_t l : lists)
            text += "l" + std::to_string(l) + "=" + std::to_string(m_lists.Of(l)) + " ";
        return text;
    }

    SlotTableProcess m_process;
    UseCounts m_addresses;
    UseCounts m_lists;
    std::map<uint32_t, bool> m_foreign;
    SlotDouble m_devices{m_process.Table(), SLOT_DEVICE_MANAGER, [this](UINT m, WPARAM w, LPARAM) {
                             if (m == WM_DM_IS_FOREIGN_ADDRESS)
                                 return LRESULT(m_foreign[static_cast<uint32_t>(w)] ? 1 : 0);
                             return m_addresses.Count(m, w, WM_DM_ADD_OBJECT_ADDRESS_USE,
                                                      WM_DM_REMOVE_OBJECT_ADDRESS_USE);
                         }};
    SlotDouble m_users{m_process.Table(), SLOT_USER_MANAGER, [this](UINT m, WPARAM w, LPARAM) {
                           return m_lists.Count(m, w, WM_UM_ADD_LIST_USE, WM_UM_RELEASE_LIST_USE);
                       }};
};

