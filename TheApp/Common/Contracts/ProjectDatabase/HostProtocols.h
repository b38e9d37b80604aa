// The host protocols a project may be made for or converted to, the default first. An opened project
// is known by its files as one of these two (the native-tag protocol by its station file), so no other
// is offered: a project made for it would open again with the default one. The native-tag protocol is
// one of the Seva models only: no other model's project keeps controller tags, and a project of it is
// never converted to another series.
#pragma once

#include <cstdint>

#include "CString.h"

inline constexpr char kNativeTagProtocol[] = "Ethernet/IP(Logix Native Tag)";
inline constexpr const char* kOfferedHostProtocols[] = {"MODBUS TCP", kNativeTagProtocol};
inline constexpr int32_t kModelsWithNativeTags[] = {48, 52, 54};

// Whether a project of the model may be of the protocol (the names compared without regard to case).
bool ModelTakesHostProtocol(int32_t model, const CString& protocol);
