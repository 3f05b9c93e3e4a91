#include "records/VerificacaoArquivo.h"

#include "records/CodigoWindows1252.h"
#include "records/EscopoHashArquivo.h"
#include "records/NumeroDoRegistro.h"
#include "records/TOldHash.h"
#include "records/TRegHeader.h"
#include "records/TiposRegistro.h"
#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"

#include <QIODevice>
#include <algorithm>
#include <cmath>

namespace {

const QString kCampoCpf = QStringLiteral("NR_CPF");

// Recomputes the control number (which also adds it to the file hash) and
// compares it with the one the line brought.
bool ControleConfere(TRegistroGeracao& r)
{
    const QByteArray lido = r.Texto().right(10);
    r.CalculaControle();
    return r.Texto().right(10) == lido;
}

bool TerminaComFimDeLinha(QIODevice& arquivo, const TRegistroGeracao& r)
{
    return arquivo.seek(r.Posicao()) && arquivo.read(2) == QByteArrayLiteral("\r\n");
}

bool NoIntervalo(const TRegistroGeracao& r, const QString& campo, int minimo, int maximo)
{
    if (r.IndiceDoCampo(campo) == TRegistroGeracao::kSemCampo)
        return true;
    const double v = r.LeNumero(campo);
    return v >= minimo && v <= maximo;
}

bool NaturezaPermitida(const TRegistroGeracao& r, int tipo)
{
    if (r.IndiceDoCampo(QStringLiteral("CD_NATUR")) == TRegistroGeracao::kSemCampo)
        return true;
    const int natureza = int(r.LeNumero(QStringLiteral("CD_NATUR")));
    // Gain computations exist for real estate and movable goods only.
    const int ultima = tipo == 63 ? 2 : 3;
    return natureza >= 1 && natureza <= ultima;
}

bool CamposValidos(const TRegistroGeracao& r)
{
    for (int i = 0; i < r.QuantidadeCampos(); ++i) {
        const CampoRegistro& c = r.Campo(i);
        if (!c.numerico)
            continue;
        if (!ValorDosDigitos(r.Texto().mid(c.inicio, c.largura)))
            return false;
        if (c.nome.startsWith(u"DT_"))
            r.LeData(c.nome);  // fails for digits that are no date
    }
    return true;
}

// Everything of a line but its control number.
bool LinhaValida(QIODevice& arquivo, const TRegistroGeracao& r, int tipo, const QString& cpf)
{
    const QByteArray& texto = r.Texto();
    return TerminaComFimDeLinha(arquivo, r)
        && std::all_of(texto.begin(), texto.end(), [](char b) { return ByteImprimivel(static_cast<unsigned char>(b)); })
        && CamposValidos(r)
        && r.LeTexto(kCampoCpf) == cpf
        && NoIntervalo(r, QStringLiteral("NR_ITEM"), 1, 99)
        && NoIntervalo(r, QStringLiteral("NR_MES"), 1, 12)
        && NaturezaPermitida(r, tipo);
}

bool Verifica(QIODevice& arquivo, QString* cpf)
{
    TRegHeader header(arquivo, 0);
    header.LePrimeiro();
    if (header.LeTexto(QStringLiteral("SISTEMA")) != QLatin1String(TRegHeader::kSistema)) {
        MostraErro(QStringLiteral("Você deve colocar um disquete com os dados salvos do programa Zelt - 2010"));
        return false;
    }
    header.LeLinha();
    if (!ControleConfere(header))
        return false;
    const QString cpfHeader = header.LeTexto(kCampoCpf);
    if (!LinhaValida(arquivo, header, 0, cpfHeader))
        return false;

    TipoLinha linha = header.ProximoTipo();
    for (bool logoAposHeader = true; !linha.fim; logoAposHeader = false) {
        const int tipo = CodigoDoTipo(linha.codigo);
        // Lines before a taxpayer line elsewhere would never be restored.
        if (tipo == kTipoContribuinte && !logoAposHeader)
            return false;
        const auto registro = CriaRegistro(tipo, arquivo, linha.posicao);
        if (!registro)
            return false;
        registro->LeLinha();
        if (!ControleConfere(*registro) || !LinhaValida(arquivo, *registro, tipo, cpfHeader))
            return false;
        if (tipo == kTipoTrailler
            && std::abs(HashArquivo->ObtemHash() - registro->LeNumero(QStringLiteral("NR_HASH"))) > 0.01)
            return false;
        linha = registro->ProximoTipo();
        // The trailer is the last line, and the last line is the trailer.
        if (linha.fim != (tipo == kTipoTrailler))
            return false;
    }
    if (cpf)
        *cpf = cpfHeader;
    return true;
}

} // namespace

int CodigoDoTipo(const QString& codigo)
{
    if (codigo.size() != 2 || !codigo[0].isDigit() || !codigo[1].isDigit() || codigo[0].unicode() > 127
        || codigo[1].unicode() > 127)
        return -1;
    return codigo.toInt();
}

bool VerificaArquivo(QIODevice& arquivo, QString* cpf)
{
    EscopoHashArquivo hash;
    try {
        return Verifica(arquivo, cpf);
    } catch (const ErroZelt&) {
    } catch (const AbortoSilencioso&) {
    }
    return false;
}
