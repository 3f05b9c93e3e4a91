#pragma once
// Every validation, formatting and conversion helper of the program, in
// one include.
#include "shell/CamposEntrada.h"
#include "shell/Convencoes.h"
#include "shell/Datas.h"
#include "shell/TextoWindows1252.h"
#include "shell/Textos.h"
#include "shell/ValidacaoDocumentos.h"
#include "shell/ValidacaoNome.h"
#include "shell/ValidacaoUf.h"
#include "shell/Valores.h"
