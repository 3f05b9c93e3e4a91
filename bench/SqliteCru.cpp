// The raw baseline of `make bench`: what the same work costs on the SQLite
// C API alone, with no table objects, records or checks.
//
//   bench_sqlite_cru ler DB CPF ARQUIVO   the taxpayer's rows of every table,
//                                          in key order, as fixed-width text
//                                          (written beside, synced, renamed)
//   bench_sqlite_cru gravar DB CPF ARQUIVO the rows of such a file in place of
//                                          the taxpayer's, in one transaction
//                                          (one DELETE per table, one prepared
//                                          INSERT per table), with the
//                                          program's pragmas
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// `ler` reads and `gravar` deletes the tables in this order, and inserts follow the file's line
// order, which is this order too.
const char* const kTabelas[] = {"CONTRIBU", "GC_IMOVE", "GC_BMOVE", "GC_PARTI", "GC_APURA",
                                "GC_ALIEN", "GC_QUOTA", "GC_REDUC", "GC_PLANI", "GC_REFORMA"};
// Each line is the table name padded to 12 characters, then 80 characters per column: a type
// letter and 79 characters of value. A row of 3 columns is 12 + 240 = 252 characters plus CRLF.
constexpr int kLarguraTabela = 12;
constexpr int kLarguraCampo = 80;

// Exits with status 1 straight away. A null `db` prints "?" in place of the SQLite message.
[[noreturn]] void falha(sqlite3* db, const char* onde)
{
    std::fprintf(stderr, "%s: %s\n", onde, db ? sqlite3_errmsg(db) : "?");
    std::exit(1);
}

sqlite3_stmt* prepara(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
        falha(db, sql.c_str());
    return s;
}

void executa(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        falha(db, sql);
}

sqlite3* abre(const char* caminho)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(caminho, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        falha(db, caminho);
    // Waits up to 5 seconds for another connection's lock before a statement fails.
    sqlite3_busy_timeout(db, 5000);
    executa(db, "PRAGMA journal_mode=DELETE");
    executa(db, "PRAGMA synchronous=FULL");
    return db;
}

// The primary key's columns, in key order; rowid when there is none.
std::string ordemDaChave(sqlite3* db, const char* tabela)
{
    // In `table_info`, column 5 is the column's position in the primary key (0 if not in it) and
    // column 1 is its name. The map sorts by that position, e.g. NR_CPF=1 and NR_ITEM=2 give
    // "\"NR_CPF\", \"NR_ITEM\", rowid".
    sqlite3_stmt* s = prepara(db, std::string("PRAGMA table_info(\"") + tabela + "\")");
    std::map<int, std::string> chave;
    while (sqlite3_step(s) == SQLITE_ROW)
        if (const int pk = sqlite3_column_int(s, 5); pk > 0)
            chave[pk] = std::string("\"") + reinterpret_cast<const char*>(sqlite3_column_text(s, 1)) + "\"";
    sqlite3_finalize(s);
    std::string ordem;
    for (const auto& [pk, nome] : chave)
        ordem += nome + ", ";
    return ordem + "rowid";
}

