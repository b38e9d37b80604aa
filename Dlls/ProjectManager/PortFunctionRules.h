// Which functions a panel port may serve under the host protocol's list mode and sub-mode: the
// availability of each function code for a template port, and the re-check of an existing port's code.
#pragma once

#include <cstdint>

#include "Records/Communication/OwnedRecordArray.h"

// Port kinds and function codes of the port list.
enum PortKind : int32_t
{
    kPortOiLink = 0,
    kPortSerial1 = 1,
    kPortSerial2 = 2,
    kPortUsb = 3,
    kPortEthernet = 4,
    kPortExtra = 6,
};
enum PortFunction : int32_t
{
    kFunctionNone = 0,
    kFunctionHost = 1,
    kFunctionLinkMaster = 2,
    kFunctionLinkSlave = 4,
    kFunctionPrinter = 8,
    kFunctionUser1 = 16,
    kFunctionUser2 = 32,
    kFunctionUser3 = 64,
};

// The outcome of re-checking one port: its new code, and whether its defaults are to be applied.
struct ResolvedFunction
{
    int32_t code;
    bool marked;
};

class PortFunctionRules
{
public:
    PortFunctionRules(uint8_t listMode, uint8_t subMode) : m_listMode(listMode), m_subMode(subMode) {}
    // The series' rules (see ProjectManagerSeries): the O/I Link port's host function in mode 0, and
    // whether the serial ports follow the sub-mode in modes 1 and 2.
    PortFunctionRules(uint8_t listMode, uint8_t subMode, bool oiLinkServesHost, bool followSubMode)
        : m_listMode(listMode), m_subMode(subMode), m_oiLinkServesHost(oiLinkServesHost),
          m_followSubMode(followSubMode)
    {
    }

    // Whether a template port of the kind may take the code; anyLinkSlave: some port of the template
    // has the O/I Link slave function.
    bool IsAvailable(int32_t kind, int32_t code, bool anyLinkSlave) const;
    // The code an existing port keeps or changes to; anyLinkSlave as above, for the project's list.
    ResolvedFunction Resolve(int32_t kind, int32_t code, bool anyLinkSlave) const;
    // Codes that several ports may share: none and the three user communications.
    static bool MayRepeat(int32_t code);
    static bool IsUserCommunication(int32_t code);
    // True when a port of the list other than except serves the code.
    static bool AnyPortServes(const OwnedRecordArray& list, int32_t code, const LinkSetting* except = nullptr);

private:
    bool SubModeIsLink() const { return m_subMode == 1 || m_subMode == 2; }
    ResolvedFunction ResolveInMode1(int32_t kind, int32_t code) const;
    ResolvedFunction ResolveInMode2(int32_t kind, int32_t code, bool anyLinkSlave) const;

    bool IsAvailableWithoutSubMode(int32_t kind, int32_t code) const;

    uint8_t m_listMode;
    uint8_t m_subMode;
    bool m_oiLinkServesHost = true;
    bool m_followSubMode = true;
};
