#!/usr/bin/env bash
# `make bench`: times the program's batch jobs and its start-up against raw
# baselines run side by side on this machine, and prints one table.
#
#   scripts/bench.sh [BUILD_DIR]      (RODADAS=N sets the runs per row, default 11)
#
# Each row runs the program's command and its baseline alternately RODADAS
# times and compares the medians of their processor times (user + system,
# the whole process from its start); the data preparation is wall-clock. The data
# directories are made first by build/bin/bench_dados (the program's own
# code) in a temporary folder, removed at the end. README ("Benchmarks")
# explains the rows.
set -euo pipefail

BUILD=${1:-build}
BIN=$(cd "$BUILD/bin" && pwd)
# Short runs on a shared virtual machine come out in two bands some 10 ms
# apart; eleven alternating runs keep the median out of the upper band.
RODADAS=${RODADAS:-11}
# In memory where the machine has it: the disk's sync times are not the
# program's, and they make the runs noisy.
if [[ -d /dev/shm && -w /dev/shm ]]; then TMP=$(mktemp -d -p /dev/shm); else TMP=$(mktemp -d); fi
XVFB_PID=
encerra() {
    [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$TMP"
}
trap encerra EXIT

LOTE="$BIN/zelt2010-lote"
CRU="$BIN/bench_sqlite_cru"
DADOS="$BIN/bench_dados"

# Microseconds of processor time (user and system) the command took; its
# output goes to $TMP/ultima.log, and a failure (exit status above the
# first argument) stops the script.
mede() {
    local tolera=$1; shift
    local status=0 u s
    {
        TIMEFORMAT='%3U %3S'
        time "$@" >"$TMP/ultima.log" 2>&1 || status=$?
    } 2>"$TMP/tempo"
    if (( status > tolera )); then
        echo "falhou ($status): $*" >&2
        cat "$TMP/ultima.log" >&2
        exit 1
    fi
    read -r u s <"$TMP/tempo"
    echo $(( 10#${u/./} * 1000 + 10#${s/./} * 1000 ))
}

mediana() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ms() { awk -v u="$1" 'BEGIN { printf "%.1f ms", u / 1000 }'; }

linha() {  # operation, program µs, baseline text, ratio, goal text, ok
    printf '%-58s %12s  %-26s %7s  %-10s %s\n' "$1" "$2" "$3" "$4" "$5" "$6"
}

razao() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
dentro() { awk -v r="$1" -v m="$2" 'BEGIN { print (r <= m) ? "ok" : "ACIMA" }'; }

# Runs "A" and "B" (each a shell function) alternately; sets MED_A, MED_B.
alterna() {
    local a=() b=()
    for ((i = 0; i < RODADAS; i++)); do
        a+=("$($1)")
        b+=("$($2)")
    done
    MED_A=$(mediana "${a[@]}")
    MED_B=$(mediana "${b[@]}")
}

# ---- data ----
inicio_preparo=$EPOCHREALTIME
"$DADOS" maximo "$TMP/max" >/dev/null
"$DADOS" varios "$TMP/v1" 1 >/dev/null
"$DADOS" varios "$TMP/v100" 100 >/dev/null
"$DADOS" varios "$TMP/v1000" 1000 "$TMP/copias" >/dev/null
"$LOTE" criar-dados "$TMP/vazio" >/dev/null
fim_preparo=$EPOCHREALTIME
PREPARO=$(( ${fim_preparo/./} - ${inicio_preparo/./} ))

CPF_MAX=$("$DADOS" cpf maximo)
CPF=$("$DADOS" cpf 0)
mkdir -p "$TMP/saida" "$TMP/copia-max"
"$LOTE" --dados "$TMP/max" copiar "$CPF_MAX" --destino "$TMP/copia-max" >/dev/null 2>&1
COPIA_MAX=$(ls "$TMP/copia-max"/*.DBK)
cp -r "$TMP/max" "$TMP/max-cru"
"$CRU" ler "$TMP/max/ZELT2010.DB" "$CPF_MAX" "$TMP/max.txt"
COPIA_74=$(ls "$TMP/copias/$CPF"-*.DBK)

printf '\nZelt 2010 — bench, %s rodadas por linha (medianas), %s\n\n' "$RODADAS" "$(date '+%Y-%m-%d %H:%M')"
linha "operação" "programa" "referência" "razão" "meta" ""

# ---- the largest taxpayer against raw SQLite ----
exporta_max() { mede 0 "$LOTE" --dados "$TMP/max" exportar "$CPF_MAX" --destino "$TMP/saida"; }
copia_max() { mede 0 "$LOTE" --dados "$TMP/max" copiar "$CPF_MAX" --destino "$TMP/saida"; }
restaura_max() { mede 0 "$LOTE" --dados "$TMP/max" restaurar "$COPIA_MAX" --substituir; }
le_cru() { mede 0 "$CRU" ler "$TMP/max/ZELT2010.DB" "$CPF_MAX" "$TMP/saida/cru.txt"; }
grava_cru() { mede 0 "$CRU" gravar "$TMP/max-cru/ZELT2010.DB" "$CPF_MAX" "$TMP/max.txt"; }

for caso in "exportar (4 357 linhas)|exporta_max|le_cru|leitura crua|3" \
            "restaurar --substituir (4 357 linhas)|restaura_max|grava_cru|gravação crua|3" \
            "copiar (4 357 linhas)|copia_max|le_cru|leitura crua|2"; do
    IFS='|' read -r nome a b ref meta <<<"$caso"
    alterna "$a" "$b"
    r=$(razao "$MED_A" "$MED_B")
    linha "$nome" "$(ms "$MED_A")" "$ref $(ms "$MED_B")" "${r}×" "≤ ${meta}×" "$(dentro "$r" "$meta")"
done

# ---- one 74-row taxpayer in directories of 1, 100 and 1 000 ----
para_n() {  # operation, directory
    case $1 in
    verificar) mede 3 "$LOTE" --dados "$2" verificar "$CPF" ;;
    exportar) mede 0 "$LOTE" --dados "$2" exportar "$CPF" --destino "$TMP/saida" ;;
    copiar) mede 0 "$LOTE" --dados "$2" copiar "$CPF" --destino "$TMP/saida" ;;
    restaurar) mede 0 "$LOTE" --dados "$2" restaurar "$COPIA_74" --substituir ;;
    esac
}
for op in verificar exportar copiar restaurar; do
    em_1() { para_n "$op" "$TMP/v1"; }
    for n in 100 1000; do
        em_n() { para_n "$op" "$TMP/v$n"; }
        alterna em_n em_1
        r=$(razao "$MED_A" "$MED_B")
        linha "$op de 74 linhas entre $n contribuintes" "$(ms "$MED_A")" "entre 1: $(ms "$MED_B")" "${r}×" "≤ 1.2×" \
            "$(dentro "$r" 1.2)"
    done
done

# ---- restoring many backups into an empty directory ----
restaura_muitos() {  # how many
    rm -rf "$TMP/restaura"
    cp -r "$TMP/vazio" "$TMP/restaura"
    local copias=("$TMP/copias"/*.DBK)
    mede 0 "$LOTE" --dados "$TMP/restaura" restaurar "${copias[@]:0:$1}"
}
r1000() { restaura_muitos 1000; }
r100() { restaura_muitos 100; }
RODADAS_ANTES=$RODADAS
RODADAS=3
alterna r1000 r100
RODADAS=$RODADAS_ANTES
r=$(razao "$MED_A" "$(( MED_B * 10 ))")
linha "restaurar 1 000 cópias (diretório vazio)" "$(ms "$MED_A")" "10 × 100 cópias: $(ms $(( MED_B * 10 )))" "${r}×" \
    "≤ 1.2×" "$(dentro "$r" 1.2)"
linha "  o mesmo, em segundos" "$(ms "$MED_A")" "" "" "≤ 10 s" "$( (( MED_A <= 10000000 )) && echo ok || echo ACIMA)"

# ---- start-up to the main window on screen ----
export XDG_CONFIG_HOME=$TMP/config XDG_RUNTIME_DIR=$TMP/runtime
mkdir -p "$XDG_CONFIG_HOME/zelt2010" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
if [[ -z ${DISPLAY:-} ]] && command -v Xvfb >/dev/null; then
    Xvfb :97 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=:97
    sleep 1
elif [[ -z ${DISPLAY:-} ]]; then
    export QT_QPA_PLATFORM=offscreen
fi
ini() { printf '[Banco de Dados]\ndbdir=%s\n' "$1" >"$XDG_CONFIG_HOME/zelt2010/ZELT2010.INI"; }
# Each timed start ends at its first frame without closing, so it leaves its
# lock file behind and the next one would take the path of a copy that died;
# a user's start finds none (the program removes it when it closes).
inicio_zelt() { rm -f "$XDG_RUNTIME_DIR/ZELT2010.lock"; mede 0 "$BIN/bench_inicio"; }
inicio_vazia() { mede 0 "$BIN/bench_janela_vazia"; }
declare -A INICIO
for n in 1 1000; do
    ini "$TMP/v$n"
    alterna inicio_zelt inicio_vazia
    INICIO[$n]=$MED_A
    r=$(razao "$MED_A" "$MED_B")
    linha "início até a janela principal, $n contribuinte(s)" "$(ms "$MED_A")" "janela Qt vazia $(ms "$MED_B")" \
        "${r}×" "≤ 1.3×" "$(dentro "$r" 1.3)"
done
r=$(razao "${INICIO[1000]}" "${INICIO[1]}")
linha "  início com 1 000 contribuintes vs com 1" "$(ms "${INICIO[1000]}")" "com 1: $(ms "${INICIO[1]}")" "${r}×" \
    "≤ 1.2×" "$(dentro "$r" 1.2)"
# Without a goal: what a window of the same parts costs when Qt alone builds
# it, against the bare window and against the program.
inicio_equivalente() { mede 0 "$BIN/bench_janela_equivalente"; }
alterna inicio_equivalente inicio_vazia
linha "  janela Qt com as mesmas partes, sem o programa" "$(ms "$MED_A")" "janela Qt vazia $(ms "$MED_B")" \
    "$(razao "$MED_A" "$MED_B")×" "" ""
ini "$TMP/v1"
alterna inicio_zelt inicio_equivalente
linha "  o programa (1 contribuinte) vs essa janela" "$(ms "$MED_A")" "$(ms "$MED_B")" "$(razao "$MED_A" "$MED_B")×" "" ""

# ---- the data preparation itself ----
linha "preparo dos dados do bench" "$(ms "$PREPARO")" "" "" "≤ 2 s" "$( (( PREPARO <= 2000000 )) && echo ok || echo ACIMA)"
echo
