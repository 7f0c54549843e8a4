#include "battle/units/Enemy.h"

namespace quintet {

}  // namespace quintet
