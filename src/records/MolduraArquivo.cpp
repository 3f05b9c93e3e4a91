/*
 * The constructor loads the taxpayer row and the header; the caller writes the header and body
 * lines through GravaLinha, and GravaTrailler must come last, as it reads the hash of what went
 * before.
 */
#include "records/MolduraArquivo.h"

#include "records/ErroRegistro.h"
#include "records/TOldHash.h"
#include "records/TiposRegistro.h"
#include "shell/Textos.h"
#include "store/AcessoTabelas.h"

MolduraArquivo::MolduraArquivo(const QString& cpf, QIODevice& arquivo, const QString& finalidade)
    : cpf_(cpf), tabela_(QStringLiteral("Tabela")), header_(arquivo, -1), trailler_(arquivo, -1)
{
    AbreTabelaDoTipo(tabela_, cpf, kTipoContribuinte);
    // Fails before the header is loaded, so an unknown CPF leaves no frame to write with.
    if (tabela_.vazia())
        FalhaRegistro(QStringLiteral("Contribuinte %1 não encontrado").arg(FormataCpfCnpj(cpf)));
    header_.CarregaDaTabela(tabela_);
    header_.AtribuiTexto(QStringLiteral("CD_FINALIDADE"), finalidade);
}

void MolduraArquivo::GravaTrailler()
{
    trailler_.AtribuiNumero(QStringLiteral("NR_CPF"), cpf_.toDouble());
    // Read before GravaLinha computes the trailer's own control number, which then joins the hash
    // only after this value is taken.
    trailler_.AtribuiNumero(QStringLiteral("NR_HASH"), HashArquivo->ObtemHash());
    GravaLinha(trailler_);
}

void GravaLinha(TRegistroGeracao& registro)
{
    registro.CalculaControle();
    registro.Acrescenta();
}
