// The device-address fields of the multi-function parts' operations: a project that names controller
// data by tag keeps each field's text as a tag name beside the registered handle, and shows the tag
// name (nothing for an empty one) in place of the handle's text.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"

class CWnd;

namespace OperationAddress
{
// The field's address check. In a tag project the tag-name address mode is read first, switched on
// when it is off and off again only then: a list page that keeps it on around the dialog finds it on
// for every field after the first. Answers the project's tag protocol kind in protocolKind.
BOOL Check(CWnd& host, const AddressField& field, int32_t& protocolKind);
// Shows the field's text; answers whether it is known: a non-empty tag name in a tag project, else a
// handle the device manager knows.
bool Show(CWnd& host, int editId, uint32_t handle, const CString& tagName, bool tagProject);
// The handle of the field's text (0 when empty or unknown); in a tag project the text becomes the tag
// name.
uint32_t Store(CWnd& host, const AddressField& field, CString& tagName, bool tagProject);
} // namespace OperationAddress
