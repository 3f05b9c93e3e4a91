// Between a record and the current row of a table object.
#include "records/ErroRegistro.h"
#include "records/NumeroDoRegistro.h"
#include "records/TRegistroGeracao.h"
#include "shell/ServicoMensagens.h"
#include "store/Tabela.h"

#include <cmath>

namespace {

// Fields of the tables of other versions of the program that a record type
// does not carry: what they get when a line is restored.
bool RestauraVazio(const QString& nome)
{
    for (const char* n : {"IN_MP252", "IN_ESPECIE", "IN_REFORMA"})
        if (nome.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool RestauraZero(const QString& nome)
{
    for (const char* n : {"FT_REDUCMP60", "VR_REDUCMP60", "VR_RESULTREDMP60", "FT_REDUCMP35", "VR_REDUCMP35",
                          "VR_RESULTREDMP35", "VR_APLICA", "PC_APLICA", "VR_GANHOAPOSAPLICA"})
        if (nome.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A code kept as text in the table ("03", "1985") for a numeric field of the
// record; the empty text is 0.
double NumeroDoTexto(const QString& texto)
{
    // Read in place: every code of every row passes here.
    const QStringView t = QStringView(texto).trimmed();
    if (t.isEmpty())
        return 0;
    const std::optional<double> v = ValorDosDigitos(t);
    if (!v)
        throw ErroZelt(QStringLiteral("'%1' não é um valor numérico válido").arg(t));
    return *v;
}

qint64 NumeroDaData(const QDate& data)
{
    if (!data.isValid())
        return QByteArray(TRegistroGeracao::kDataZero).toLongLong();
    return qint64(data.day()) * 1000000 + data.month() * 10000 + data.year();
}

}  // namespace

void TRegistroGeracao::CarregaDaTabela(TTabela& tabela) { CarregaDosCampos(tabela.campos()); }

void TRegistroGeracao::CarregaDosCampos(const QList<TCampo*>& campos)
{
    LimpaRegistro();
    const std::vector<int>& lugares = SlotsDosCampos(campos);
    for (qsizetype i = 0; i < campos.size(); ++i)
        CampoDaTabela(*campos[i], lugares[i]);
}

const std::vector<int>& TRegistroGeracao::SlotsDosCampos(const QList<TCampo*>& campos) const
{
    if (!campos.isEmpty() && campos.constData() == camposLigados_.constData() &&
        slotsLigados_.size() == size_t(campos.size()))
        return slotsLigados_;
    // A name kept here keeps its characters: the same characters are the
    // same name, without comparing them.
    bool mesmos = nomesLigados_.size() == campos.size();
    for (qsizetype i = 0; mesmos && i < campos.size(); ++i)
        mesmos = nomesLigados_[i].constData() == campos[i]->nome().constData() || nomesLigados_[i] == campos[i]->nome();
    if (!mesmos) {
        nomesLigados_.clear();
        slotsLigados_.clear();
        for (const TCampo* campo : campos) {
            nomesLigados_ << campo->nome();
            slotsLigados_.push_back(IndiceDoCampo(campo->nome()));
        }
    }
    camposLigados_ = campos;
    return slotsLigados_;
}

void TRegistroGeracao::CampoDaTabela(const TCampo& campo) { CampoDaTabela(campo, IndiceDoCampo(campo.nome())); }

void TRegistroGeracao::CampoDaTabela(const TCampo& campo, int slot)
{
    const QString& nome = campo.nome();
    // A field the record lacks goes by name, for its message (or silence).
    const auto atribui = [&](double valor) {
        if (slot == kSemCampo)
            AtribuiNumero(nome, valor);
        else
            GravaNumero(campos_[slot], valor);
    };
    try {
        switch (campo.tipo()) {
        case TipoCampo::Texto: {
            if (slot == kSemCampo)
                break;
            if (campos_[slot].numerico)
                GravaNumero(campos_[slot], NumeroDoTexto(campo.comoTexto()));
            else
                GravaTexto(campos_[slot], campo.comoTexto());
            break;
        }
        case TipoCampo::Valor:
        case TipoCampo::Numero:
        case TipoCampo::Inteiro:
        case TipoCampo::Curto: atribui(campo.comoNumero()); break;
        case TipoCampo::Data: atribui(double(NumeroDaData(campo.comoData()))); break;
        default: FalhaRegistro(QStringLiteral("Tipo de campo incapaz de ser lido da tabela: ") + nome);
        }
    } catch (const AbortoSilencioso&) {
        FalhaRegistro(QStringLiteral("Erro lendo campo da tabela: ") + nome);
    } catch (const ErroZelt&) {
        FalhaRegistro(QStringLiteral("Erro lendo campo da tabela: ") + nome);
    }
}

void TRegistroGeracao::CampoParaTabela(TCampo& campo) const { CampoParaTabela(campo, IndiceDoCampo(campo.nome())); }

void TRegistroGeracao::CampoParaTabela(TCampo& campo, int slot) const
{
    const QString& nome = campo.nome();
    // A field the record lacks reads as zero.
    const auto numero = [&] { return slot == kSemCampo ? 0.0 : NumeroDoCampo(campos_[slot]); };
    try {
        switch (campo.tipo()) {
        case TipoCampo::Texto: {
            if (slot == kSemCampo) {
                if (RestauraVazio(nome))
                    campo.defineTexto(QString());
                else if (RestauraZero(nome))
                    campo.defineTexto(QStringLiteral("0,00"));
            } else if (campos_[slot].numerico) {
                // An empty code was written as zeros (a company abroad has no
                // CNPJ); no code of the tables is all zeros, so zeros give it back.
                const QByteArray digitos = DigitosDoNumero(numero()).value_or("0");
                campo.defineTexto(digitos == "0"
                                      ? QString()
                                      : QString::fromLatin1(digitos.rightJustified(campos_[slot].largura, '0')));
            } else {
                campo.defineTexto(LeTexto(nome));
            }
            break;
        }
        case TipoCampo::Inteiro:
        case TipoCampo::Curto:
            // Whole, never cut to an int: the field refuses what it cannot hold.
            campo.defineValor(qint64(std::llround(numero())));
            break;
        case TipoCampo::Valor:
        case TipoCampo::Numero: campo.defineNumero(numero()); break;
        case TipoCampo::Data: campo.defineData(LeData(nome)); break;
        default: MostraErro(QStringLiteral("Tipo de campo não recuperável: ") + nome); campo.limpa();
        }
    } catch (const AbortoSilencioso&) {
        campo.limpa();
    } catch (const ErroZelt&) {
        campo.limpa();
    }
}

void TRegistroGeracao::GravaNaTabela(TTabela& tabela) const
{
    const QList<TCampo*> campos = tabela.campos();
    const std::vector<int>& lugares = SlotsDosCampos(campos);
    for (qsizetype i = 0; i < campos.size(); ++i)
        if (!campos[i]->calculado())
            CampoParaTabela(*campos[i], lugares[i]);
}
