#include "host/Camera.h"
