#pragma once

namespace host {

class ComponentTypes;

// The widget component types screens are written with, and their editor-set fields. Listeners
// (clicks, value changes, trigger events) are added in code for now.
void DeclareUiTypes(ComponentTypes& types);

}  // namespace host
