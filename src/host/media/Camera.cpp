#include "host/media/Camera.h"
