/*
 * Lays out the first line of a record file without the base fields and fills its constant fields.
 * It copies the taxpayer's number and name from a table, reads the line at the start of the file
 * and writes the capped verification counts. The constructor sets the constants, and
 * CarregaDaTabela and DefineContagens only overwrite other fields.
 */
#include "records/TRegHeader.h"

#include "shell/ServicoMensagens.h"
#include "store/Tabela.h"

#include <algorithm>

TRegHeader::TRegHeader(QIODevice& arquivo, qint64 posicao) : TRegistroGeracao(arquivo, posicao)
{
    TRegHeader::DefineCampos();
}

void TRegHeader::DefineCampos()
{
    // LimpaCampos is used rather than the base layout because the line starts with SISTEMA. As a
    // result TipoRegistro reads "00", and NR_CPF sits at offset 15, after 8+4+2+1 characters.
    LimpaCampos();
    AdicionaCampos({
        {"SISTEMA", "A8"},
        {"ANO", "N4"},
        {"FILLER1", "A2"},
        {"CD_SITESP", "N1"},
        {"NR_CPF", "N11"},
        {"FILLER2", "A3"},
        {"NM_NOME", "A60"},
        {"CGC_SW", "N14"},
        {"NR_VERSAO", "A3"},
        {"FILLER", "A28"},
        {"CD_FINALIDADE", "A2"},
        {"NR_ERROS", "N3"},
        {"NR_AVISOS", "N3"},
        {"FILLER3", "A67"},
        {"NR_CONTROLE", "N10"},
    });
    AtribuiTexto(QStringLiteral("SISTEMA"), QLatin1String(kSistema));
    AtribuiNumero(QStringLiteral("ANO"), kAno);
    AtribuiNumero(QStringLiteral("CD_SITESP"), 0);
    AtribuiNumero(QStringLiteral("CGC_SW"), kCnpjProdutor);
    AtribuiTexto(QStringLiteral("NR_VERSAO"), QLatin1String(kVersao));
}

void TRegHeader::CarregaDaTabela(TTabela& tabela)
{
    // Each name is looked up on its own, and a table without it leaves that field as it was.
    for (const char* nome : {"NR_CPF", "NM_NOME"})
        if (const TCampo* campo = tabela.procuraCampo(QLatin1String(nome)))
            CampoDaTabela(*campo);
}

void TRegHeader::LePrimeiro()
{
    Posiciona(0);
    if (FimDeArquivo()) {
        LimpaRegistro();
        return;
    }
    try {
        LeLinha();
    } catch (...) {
        MostraErro(QStringLiteral("Header posicionado incorretamente"));
        throw;
    }
    // Leaves the position at the start of the file, where it stood before the read.
    Posiciona(0);
}

void TRegHeader::DefineContagens(int erros, int avisos)
{
    // The verification hands its counts on as 0 to 255: more stay at the top
    // instead of wrapping round to a small number.
    AtribuiNumero(QStringLiteral("NR_ERROS"), std::clamp(erros, 0, kMaximoContagem));
    AtribuiNumero(QStringLiteral("NR_AVISOS"), std::clamp(avisos, 0, kMaximoContagem));
}
