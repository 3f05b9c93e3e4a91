#pragma once
// The numbered message table (codes 0 to 99) and the routine that shows a
// coded message: codes up to 93 are warnings that return, codes 94 to 99
// are errors that show the box and then stop the current action silently.
// The program names every code it shows; the numbers appear only here.
#include <QString>

class QObject;

// Name, number and stored text (without complement or final ".") of each
// message; codes not listed are reserved and keep a placeholder text.
#define ZELT_TABELA_MENSAGENS(X)                                                                                           \
    X(MsgEnderecoInvalido, 1, u"Endereço inválido")                                                                        \
    X(MsgCepInvalido, 2, u"CEP inválido. Informe-o com oito dígitos numericos")                                            \
    X(MsgDataInvalida, 3, u"Data inválida: este campo deverá ser preenchido com dd/mm/aaaa. Exemplo: 16/07/1959")          \
    X(MsgAlienacaoNaoPodeSerAnterior, 14, u"Data de Alienação não pode ser anterior à Data de Aquisição")                  \
    X(MsgCpfJaCadastrado, 15, u"Já existe contribuinte com este CPF. Utilize a opção Selecionar ou corrija o CPF")         \
    X(MsgValorNegativo, 16, u"Este campo não aceita valor negativo")                                                       \
    X(MsgUfInvalida, 17, u"Sigla de UF inválida")                                                                          \
    X(MsgCpfInvalido, 18, u"Número de Inscrição no CPF inválido")                                                          \
    X(MsgCpfIgualAlienante, 19, u"CPF não pode ser o mesmo do alienante")                                                  \
    X(MsgAnoInvalido, 23, u"Ano inválido")                                                                                 \
    X(MsgMesInvalido, 24, u"Mês Inválido")                                                                                 \
    X(MsgFaltaNomeAdquirente, 27, u"Nome do Adquirente deve ser informado")                                                \
    X(MsgFaltaEspecificacaoBem, 28, u"Especificação do bem deve ser informada")                                            \
    X(MsgFaltaData, 29, u"Data deve ser informada")                                                                        \
    X(MsgFaltaValorAlienacao, 30, u"Valor de Alienação deve ser informado")                                                \
    X(MsgAlienacaoAnterior, 32, u"Data de Alienação anterior à data de Aquisição")                                         \
    X(MsgPercentualExcede100, 33, u"Percentual excede a 100%")                                                             \
    X(MsgDesdobramentoDifereCusto, 41, u"Total do Desdobramento difere do custo total de aquisição")                       \
    X(MsgNomeVazio, 42, u"Nome deve ser preenchido")                                                                       \
    X(MsgNomeComMuitasPartes, 43, u"Nome deve ter no máximo quinze partes")                                                \
    X(MsgPalavraLonga, 45, u"Cada palavra deve ter no máximo 20 caracteres")                                               \
    X(MsgCaracteresRepetidos, 46, u"Não deve haver repetição de 3 ou mais caracteres em uma parte do nome")                \
    X(MsgAlgarismosNoNome, 47, u"Não são válidos algarismos (0,1 ... 9)")                                                  \
    X(MsgCaracteresInvalidos, 49, u"Caracteres inválidos")                                                                 \
    X(MsgTabelaNaoAberta, 64, u"Tabela especificada não está aberta")                                                      \
    X(MsgCpfNaoCadastrado, 65, u"CPF não cadastrado")                                                                      \
    X(MsgFaltaMunicipio, 66, u"Endereço inválido. Falta nome do município")                                                \
    X(MsgFaltaNumeroEndereco, 69, u"Endereço incompleto, número")                                                          \
    X(MsgFaltaDescricaoOperacao, 74, u"Descrição da Operação deve ser informada")                                          \
    X(MsgFaltaValorTorna, 75, u"Valor da Torna deve ser informado")                                                        \
    X(MsgFaltaRespostaPrazo, 76, u"A pergunta \"A alienação foi a prazo/prestação?\" deve ser respondida")                 \
    X(MsgFaltaNomeSociedade, 87, u"Nome da sociedade deve ser informado")                                                  \
    X(MsgAplicacaoMaiorQueAlienacao, 93,                                                                                   \
      u"O valor aplicado na aquisição de imóvel residencial não pode ser maior que o valor de alienação")                  \
    X(MsgArquivoNaoAberto, 94, u"Não foi possivel abrir arquivo")                                                          \
    X(MsgTabelaInacessivel, 95, u"Não foi possivel acessar tabela")                                                        \
    X(MsgFonteMaiorQueDevido, 96, u"O imposto na fonte não pode ser maior que o imposto devido")                           \
    X(MsgFonteMaiorQueDevidoNoMes, 97, u"O imposto na fonte não pode ser maior que o imposto devido no mês")               \
    X(MsgSemReformaDesde1996, 98,                                                                                          \
      u"De acordo com informação na ficha Identificação, não houve edificação, ampliação ou reforma a partir de " \
      u"1996. Corrija a resposta na ficha Identificação ou o ano")                                                         \
    X(MsgCpfCnpjInvalido, 99, u"Número de Inscrição no CPF/CNPJ inválido")

enum CodigoMensagem : int {
#define ZELT_CODIGO_MENSAGEM(nome, numero, texto) nome = numero,
    ZELT_TABELA_MENSAGENS(ZELT_CODIGO_MENSAGEM)
#undef ZELT_CODIGO_MENSAGEM
};

inline constexpr int kPrimeiroCodigoErro = MsgArquivoNaoAberto;
inline constexpr int kCodigosMensagem = 100;  // the table's codes are 0 to 99

// Stored text of the code, without complement or final "."; the reserved
// codes give "Mensagem reservada NN". Empty outside 0..99.
QString TextoMensagem(CodigoMensagem codigo);

// The text shown: stored text, complement, ".".
QString MontaMensagem(CodigoMensagem codigo, const QString& complemento = {});

// Shows the message through the message service. `form` is the window whose
// active control should get the focus back after a warning (or null).
// For an error it throws AbortoSilencioso after the box is closed.
void MostraMensagem(QObject* form, CodigoMensagem codigo, const QString& complemento = {});
