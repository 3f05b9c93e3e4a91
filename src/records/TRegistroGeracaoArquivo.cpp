// A record in its file: finding lines, reading and writing them, and the
// control number that closes each one.
#include "records/ErroRegistro.h"
#include "records/NumeroControle.h"
#include "records/TOldHash.h"
#include "records/TRegistroGeracao.h"

#include <QIODevice>
#include <algorithm>

namespace {

const QByteArray kFimDeLinha("\r\n");
constexpr qint64 kBloco = 1024;

// The platform refused a read, a write or a move.
class ErroEntradaSaida : public ErroZelt {
public:
    using ErroZelt::ErroZelt;
};

}  // namespace

qint64 TRegistroGeracao::TamanhoArquivo() const { return arquivo_.size(); }

void TRegistroGeracao::Posiciona(qint64 posicao) { posicao_ = posicao; }

QByteArray TRegistroGeracao::LeBytes(qint64 posicao, qint64 quantidade) const
{
    if (!arquivo_.seek(posicao))
        throw ErroEntradaSaida(QStringLiteral("Erro de posicionamento no arquivo"));
    QByteArray bytes(std::max<qint64>(quantidade, 0), Qt::Uninitialized);
    const qint64 lidos = arquivo_.read(bytes.data(), bytes.size());
    if (lidos < 0)
        throw ErroEntradaSaida(QStringLiteral("Erro de leitura no arquivo"));
    bytes.truncate(lidos);
    return bytes;
}

bool TRegistroGeracao::FimDeLinhaEm(qint64 posicao) const
{
    // Read into place: every line written asks it.
    if (!arquivo_.seek(posicao))
        throw ErroEntradaSaida(QStringLiteral("Erro de posicionamento no arquivo"));
    char bytes[2];
    const qint64 lidos = arquivo_.read(bytes, 2);
    if (lidos < 0)
        throw ErroEntradaSaida(QStringLiteral("Erro de leitura no arquivo"));
    return lidos == 2 && bytes[0] == '\r' && bytes[1] == '\n';
}

void TRegistroGeracao::EscreveBytes(const QByteArray& bytes)
{
    if (!arquivo_.seek(posicao_))
        throw ErroEntradaSaida(QStringLiteral("Erro de posicionamento no arquivo"));
    if (arquivo_.write(bytes) != bytes.size())
        throw ErroEntradaSaida(QStringLiteral("Erro de gravação no arquivo"));
    posicao_ += bytes.size();
}

bool TRegistroGeracao::FimDeArquivo() const { return posicao_ >= TamanhoArquivo(); }

void TRegistroGeracao::AlinhaNoInicioDaLinha()
{
    // Mostly the position is where a line starts already.
    if (posicao_ >= 2 && posicao_ <= TamanhoArquivo() && FimDeLinhaEm(posicao_ - 2))
        return;
    // The last CR LF that ends at or before the position, searched back in
    // blocks that overlap by one byte so a pair across two blocks is seen.
    qint64 limite = std::min(posicao_, TamanhoArquivo());
    while (limite >= 2) {
        const qint64 inicio = std::max<qint64>(0, limite - kBloco);
        const qsizetype k = LeBytes(inicio, limite - inicio).lastIndexOf(kFimDeLinha);
        if (k >= 0) {
            posicao_ = inicio + k + 2;
            return;
        }
        if (inicio == 0)
            break;
        limite = inicio + 1;
    }
    posicao_ = 0;
}

void TRegistroGeracao::SaltaLinha()
{
    const qint64 tamanho = TamanhoArquivo();
    // Mostly the position is at the end of a line just read.
    if (posicao_ + 2 <= tamanho && FimDeLinhaEm(posicao_)) {
        posicao_ += 2;
        return;
    }
    qint64 inicio = posicao_;
    while (inicio < tamanho) {
        const qsizetype k = LeBytes(inicio, kBloco).indexOf(kFimDeLinha);
        if (k >= 0) {
            posicao_ = inicio + k + 2;
            return;
        }
        inicio += kBloco - 1;
    }
    posicao_ = std::max(posicao_, tamanho);
}

TipoLinha TRegistroGeracao::ProximoTipo()
{
    SaltaLinha();
    if (FimDeArquivo())
        return {QStringLiteral("FA"), posicao_, true};
    return {QString::fromLatin1(LeBytes(posicao_, 2)), posicao_, false};
}

void TRegistroGeracao::EscreveLinha()
{
    try {
        AlinhaNoInicioDaLinha();
        // Put together where the last line was: no text made for each line.
        linhaEscrita_.resize(0);
        linhaEscrita_.append(QByteArrayView(texto_)).append(QByteArrayView(kFimDeLinha));
        EscreveBytes(linhaEscrita_);
    } catch (const ErroEntradaSaida&) {
        FalhaRegistro(QStringLiteral("Erro gravando registro %1. Disco de salvamento defeituoso").arg(TipoRegistro()));
    } catch (const ErroZelt&) {
        FalhaRegistro(QStringLiteral("Erro gravando registro ") + TipoRegistro());
    }
}

void TRegistroGeracao::Acrescenta()
{
    // Aligning first makes a last line without its CR LF be overwritten.
    posicao_ = TamanhoArquivo();
    EscreveLinha();
}

void TRegistroGeracao::LeLinha()
{
    const QString tipo = TipoRegistro();
    try {
        LimpaRegistro();
        AlinhaNoInicioDaLinha();
        const QByteArray lido = LeBytes(posicao_, 2);
        if (tipo != u"00" && lido != tipo.toLatin1())
            FalhaRegistro(QStringLiteral("Arquivo posicionado incorretamente no registro ") +
                          QString::fromLatin1(lido));
        const QByteArray linha = LeBytes(posicao_, Tamanho());
        if (linha.size() < Tamanho())
            throw ErroZelt(QStringLiteral("Fim de arquivo inesperado"));
        texto_ = linha;
        posicao_ += Tamanho();
    } catch (const ErroEntradaSaida&) {
        FalhaRegistro(QStringLiteral("Erro recuperando registro %1. Disco de leitura defeituoso").arg(tipo));
    } catch (const ErroZelt&) {
        FalhaRegistro(QStringLiteral("Erro recuperando registro ") + tipo);
    }
}

void TRegistroGeracao::LePrimeiro()
{
    posicao_ = 0;
    if (TamanhoArquivo() == 0) {
        LimpaRegistro();
        return;
    }
    const QByteArray tipo = TipoRegistro().toLatin1();
    if (LeBytes(0, 2) == tipo) {
        LeLinha();
        posicao_ = 0;
        return;
    }
    for (;;) {
        SaltaLinha();
        if (FimDeArquivo()) {
            LimpaRegistro();
            return;
        }
        if (LeBytes(posicao_, 2) == tipo) {
            LeLinha();
            AlinhaNoInicioDaLinha();
            return;
        }
    }
}

void TRegistroGeracao::CalculaControle()
{
    const QByteArray controle = NumeroControle(texto_, texto_.size() - 5);
    texto_.replace(texto_.size() - 5, 5, controle);
    // The trailer carries the hash and does not enter it.
    const CampoRegistro* tipo = ProcuraCampo(QStringLiteral("NR_REG"));
    if (HashArquivo && !(tipo && VistaDe(*tipo) == "99"))
        HashArquivo->AcumulaControle(controle);
}
