// Not compiled: the include fence's own test reads it and must find the two includes of the
// form's files below, and not the one of the face.
#include "../form/Unit1.h"
#include "Unit1.h"
#include "window/sides.h"
