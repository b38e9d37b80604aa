/*
 * Turns a script record's source text into compiled bytes and a list of address references.
 * Compile collects the bracketed references, then has the text split into tokens and checked, and
 * writes to the record only when both steps succeed. A bracket or syntax fault goes to the
 * record's window with its line. The references first take over what the record's old list knew,
 * and the device manager is asked for the rest.
 */
#include "QuilletCompiler.h"

#include <cstring>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScriptCompiler/ScriptCompilerExports.h"
#include "Contracts/ScriptManager/ScriptCheckMessage.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Devices/PackedAddressConversion.h"
#include "ScriptFunctionList.h"
#include "ScriptSyntax.h"
#include "ScriptTokenReader.h"
#include "SlotTable.h"

// A null record, another compile kind and an empty source return 0 without a message; bracket and
// syntax faults are reported before the 0.
int QuilletCompiler::Compile(DataBlockRecord* script, uint32_t kind)
{
    if (script == nullptr || script->GetCompileKind() != kind)
        return 0;
    const CString source = script->GetSource();
    References references;
    int faultAt = -1;
    if (source.IsEmpty())
        return 0;
    if (!ReadReferences(source, references, faultAt))
    {
        ReportFault(*script, LineAt(source, faultAt), MessageText(TXT_MSG_SCRIPT_BRACKET_FAULT));
        return 0;
    }
    ScriptTokenReader::Tokens tokens;
    ScriptTokenReader::Read(source, tokens);
    ScriptSyntax::Fault fault;
    if (!ScriptSyntax::Check(tokens, kind, ScriptFunctionList::Installed(), fault))
    {
        CString text;
        // Both texts are passed whatever the message needs, since printf-style formatting ignores
        // surplus arguments. The casts are needed because a variadic call cannot convert a CString
        // itself.
        text.Format(MessageText(fault.m_TextNumber), static_cast<LPCSTR>(fault.m_First),
                    static_cast<LPCSTR>(fault.m_Second));
        ReportFault(*script, fault.m_Line, text);
        return 0;
    }
    Encode(source, kind, references.GetSize(), script->m_Bytes);
    // Has to run before the old list is emptied below, and before ResolveAddresses, which skips
    // entries that already have a handle.
    KeepKnownAddresses(script->m_FirstArray, references);
    ResolveAddresses(references);
    script->m_FirstArray.RemoveAll();
    for (int i = 0; i < references.GetSize(); ++i)
        script->m_FirstArray.Add(references[i]);
    return 1;
}

// open is the position of the bracket waiting for its partner, or -1. In "[D1]" open is 0 and the
// partner is at 3, so Mid(1, 2) gives "D1". "[]" fails at 1, and "[A[B]" fails at 0, the bracket
// left open.
bool QuilletCompiler::ReadReferences(const CString& source, References& references, int& faultAt)
{
    int open = -1;
    for (int at = 0; at < source.GetLength(); ++at)
    {
        const char c = source[at];
        if (c == '[')
        {
            if (open >= 0)
                return faultAt = open, false;
            open = at;
        }
        else if (c == ']')
        {
            if (open < 0 || at == open + 1)
                return faultAt = at, false;
            NamedArrayRecord reference;
            reference.m_Name = source.Mid(open + 1, at - open - 1);
            // A text used twice is added twice, so the count written by Encode is of uses and not
            // of distinct addresses.
            references.Add(reference);
            open = -1;
        }
    }
    faultAt = open;
    return open < 0;
}

int QuilletCompiler::LineAt(const CString& source, int at)
{
    int line = 1;
    for (int i = 0; i < at && i < source.GetLength(); ++i)
        if (source[i] == '\n')
            ++line;
    return line;
}

CString QuilletCompiler::MessageText(UINT number)
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, number, reinterpret_cast<LPARAM>(&text));
    return text;
}

void QuilletCompiler::ReportFault(const DataBlockRecord& script, int line, const CString& text)
{
    // A record without a live window is refused silently; the caller still gets its 0.
    if (!::IsWindow(script.m_FirstWindow))
        return;
    ScriptCheckMessage message;
    message.m_LineNumber = line;
    message.m_Text = text;
    ::SendMessageA(script.m_FirstWindow, WM_SCRIPT_CHECK_MESSAGE, 0, reinterpret_cast<LPARAM>(&message));
}

// The layout is 4 signature bytes, 8 header bytes and the text without a closing null, so 10
// characters of source give 22 bytes and the text's length follows from the array's size.
void QuilletCompiler::Encode(const CString& source, uint32_t kind, int referenceCount, CByteArray& code)
{
    const uint32_t header[2] = {kind, static_cast<uint32_t>(referenceCount)};
    code.SetSize(4 + sizeof(header) + source.GetLength());
    memcpy(code.GetData(), SCRIPT_CODE_SIGNATURE, 4);
    memcpy(code.GetData() + 4, header, sizeof(header));
    memcpy(code.GetData() + 4 + sizeof(header), static_cast<LPCSTR>(source), source.GetLength());
}

// A reference written as before (its old entry's text with or without brackets) keeps what the caller
// knew of it: its address handle, key, kind and word count.
void QuilletCompiler::KeepKnownAddresses(const References& previous, References& references)
{
    for (int i = 0; i < references.GetSize(); ++i)
        for (int j = 0; j < previous.GetSize(); ++j)
        {
            CString known = previous[j].m_Name;
            known.Remove('[');
            known.Remove(']');
            if (known != references[i].m_Name)
                continue;
            const CString text = references[i].m_Name;
            // The whole old entry is copied, then the name is put back, since the old one may
            // still carry brackets. The first match wins.
            references[i] = previous[j];
            references[i].m_Name = text;
            break;
        }
}

// A reference still without an address takes the one its text names, found or registered by the
// device manager as an address field's text is: the callers register its use and keep it by its
// address. A text the device manager does not take (a tag it does not know, a name of the script's
// own) stays without one.
void QuilletCompiler::ResolveAddresses(References& references)
{
    for (int i = 0; i < references.GetSize(); ++i)
    {
        NamedArrayRecord& reference = references[i];
        if (reference.m_AddressHandle != 0)
            continue;
        AddressTextRequest request;
        request.m_AddressText = reference.m_Name;
        AddressHandle handle = 0;
        // An answer other than 1 and a zero handle both leave the reference without an address,
        // which does not fail the compile.
        if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
                       reinterpret_cast<LPARAM>(&handle)) != 1 ||
            handle == 0)
            continue;
        DeviceAddress address;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, reinterpret_cast<LPARAM>(&address));
        reference.m_AddressHandle = handle;
        reference.m_Address = PackAddress(address);
    }
}
