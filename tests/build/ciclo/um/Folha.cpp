#include "um/Folha.h"
