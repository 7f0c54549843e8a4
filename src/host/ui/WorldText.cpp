/*
 * Sets the displayed text; while test records are kept, repeated values are appended too.
 */
#include "host/ui/WorldText.h"

#include "host/engine/Engine.h"

namespace host {

void FloatingNumber::SetText(std::string value) {
    text = std::move(value);
    if (Engine::Current().keepsTestRecords()) shown.push_back(text);
}

}  // namespace host
