#pragma once
#include "b/janelas/J.h"
