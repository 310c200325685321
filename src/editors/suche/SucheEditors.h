#pragma once
// Registers the search window behind its menu entry.

namespace v3 {

class CEditorRegistry;

void RegisterSucheEditors(CEditorRegistry& editors);

}  // namespace v3
