#include "shell/Mensagens.h"

#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"

#include <array>

namespace {

// Codes the program never shows keep a placeholder so every code keeps its number.
const std::array<const char16_t*, 100> kTextos = {
    u"Mensagem reservada 00", // 0
    u"Endereço inválido", // 1
    u"CEP inválido. Informe-o com oito dígitos numericos", // 2
    u"Data inválida: este campo deverá ser preenchido com dd/mm/aaaa. Exemplo: 16/07/1959", // 3
    u"Mensagem reservada 04", // 4
    u"Mensagem reservada 05", // 5
    u"Mensagem reservada 06", // 6
    u"Mensagem reservada 07", // 7
    u"Mensagem reservada 08", // 8
    u"Mensagem reservada 09", // 9
    u"Mensagem reservada 10", // 10
    u"Mensagem reservada 11", // 11
    u"Mensagem reservada 12", // 12
    u"Mensagem reservada 13", // 13
    u"Data de Alienação não pode ser anterior à Data de Aquisição", // 14
    u"Já existe contribuinte com este CPF. Utilize a opção Selecionar ou corrija o CPF", // 15
    u"Este campo não aceita valor negativo", // 16
    u"Sigla de UF inválida", // 17
    u"Número de Inscrição no CPF inválido", // 18
    u"CPF não pode ser o mesmo do alienante", // 19
    u"Mensagem reservada 20", // 20
    u"Mensagem reservada 21", // 21
    u"Mensagem reservada 22", // 22
    u"Ano inválido", // 23
    u"Mês Inválido", // 24
    u"Mensagem reservada 25", // 25
    u"Mensagem reservada 26", // 26
    u"Nome do Adquirente deve ser informado", // 27
    u"Especificação do bem deve ser informada", // 28
    u"Data deve ser informada", // 29
    u"Valor de Alienação deve ser informado", // 30
    u"Mensagem reservada 31", // 31
    u"Data de Alienação anterior à data de Aquisição", // 32
    u"Percentual excede a 100%", // 33
    u"Mensagem reservada 34", // 34
    u"Mensagem reservada 35", // 35
    u"Mensagem reservada 36", // 36
    u"Mensagem reservada 37", // 37
    u"Mensagem reservada 38", // 38
    u"Mensagem reservada 39", // 39
    u"Mensagem reservada 40", // 40
    u"Total do Desdobramento difere do custo total de aquisição", // 41
    u"Nome deve ser preenchido", // 42
    u"Nome deve ter no máximo quinze partes", // 43
    u"Mensagem reservada 44", // 44
    u"Cada palavra deve ter no máximo 20 caracteres", // 45
    u"Não deve haver repetição de 3 ou mais caracteres em uma parte do nome", // 46
    u"Não são válidos algarismos (0,1 ... 9)", // 47
    u"Mensagem reservada 48", // 48
    u"Caracteres inválidos", // 49
    u"Mensagem reservada 50", // 50
    u"Mensagem reservada 51", // 51
    u"Mensagem reservada 52", // 52
    u"Mensagem reservada 53", // 53
    u"Mensagem reservada 54", // 54
    u"Mensagem reservada 55", // 55
    u"Mensagem reservada 56", // 56
    u"Mensagem reservada 57", // 57
    u"Mensagem reservada 58", // 58
    u"Mensagem reservada 59", // 59
    u"Mensagem reservada 60", // 60
    u"Mensagem reservada 61", // 61
    u"Mensagem reservada 62", // 62
    u"Mensagem reservada 63", // 63
    u"Tabela especificada não está aberta", // 64
    u"CPF não cadastrado", // 65
    u"Endereço inválido. Falta nome do município", // 66
    u"Mensagem reservada 67", // 67
    u"Mensagem reservada 68", // 68
    u"Endereço incompleto, número", // 69
    u"Mensagem reservada 70", // 70
    u"Mensagem reservada 71", // 71
    u"Mensagem reservada 72", // 72
    u"Mensagem reservada 73", // 73
    u"Descrição da Operação deve ser informada", // 74
    u"Valor da Torna deve ser informado", // 75
    u"A pergunta \"A alienação foi a prazo/prestação?\" deve ser respondida", // 76
    u"Mensagem reservada 77", // 77
    u"Mensagem reservada 78", // 78
    u"Mensagem reservada 79", // 79
    u"Mensagem reservada 80", // 80
    u"Mensagem reservada 81", // 81
    u"Mensagem reservada 82", // 82
    u"Mensagem reservada 83", // 83
    u"Mensagem reservada 84", // 84
    u"Mensagem reservada 85", // 85
    u"Mensagem reservada 86", // 86
    u"Nome da sociedade deve ser informado", // 87
    u"Mensagem reservada 88", // 88
    u"Mensagem reservada 89", // 89
    u"Mensagem reservada 90", // 90
    u"Mensagem reservada 91", // 91
    u"Mensagem reservada 92", // 92
    u"O valor aplicado na aquisição de imóvel residencial não pode ser maior que o valor de alienação", // 93
    u"Não foi possivel abrir arquivo", // 94
    u"Não foi possivel acessar tabela", // 95
    u"O imposto na fonte não pode ser maior que o imposto devido", // 96
    u"O imposto na fonte não pode ser maior que o imposto devido no mês", // 97
    u"De acordo com informação na ficha Identificação, não houve edificação, ampliação ou reforma a partir de 1996. Corrija a resposta na ficha Identificação ou o ano", // 98
    u"Número de Inscrição no CPF/CNPJ inválido", // 99
};

} // namespace

QString TextoMensagem(int codigo)
{
    if (codigo < 0 || codigo >= int(kTextos.size()))
        return {};
    return QString::fromUtf16(kTextos[codigo]);
}

QString MontaMensagem(int codigo, const QString& complemento)
{
    return TextoMensagem(codigo) + complemento + ".";
}

void MostraMensagem(QObject* form, int codigo, const QString& complemento)
{
    PedidoMensagem p;
    p.texto = MontaMensagem(codigo, complemento);
    p.janela = form;
    p.botoes = BotaoOk;
    if (codigo >= kPrimeiroCodigoErro) {
        p.tipo = TipoCaixa::Erro;
        if (codigo == 96 || codigo == 97) {
            p.botoes |= BotaoAjuda;
            p.contextoAjuda = codigo == 96 ? 3300 : 3200;
        }
        ServicoMensagens::atual().mostra(p);
        Aborta();
    }
    p.tipo = TipoCaixa::Aviso;
    ServicoMensagens::atual().mostra(p);
}
