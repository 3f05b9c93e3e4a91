#pragma once
// The first line of a record file (219 characters): the program, the year,
// the taxpayer, the producer, the purpose ("EX" export, "BK" backup) and,
// for an export, the numbers of errors and warnings of the verification.
// It has no type code: its layout starts with SISTEMA.
#include "records/TRegistroGeracao.h"

class TRegHeader : public TRegistroGeracao {
public:
    static constexpr int kTamanho = 219;
    static constexpr const char* kSistema = "ZELT2010";
    static constexpr int kAno = 2010;
    static constexpr double kCnpjProdutor = 11222333000181.0;
    static constexpr const char* kVersao = "100";
    static constexpr int kMaximoContagem = 255;

    TRegHeader(QIODevice& arquivo, qint64 posicao);
    // Also sets the constants SISTEMA, ANO, CD_SITESP, CGC_SW and NR_VERSAO.
    void DefineCampos() override;
    // Only NR_CPF and NM_NOME, over the record as it is (the constants stay).
    void CarregaDaTabela(TTabela& tabela) override;
    // The first line of the file, whatever it holds.
    void LePrimeiro() override;

    // NR_ERROS and NR_AVISOS; counts above 255 are written as 255.
    void DefineContagens(int erros, int avisos);
};
