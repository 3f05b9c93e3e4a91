/*
 * Executa takes the taxpayers in order. For each one it reads the name, creates the engine's
 * collections and picks the chosen item numbers. It then fills one job with either the statements
 * and the consolidation page or the DARF slips, and delivers it. Every step that can throw runs
 * through Protegido, which turns the exception into the run's error. The first error or stop ends
 * the run, and the half-filled job is dropped rather than delivered. The progress getters read
 * per-taxpayer counters and trabalho_, which points at a job only while Executa fills it.
 */
#include "print/TImpressao.h"

#include "editors/CarregadorItem.h"
#include "editors/EstadoItemParticipacao.h"
#include "editors/FigurasItem.h"
#include "editors/GradePrazo.h"
#include "engine/Bens.h"
#include "engine/LeituraCampos.h"
#include "print/Consolidacao.h"
#include "print/Darf.h"
#include "print/Demonstrativo.h"
#include "print/DestinoImpressao.h"
#include "print/ItensImpressao.h"
#include "print/TTrabalhoImpressao.h"
#include "shell/Erros.h"
#include "shell/Textos.h"
#include "store/Contribuintes.h"

#include <exception>

namespace {

// Kinds are visited in this order; itens_ and the selection's item lists are indexed by these
// numbers, so index 0 is not used by the loops.
constexpr int kTipos[] = {1, 2, 3};
// Receipts are months of the calendar year of the statements.
constexpr int kAnoCalendario = 2010;

// Frees the engine's collections when the taxpayer is done, also on failure.
struct BensDoContribuinte {
    explicit BensDoContribuinte(const QString& cpf) { CriaBens(cpf); }
    ~BensDoContribuinte() { LiberaBens(); }
    // Copying is forbidden so that each CriaBens is paired with a single destructor call.
    BensDoContribuinte(const BensDoContribuinte&) = delete;
    BensDoContribuinte& operator=(const BensDoContribuinte&) = delete;
};

// The column of the tax due in a month grid of that many columns.
int ColunaImpostoDevido(int colunas)
{
    // A grid of 6 or fewer columns uses column 4, exactly 8 uses column 6, and 7 or 9 and more use
    // column 7.
    if (colunas <= 6)
        return 4;
    return colunas == 8 ? 6 : 7;
}

}  // namespace

// An error outranks a stop, and a stop outranks success; only when nothing was printed does `darf`
// choose between the two "nothing printed" texts.
QString MensagemFimImpressao(const ResultadoImpressao& r, bool darf, const QString& pastaPdf)
{
    if (r.falhou)
        return r.erro;
    if (r.cancelado)
        return QStringLiteral("Impressão interrompida. Contribuintes impressos: %1 de %2.")
            .arg(r.entregues)
            .arg(r.contribuintes);
    if (r.impresso)
        return pastaPdf.isEmpty()
            ? QStringLiteral("Fim de impressão.")
            : QStringLiteral("Fim de impressão. Os arquivos foram gravados na pasta %1.").arg(pastaPdf);
    if (darf)
        return QStringLiteral("Não existe Darf a ser impresso.");
    return QStringLiteral("Não foi realizada a impressão porque o CPF está sem Demonstrativo preenchido ou porque "
                          "não houve seleção do que deve ser impresso.");
}

TImpressao::TImpressao(DestinoImpressao& destino, const SelecaoImpressao& selecao)
    : destino_(destino), selecao_(selecao)
{ }

// Zero between jobs, since trabalho_ is set only while a job is being filled.
int TImpressao::PaginaAtual() const { return trabalho_ ? trabalho_->Pagina() : 0; }

// For example, 3 of 4 items done gives 0.75; a taxpayer with no chosen items gives 0 rather than a
// division by zero.
double TImpressao::Andamento() const { return itensTotal_ > 0 ? double(itensFeitos_) / itensTotal_ : 0; }

QString TImpressao::TextoContribuinte() const
{
    if (contribuintes_ < 2)
        return {};
    return QStringLiteral("Contribuinte %1 de %2").arg(contribuinteAtual_).arg(contribuintes_);
}

// Once set, the stop sticks: interrompe is not asked again, and every caller stops at the first
// true.
bool TImpressao::Interrompido(ResultadoImpressao& resultado)
{
    if (!resultado.cancelado && interrompe && interrompe())
        resultado.cancelado = true;
    return resultado.cancelado;
}

QStringList TImpressao::ItensDoTipo(const QString& cpf, int tipo) const
{
    // Items go by their own numbers, in number order; a number the
    // taxpayer does not have is skipped.
    QStringList itens;
    // No list keeps every item; an empty list keeps none, because contains never matches on it.
    const std::optional<QStringList>& escolhidos = selecao_.itens[tipo];
    for (const ItemImpressao& item : ItensParaImpressao(cpf, tipo))
        if (!escolhidos || escolhidos->contains(item.numero))
            itens << item.numero;
    return itens;
}

