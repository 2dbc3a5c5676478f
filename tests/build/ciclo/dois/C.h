#pragma once
#include "um/A.h"
#include "um/Folha.h"
