// The common part of a part's object information (query code 5): name, kind text and info text
// (the tip), the type code, and per trigger its kind, the word after it and its condition number.
// The owner screen key has no named member: it goes into the word between the first trigger's
// value and its condition (m_field10). The part classes then add their own texts: address text and
// tag comment (AddressText, AddressTip), the two triggers' action texts (TriggerText,
// VisibleTriggerText) and the two list numbers' texts (Security1Text, Security2Text).
#pragma once
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"

void FillPartObjectInfo(ObjectTextRecord& info, PartsRecord& record);