void TImpressao::LeItens(const QString& cpf)
{
    // The counters start over for each taxpayer, so Andamento measures only the current taxpayer's
    // items.
    itensFeitos_ = 0;
    itensTotal_ = 0;
    for (int tipo : kTipos) {
        itens_[tipo] = ItensDoTipo(cpf, tipo);
        itensTotal_ += int(itens_[tipo].size());
    }
}

// A silent abort leaves the detail empty, so the message ends in "."; an ErroZelt gives its text
// and a std::exception its what(). For example, tipo 2 and item "05" give "Erro na impressão do
// CPF <cpf>, bem móvel item 05: <detail>", while tipo -1 adds no location.
bool TImpressao::Protegido(ResultadoImpressao& resultado, int tipo, const QString& item,
                           const std::function<void()>& passo)
{
    QString detalhe;
    try {
        passo();
        return true;
    } catch (const AbortoSilencioso&) {
    } catch (const ErroZelt& e) {
        detalhe = e.texto();
    } catch (const std::exception& e) {
        detalhe = QString::fromUtf8(e.what());
    }
    QString onde;
    if (tipo == 0)
        onde = QStringLiteral(", página de consolidação");
    else if (tipo > 0)
        onde = QStringLiteral(", ") + NomeTipoItem(tipo) + QStringLiteral(" item ") + item;
    // All three catch paths mark the run failed, including the silent abort.
    resultado.falhou = true;
    resultado.erro = QStringLiteral("Erro na impressão do CPF %1%2").arg(FormataCpfCnpj(cpfAtual_), onde) +
        (detalhe.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + detalhe);
    return false;
}

ResultadoImpressao TImpressao::Executa(const QStringList& cpfs)
{
    ResultadoImpressao resultado;
    resultado.contribuintes = int(cpfs.size());
    contribuintes_ = resultado.contribuintes;
    contribuinteAtual_ = 0;
    for (const QString& cpf : cpfs) {
        if (Interrompido(resultado))
            break;
        ++contribuinteAtual_;
        cpfAtual_ = cpf;
        QString nome;
        std::unique_ptr<BensDoContribuinte> bens;
        if (!Protegido(resultado, -1, {}, [&] {
                nome = NomeContribuinte(cpf);
                bens = std::make_unique<BensDoContribuinte>(cpf);
                LeItens(cpf);
            })) {
            // Collections made before the failure go too.
            bens.reset();
            // If CriaBens itself threw, the BensDoContribuinte constructor never finished, so no
            // destructor ran; this call frees what it had created.
            LiberaBens();
            break;
        }
        TTrabalhoImpressao trabalho(destino_, selecao_.darf ? TipoTrabalho::Darf : TipoTrabalho::Demonstrativo, cpf,
                                    nome);
        trabalho.aoIniciarPagina = aoProgredir;
        // The job is a local of this iteration; the pointer is cleared right after filling so that
        // PaginaAtual does not reach it once it goes out of scope.
        trabalho_ = &trabalho;
        if (selecao_.darf)
            ImprimeDarfs(trabalho, resultado);
        else
            ImprimeAnexos(trabalho, resultado);
        trabalho_ = nullptr;
        // The collections are freed before delivery, because the filled job no longer needs the
        // item data.
        bens.reset();
        // A job that failed or was stopped half-way is dropped, so no file
        // holds part of a taxpayer's document; what was complete went out.
        if (resultado.falhou || resultado.cancelado)
            break;
        // A failed delivery sets falhou but leaves erro empty, so MensagemFimImpressao returns an
        // empty message for it.
        if (!trabalho.Entrega()) {
            resultado.falhou = true;
            break;
        }
        ++resultado.entregues;
    }
    // After a stop, impresso counts only delivered jobs, since pages drawn into a dropped job
    // never went out. For example, stopped on the third of five taxpayers after two were
    // delivered, impresso is true and the message says 2 of 5.
    if (resultado.cancelado)
        resultado.impresso = resultado.entregues > 0;
    return resultado;
}

bool TImpressao::PercorreItens(ResultadoImpressao& resultado, const std::function<void(EstadoItem&)>& imprime)
{
    for (int tipo : kTipos) {
        if (Interrompido(resultado))
            return false;
        if (itens_[tipo].isEmpty())
            continue;
        // One state per kind is reused for each of its items; every load, print and unload happens
        // inside a single protected step.
        const std::unique_ptr<EstadoItem> estado = CriaEstadoItem(tipo);
        for (const QString& item : itens_[tipo]) {
            if (Interrompido(resultado))
                return false;
            const bool feito = Protegido(resultado, tipo, item, [&] {
                estado->CarregaItem(cpfAtual_, item);
                imprime(*estado);
                estado->DescarregaItem();
            });
            if (!feito)
                return false;
            // Only an item whose step completed counts toward Andamento.
            ++itensFeitos_;
        }
    }
    return true;
}

