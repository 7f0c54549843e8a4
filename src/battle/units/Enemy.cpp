#include "battle/units/Enemy.h"
