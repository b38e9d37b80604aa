// A fixture for the multi-function parts' tests: actions of each kind, and doubles that note whose
// reference each address use was taken for, which handles the device manager cannot step, and the
// protocol of a library screen being taken over.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ButtonsAndCommands/CBitCommand.h"
#include "ButtonsAndCommands/CKeyButton.h"
#include "ButtonsAndCommands/CScriptCommand.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "PartOwnersTest.h"
#include "Window/PrintDropNotice.h"
#include "Records/ScreenObjects/SubOperationList.h"

inline PartsRecord* BitAction(uint32_t target)
{
    auto* action = new BitCommandRecord;
    BitCommandFields::TargetAddress(*action) = target;
    return action;
}

inline PartsRecord* KeyAction(int32_t key)
{
    auto* action = new KeyButtonRecord;
    KeyButtonFields::KeyCode(*action) = key;
    return action;
}

inline PartsRecord* ScriptAction(int32_t script)
{
    auto* action = new ScriptCommandRecord;
    PartFields::ScriptNumber(*action) = script;
    return action;
}

inline std::vector<int32_t> KindsOf(SubOperationList& actions)
{
    std::vector<int32_t> kinds;
    for (INT_PTR i = 0; i < actions.GetSize(); ++i)
        kinds.push_back(actions[i]->m_TypeCode);
    return kinds;
}

class ActionOwnersTest : public PartOwnersTest
{
protected:
    // Lets the message loop run, as it does once an editing operation is over, until the warning
    // about dropped print actions has shown (half a second at most).
    static void FinishOperation()
    {
        for (int i = 0; i < 50 && PrintDropNotice::IsPending(); ++i)
        {
            MSG message;
            while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessage(&message);
            Sleep(10);
        }
    }
    // The part sheet as a user leaves it with Cancel, changing nothing.
    static LRESULT CancelTheSheet(UINT message, WPARAM code, LPARAM)
    {
        return LRESULT(message == WM_DLGLOADER_RUN_DIALOG && code == DLG_PARTS_OBJECT_PSHEET ? IDCANCEL : 0);
    }
    ObjectListsRecord Check()
    {
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        return check;
    }

    // Whose reference each address use was taken for, and the handles the device manager cannot step.
    std::map<uint32_t, uint32_t> m_usedBy; // by the user's own reference
    std::map<uint32_t, bool> m_unsteppable;
    SlotDouble m_namedDevices{m_process.Table(), SLOT_DEVICE_MANAGER,
                              [this](UINT m, WPARAM w, LPARAM l)
                              {
                                  const auto handle = static_cast<uint32_t>(w);
                                  if (m == WM_DM_CAN_STEP_ADDRESS)
                                      return LRESULT(m_unsteppable[static_cast<uint32_t>(l)] ? 0 : 1);
                                  if (m == WM_DM_IS_FOREIGN_ADDRESS)
                                      return LRESULT(0);
                                  const auto* user = reinterpret_cast<ScreenObjectRecord*>(l);
                                  if (m == WM_DM_ADD_OBJECT_ADDRESS_USE && user->m_Objects.GetItemCount() > 0)
                                      m_usedBy[handle] = user->m_Objects.GetObjectReference(0);
                                  return m_addresses.Count(m, w, WM_DM_ADD_OBJECT_ADDRESS_USE,
                                                           WM_DM_REMOVE_OBJECT_ADDRESS_USE);
                              }};
    // Copies advance addresses by one.
    SlotDouble m_core{m_process.Table(), SLOT_CORE,
                      [](UINT m, WPARAM id, LPARAM l)
                      {
                          if (m != WM_CORE_GET_VALUE || id != WSV_INCREMENTS)
                              return LRESULT(0);
                          reinterpret_cast<IncrementSettings*>(l)->m_AddressIncrement = 1;
                          return LRESULT(1);
                      }};
    // The protocol of a library screen being taken over ("" while none is).
    CString m_libraryProtocol;
    int m_protocolQuestions = 0;
    SlotDouble m_projects{m_process.Table(), SLOT_PROJECT_MANAGER,
                          [this](UINT m, WPARAM w, LPARAM l)
                          {
                              if (m != WM_PM_GET_PROTOCOL_NAMES)
                                  return LRESULT(0);
                              ++m_protocolQuestions;
                              *reinterpret_cast<CString*>(w) = "Host protocol";
                              *reinterpret_cast<CString*>(l) = m_libraryProtocol;
                              return LRESULT(1);
                          }};
};
