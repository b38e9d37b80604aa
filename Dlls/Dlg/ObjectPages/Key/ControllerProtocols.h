// The protocol names of the two controller lines whose key buttons exchange files with the
// controller; they compare exactly.
#pragma once

namespace ControllerProtocols
{
constexpr const char kSerial[] = "Lavrin,Corvex,Dunmore Pro/Lite(RS232C/485)";
constexpr const char kEthernet[] = "Lavrin,Corvex,Dunmore Pro/Lite(Ethernet)";
} // namespace ControllerProtocols