void TImpressao::ImprimeAnexos(TTrabalhoImpressao& trabalho, ResultadoImpressao& resultado)
{
    const QString titulo = QString::fromUtf8(kTituloDemonstrativo);
    const bool todos = PercorreItens(resultado, [&](EstadoItem& estado) {
        ImprimeDemonstrativo(trabalho.ProximaFolha(), estado, titulo);
        resultado.impresso = true;
    });
    // The consolidation page needs every item to have gone through without a stop or failure, and
    // the selection must ask for it; its failure is named with tipo 0.
    if (todos && selecao_.consolidacao &&
        Protegido(resultado, 0, {}, [&] { ImprimeConsolidacao(trabalho.ProximaFolha(), titulo); }))
        resultado.impresso = true;
}

void TImpressao::ImprimeDarfs(TTrabalhoImpressao& trabalho, ResultadoImpressao& resultado)
{
    // The return value is not needed here: resultado already records a stop or a failure.
    PercorreItens(resultado, [&](EstadoItem& estado) { ImprimeDarfsDoItem(trabalho, estado, resultado); });
}

void TImpressao::ImprimeDarfsDoItem(TTrabalhoImpressao& trabalho, EstadoItem& estado, ResultadoImpressao& resultado)
{
    TTabela& item = estado.TabelaItem();
    // Participations keep DT_ALIEN on the item table itself; every other kind keeps it on
    // TbGc_apura.
    TTabela& datas = estado.Tipo() == 3 ? item : estado.Tabela(QStringLiteral("TbGc_apura"));
    const QDate alienacao = LeData(datas, QStringLiteral("DT_ALIEN"));
    const auto imprime = [&](double figura, const QDate& referencia) {
        const double valor = ValorDarf(figura);
        // A zero amount prints nothing. Only a slip that ImprimeDarf reports as drawn sets
        // impresso and calls aoProgredir.
        if (valor == 0)
            return;
        if (ImprimeDarf(trabalho, valor, referencia, alienacao, ItemDoDarf(estado.Tipo(), estado.ObtemNrItem()))) {
            resultado.impresso = true;
            if (aoProgredir)
                aoProgredir();
        }
    };

    // Instalment items print one slip per selected month, taken from the grid's tax-due column and
    // referenced to the first day of that month in kAnoCalendario. For example, a selection of
    // only month 3 prints just March's cell.
    if (IndicadorSim(LeTexto(item, QStringLiteral("IN_PRAZO")))) {
        // The grid the instalment page shows: the one of the reinvestment
        // for a partly reinvested real-estate sale.
        const GradePrazo& grade = estado.GradeVisivel();
        const int coluna = ColunaImpostoDevido(grade.Colunas());
        for (int mes = GradePrazo::kPrimeiroMes; mes <= GradePrazo::kUltimoMes; ++mes) {
            if (Interrompido(resultado))
                return;
            if (selecao_.MesSelecionado(mes))
                imprime(grade.ValorCelula(mes, coluna), QDate(kAnoCalendario, mes, 1));
        }
        return;
    }
    // Otherwise there is at most one slip, filtered by the sale month. An invalid sale date gives
    // month 0, which passes only when no months are chosen.
    if (!selecao_.MesSelecionado(alienacao.isValid() ? alienacao.month() : 0))
        return;
    if (estado.Tipo() == 3) {
        auto& participacao = static_cast<EstadoItemParticipacao&>(estado);
        // The participation's tax after compensation is recomputed before it is read.
        participacao.AtualizaImpostoAposCompensacao();
        imprime(participacao.Figuras().impostoAposCompensacao, alienacao);
    } else {
        imprime(estado.Figuras().impostoDevido, alienacao);
    }
}

ResultadoImpressao TImpressao::ImprimeResumo(const QString& cpf)
{
    ResultadoImpressao resultado;
    // Set so that an error message names this taxpayer; unlike Executa, no collections are created
    // and no items are read.
    cpfAtual_ = cpf;
    TTrabalhoImpressao trabalho(destino_, TipoTrabalho::Consolidacao, cpf, NomeContribuinte(cpf));
    trabalho.aoIniciarPagina = aoProgredir;
    if (!Protegido(resultado, 0, {},
                   [&] { ImprimeConsolidacao(trabalho.ProximaFolha(), QString::fromUtf8(kTituloDemonstrativo)); }))
        return resultado;
    // A failed delivery marks the result failed with an empty erro.
    resultado.impresso = trabalho.Entrega();
    resultado.falhou = !resultado.impresso;
    return resultado;
}
