/*
 * Builds both the CodigoAjuda enum and the kContextosAjuda array from the single
 * ZELT_CONTEXTOS_AJUDA list, so the two cannot drift apart. Adding a context means adding one
 * X(name, number) line: the enum gains that name with that number, and the array gains it in list
 * position. PaginaDoContexto then turns any such code into the path of a file in the help folder.
 * It does this through the index lookup in IndiceAjuda.cpp, which rereads the index each time, so
 * edits to the index take effect without a restart.
 */
#pragma once
// Help contexts and the help index: the program names every help context it
// opens, and the index "contextos.txt" beside the help pages
// (DiretorioAjuda()) maps each number to its page, one "number page" pair a
// line. The numbers appear only here.
#include <QString>

// Name and number of each help context the program uses; the help test
// checks that the index gives every one of them its own page.
#define ZELT_CONTEXTOS_AJUDA(X)                                                                                        \
    X(AjudaPrazoAplicacaoParcial, 2)                                                                                   \
    X(AjudaValorAplicado, 3)                                                                                           \
    X(AjudaDesdobramentoMensal, 8)                                                                                     \
    X(AjudaAplicacaoResidencial, 9)                                                                                    \
    X(AjudaPrazoAplicacaoIntegral, 36)                                                                                 \
    X(AjudaVistaAplicacaoParcial, 37)                                                                                  \
    X(AjudaVistaAplicacaoIntegral, 38)                                                                                 \
    X(AjudaApuracaoReforma, 40)                                                                                        \
    X(AjudaProgramas, 400)                                                                                             \
    X(AjudaConteudo, 500)                                                                                              \
    X(AjudaIntroducao, 1000)                                                                                           \
    X(AjudaNovo, 1100)                                                                                                 \
    X(AjudaSelecionar, 1200)                                                                                           \
    X(AjudaFechar, 1250)                                                                                               \
    X(AjudaExcluir, 1300)                                                                                              \
    X(AjudaImpressora, 1350)                                                                                           \
    X(AjudaImprimir, 1400)                                                                                             \
    X(AjudaPreenchimento, 1500)                                                                                        \
    X(AjudaPendencias, 1600)                                                                                           \
    X(AjudaCalculadora, 1700)                                                                                          \
    X(AjudaIsencao, 2000)                                                                                              \
    X(AjudaReducao, 2100)                                                                                              \
    X(AjudaDesdobramentoAnual, 2200)                                                                                   \
    X(AjudaIdentificacaoMovel, 2300)                                                                                   \
    X(AjudaApuracaoGanho, 2500)                                                                                        \
    X(AjudaReducaoGanho, 2600)                                                                                         \
    X(AjudaCalculoVista, 2700)                                                                                         \
    X(AjudaPrazoMovel, 2800)                                                                                           \
    X(AjudaIdentificacaoParticipacao, 2900)                                                                            \
    X(AjudaCustoParticipacao, 3000)                                                                                    \
    X(AjudaInstrucoes, 3004)                                                                                           \
    X(AjudaExportacao, 3005)                                                                                           \
    X(AjudaCopiaSeguranca, 3006)                                                                                       \
    X(AjudaPrazoImovel, 3037)                                                                                          \
    X(AjudaSair, 3043)                                                                                                 \
    X(AjudaApuracaoParticipacao, 3100)                                                                                 \
    X(AjudaImpostoPrazo, 3200)                                                                                         \
    X(AjudaImpostoVista, 3300)                                                                                         \
    X(AjudaPlanilhaCustoMedio, 3400)                                                                                   \
    X(AjudaCausaMortis, 3500)                                                                                          \
    X(AjudaShare, 10105)                                                                                               \
    X(AjudaIdentificacaoImovel, 13000)                                                                                 \
    X(AjudaJanelaCalculadora, 16090)

// The underlying type is int, so a CodigoAjuda converts implicitly to int. This is how
// PaginaDoContexto hands it to the index lookup, which compares it with the number parsed from
// each index line.
enum CodigoAjuda : int {
    // Passing SemAjuda to PaginaDoContexto looks up number 0 in the index like any other code.
    // When no index line lists 0, the result is the contents page.
    SemAjuda = 0,  // no context of its own: the caller falls back to another
// Each entry expands to "name = number,", so X(AjudaValorAplicado, 3) gives AjudaValorAplicado =
// 3. The trailing comma after the last entry is allowed in an enum, and enumerators may share a
// value, so the compiler does not stop a repeated number.
#define ZELT_CODIGO_AJUDA(nome, numero) nome = numero,
    // The same list is expanded again below with a macro that keeps only the name. So
    // kContextosAjuda holds the codes in list order, not numeric order, and leaves out SemAjuda,
    // which is not part of the list.
    ZELT_CONTEXTOS_AJUDA(ZELT_CODIGO_AJUDA)
#undef ZELT_CODIGO_AJUDA
};

// Every context above but SemAjuda.
inline constexpr CodigoAjuda kContextosAjuda[] = {
#define ZELT_CODIGO_AJUDA(nome, numero) nome,
    ZELT_CONTEXTOS_AJUDA(ZELT_CODIGO_AJUDA)
#undef ZELT_CODIGO_AJUDA
};

// The page of a context: the one the index names when its file exists in
// the help folder, the contents page otherwise.
QString PaginaDoContexto(CodigoAjuda contexto);
