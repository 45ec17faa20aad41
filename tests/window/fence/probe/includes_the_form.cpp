// Not compiled: the include fence's own test reads it and must find the two includes below.
#include "../form/Unit1.h"
#include "Unit1.h"
#include "window/sides.h"