int ler(const char* caminhoDb, const char* cpf, const char* arquivo)
{
    sqlite3* db = abre(caminhoDb);
    // The file is written under a ".tmp" name and renamed only after a sync, so ARQUIVO never
    // holds a partial file.
    const std::string temporario = std::string(arquivo) + ".tmp";
    FILE* f = std::fopen(temporario.c_str(), "wb");
    if (!f)
        falha(nullptr, arquivo);
    // A single read transaction gives all tables one consistent snapshot.
    executa(db, "BEGIN");
    std::string linha;
    for (const char* tabela : kTabelas) {
        sqlite3_stmt* s = prepara(db,
                                  std::string("SELECT * FROM \"") + tabela + "\" WHERE \"NR_CPF\" = ? ORDER BY " +
                                      ordemDaChave(db, tabela));
        sqlite3_bind_text(s, 1, cpf, -1, SQLITE_STATIC);
        const int colunas = sqlite3_column_count(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            char campo[kLarguraCampo + 2];
            // `campo` holds 80 characters plus the terminator; this is where the 12-character
            // padded table name starts the line.
            std::snprintf(campo, sizeof campo, "%-*s", kLarguraTabela, tabela);
            linha.assign(campo);
            for (int c = 0; c < colunas; ++c) {
                switch (sqlite3_column_type(s, c)) {
                case SQLITE_INTEGER:
                    // Integers are zero-padded to 79 digits, e.g. 1000 becomes 'I', 75 zeros, then
                    // "1000".
                    std::snprintf(campo, sizeof campo, "I%0*lld", kLarguraCampo - 1, sqlite3_column_int64(s, c));
                    break;
                case SQLITE_FLOAT:
                    // Reals keep six decimals, e.g. 1.25 becomes 'R', zeros, then "1.250000".
                    std::snprintf(campo, sizeof campo, "R%0*.6f", kLarguraCampo - 1, sqlite3_column_double(s, c));
                    break;
                case SQLITE_NULL: std::snprintf(campo, sizeof campo, "N%*s", kLarguraCampo - 1, ""); break;
                default:
                    // Text is left-justified and cut at 79 characters.
                    std::snprintf(campo, sizeof campo, "T%-*.*s", kLarguraCampo - 1, kLarguraCampo - 1,
                                  reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
                }
                linha += campo;
            }
            // `gravar` splits lines on this CRLF.
            linha += "\r\n";
            std::fwrite(linha.data(), 1, linha.size(), f);
        }
        sqlite3_finalize(s);
    }
    executa(db, "COMMIT");
    sqlite3_close(db);
    // Any failure here exits through `falha` with no database, so the message ends in "?".
    if (std::fflush(f) != 0 || fsync(fileno(f)) != 0 || std::fclose(f) != 0 ||
        std::rename(temporario.c_str(), arquivo) != 0)
        falha(nullptr, arquivo);
    return 0;
}

// Only trailing spaces are removed; the padding that the writer adds sits at the right of text and
// null fields.
std::string semBrancosAoFim(const char* p, int n)
{
    while (n > 0 && p[n - 1] == ' ')
        --n;
    return std::string(p, size_t(n));
}

int gravar(const char* caminhoDb, const char* cpf, const char* arquivo)
{
    FILE* f = std::fopen(arquivo, "rb");
    if (!f)
        falha(nullptr, arquivo);
    std::string conteudo;
    char bloco[65536];
    // The whole file is read into memory in 64 KiB blocks before the database is opened.
    for (size_t n; (n = std::fread(bloco, 1, sizeof bloco, f)) > 0;)
        conteudo.append(bloco, n);
    std::fclose(f);

    sqlite3* db = abre(caminhoDb);
    // IMMEDIATE takes the write lock at the start, so the deletes and inserts never have to wait
    // for a lock part-way through.
    executa(db, "BEGIN IMMEDIATE");
    for (const char* t : kTabelas) {
        // The taxpayer's rows go from every table first; the file's rows are then inserted exactly
        // as they stand.
        sqlite3_stmt* s = prepara(db, std::string("DELETE FROM \"") + t + "\" WHERE \"NR_CPF\" = ?");
        sqlite3_bind_text(s, 1, cpf, -1, SQLITE_STATIC);
        if (sqlite3_step(s) != SQLITE_DONE)
            falha(db, "DELETE");
        sqlite3_finalize(s);
    }
    std::map<std::string, sqlite3_stmt*> insercoes;
    // A last line with no CRLF runs to the end of the file.
    for (size_t inicio = 0; inicio < conteudo.size();) {
        size_t fim = conteudo.find("\r\n", inicio);
        if (fim == std::string::npos)
            fim = conteudo.size();
        const char* p = conteudo.data() + inicio;
        // The column count comes from the line length: (252 − 12) / 80 = 3.
        const int colunas = int(fim - inicio - kLarguraTabela) / kLarguraCampo;
        const std::string tabela = semBrancosAoFim(p, kLarguraTabela);
        // One prepared INSERT per table, made when its first line appears and reused after a
        // reset. Its values are positional, so the file's columns must follow the table's column
        // order, as `SELECT *` wrote them.
        sqlite3_stmt*& s = insercoes[tabela];
        if (!s) {
            std::string marcas = "?";
            for (int c = 1; c < colunas; ++c)
                marcas += ",?";
            s = prepara(db, "INSERT INTO \"" + tabela + "\" VALUES (" + marcas + ")");
        }
        for (int c = 0; c < colunas; ++c) {
            const char* campo = p + kLarguraTabela + c * kLarguraCampo;
            // The type letter is skipped. For "I" the zeros are harmless because `strtoll` is
            // given base 10, so they are not read as octal.
            const std::string texto = semBrancosAoFim(campo + 1, kLarguraCampo - 1);
            switch (campo[0]) {
            case 'I': sqlite3_bind_int64(s, c + 1, std::strtoll(texto.c_str(), nullptr, 10)); break;
            case 'R': sqlite3_bind_double(s, c + 1, std::strtod(texto.c_str(), nullptr)); break;
            case 'N': sqlite3_bind_null(s, c + 1); break;
            // TRANSIENT makes SQLite copy the text, since `texto` is gone before the step runs.
            default: sqlite3_bind_text(s, c + 1, texto.c_str(), -1, SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(s) != SQLITE_DONE)
            falha(db, "INSERT");
        sqlite3_reset(s);
        // Skips the CRLF; after the last line this passes the end of the file and stops the loop.
        inicio = fim + 2;
    }
    // The statements are finalised before COMMIT.
    for (auto& [tabela, s] : insercoes)
        sqlite3_finalize(s);
    executa(db, "COMMIT");
    sqlite3_close(db);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "ler") == 0)
        return ler(argv[2], argv[3], argv[4]);
    if (argc == 5 && std::strcmp(argv[1], "gravar") == 0)
        return gravar(argv[2], argv[3], argv[4]);
    // A wrong command line exits with status 2, apart from the status 1 of any failure.
    std::fprintf(stderr, "uso: bench_sqlite_cru ler DB CPF ARQUIVO | gravar DB CPF ARQUIVO\n");
    return 2;
}
