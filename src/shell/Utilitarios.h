#pragma once
// Every validation, formatting and conversion helper that needs no table,
// in one include (the field handlers and the state check are in store/).
#include "shell/Convencoes.h"
#include "shell/Datas.h"
#include "shell/TextoWindows1252.h"
#include "shell/Textos.h"
#include "shell/ValidacaoDocumentos.h"
#include "shell/ValidacaoNome.h"
#include "shell/Valores.h"
