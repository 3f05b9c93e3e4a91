#pragma once
#include "a/A.h"
#include "b/B.h"
