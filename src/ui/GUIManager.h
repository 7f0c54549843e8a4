#pragma once

// Kept while the HUD's files still include the old place; the class lives in ui/framework/.
#include "ui/framework/GUIManager.h"
