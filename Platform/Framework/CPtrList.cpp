#include "CPtrList.h"

CPtrList::CPtrList(int blockSize) : CList<void*, void*>(blockSize) {}

CPtrList::~CPtrList() = default;
