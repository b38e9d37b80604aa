/*
 * Ties the lifetime of a memory block in a window's process to an object, and uses such a block to
 * fetch a list view item's text: the request is written at its start, the answer lands behind it.
 */
#include "RemoteBlock.h"

#include <commctrl.h>

RemoteBlock::RemoteBlock(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    m_process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (m_process != nullptr)
        m_block = static_cast<char*>(VirtualAllocEx(m_process, nullptr, kSize, MEM_COMMIT, PAGE_READWRITE));
}

RemoteBlock::~RemoteBlock()
{
    if (m_block != nullptr)
        VirtualFreeEx(m_process, m_block, 0, MEM_RELEASE);
    if (m_process != nullptr)
        CloseHandle(m_process);
}

std::string RemoteBlock::ReadText() const
{
    // One byte less than the array is read, so the last stays zero and even a full 255-byte text
    // is terminated.
    char text[kTextSize] = "";
    ReadProcessMemory(m_process, Text(), text, sizeof text - 1, nullptr);
    return text;
}

std::string RemoteBlock::ListItemText(HWND list, int item, int column)
{
    RemoteBlock block(list);
    if (!block.IsReady())
        return std::string();
    LVITEMA request = {};
    request.iSubItem = column;
    request.pszText = block.Text();
    request.cchTextMax = kTextSize;
    block.Write(request);
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(item), block.Record());
    return block.ReadText();
}
