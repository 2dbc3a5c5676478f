#include "um/Oferecido.h"
#include "um/Interno.h"
#include "dois/Usa.h"
