/*
 * Drives one verification run of a taxpayer. VerificaPendencias keeps the database open, builds a
 * TPendencias, and then either hands it to the installed window or calls ExecutaVerificacao
 * directly. ExecutaVerificacao refreshes the totals and runs the taxpayer section and the three
 * statement kinds inside ExecutaParteVerificacao, so a thrown failure marks the run as failed
 * instead of escaping. It then always adds the closing line. The statement kinds are skipped when
 * the taxpayer is missing, when the run may not continue, or when no statement table has a row for
 * the CPF.
 */
#include "verify/VerificaPendencias.h"

#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"
#include "store/AcessoTabelas.h"
#include "store/BancoDados.h"
#include "store/FiltroContribuinte.h"
#include "store/LeituraPorContribuinte.h"
#include "store/Tabela.h"
#include "verify/LinhasPendencia.h"
#include "verify/VerificaContribuinte.h"
#include "verify/VerificaDemonstrativos.h"

namespace {

// Empty until InstalaJanelaVerificacao is called; while it is empty, VerificaPendencias runs
// without a window.
JanelaVerificacao janelaInstalada;

bool TemDemonstrativos(const QString& cpf)
{
    // One of these tables with a row for the CPF is enough; the loop returns at the first one that
    // is not empty.
    static const char16_t* const kTabelas[] = {u"GC_IMOVE", u"GC_BMOVE", u"GC_PARTI", u"GC_APURA",
                                               u"GC_ALIEN", u"GC_QUOTA", u"GC_REDUC"};
    for (const char16_t* nome : kTabelas) {
        TTabela tabela;
        AbreTabelaFiltrada(tabela, QString::fromUtf16(nome), FiltroDoContribuinte(cpf));
        if (!tabela.vazia())
            return true;
    }
    return false;
}

void ExecutaSecoes(TPendencias& pendencias)
{
    if (!IniciaVerificacao(pendencias) || !TemDemonstrativos(pendencias.Cpf()))
        return;
    // Every item of the taxpayer is checked on the same data.
    const LeituraPorContribuinte porContribuinte(DiretorioDados());
    // The kinds run in this order, and a run that may not continue after a kind skips the rest.
    for (const char16_t* natureza : {u"1", u"2", u"3"}) {
        VerificaDemonstrativos(pendencias, QString::fromUtf16(natureza));
        if (!pendencias.Continua())
            return;
    }
}

}  // namespace

void ExecutaParteVerificacao(TPendencias& pendencias, const std::function<void()>& parte)
{
    try {
        parte();
    } catch (const AbortoSilencioso&) {
        // AbortoSilencioso is not shown again here, while ErroZelt's text is shown before the run
        // is marked failed; other exception types pass through.
        pendencias.MarcaFalha();
    } catch (const ErroZelt& e) {
        MostraErro(e.texto());
        pendencias.MarcaFalha();
    }
}

bool IniciaVerificacao(TPendencias& pendencias)
{
    if (!VerificaContribuinte(pendencias)) {
        pendencias.MarcaContribuinteInexistente();
        return false;
    }
    return pendencias.Continua();
}

void ConcluiVerificacao(TPendencias& pendencias) { AdicionaPendencia(kCodigoTextoLivre, {}, 0, {}, pendencias, {}); }

bool ExecutaVerificacao(TPendencias& pendencias)
{
    pendencias.AtualizaTotais();
    ExecutaParteVerificacao(pendencias, [&] { ExecutaSecoes(pendencias); });
    ConcluiVerificacao(pendencias);
    return pendencias.ContribuinteExiste();
}

void InstalaJanelaVerificacao(JanelaVerificacao janela) { janelaInstalada = std::move(janela); }

ResultadoVerificacao VerificaPendencias(const QString& cpf, bool interativo)
{
    // Held until the function returns, so it covers the whole run, windowed or not.
    const auto banco = BancoDados::mantem(DiretorioDados());
    TPendencias pendencias(cpf);
    if (interativo && janelaInstalada)
        janelaInstalada(pendencias);
    else
        ExecutaVerificacao(pendencias);
    // Read after the run, so the result reflects whatever the window or ExecutaVerificacao left in
    // `pendencias`.
    return {pendencias.Codigo(), pendencias.TotalErros(), pendencias.TotalAvisos(), pendencias.Linhas()};
}
