#pragma once
// A header that reaches itself again through dois/B.h and dois/C.h: the include-cycle check
// must name this loop.
#include "dois/B.h"
