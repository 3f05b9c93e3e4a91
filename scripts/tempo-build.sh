#!/usr/bin/env bash
# Times the build as a new checkout sees it: in a fresh clone of the
# committed HEAD, the wall time of configure, build and test (make
# configure, make build, make test; the packages are installed first and
# not timed), then of the rebuild after touching one core file
# (src/store/Tabela.cpp) and one window file
# (src/editors/janelas/TFoEditorBem.cpp), each followed by the test run.
#
#   scripts/tempo-build.sh [RODADAS]     (default 1; a clone for each)
#
# Prints one line per run and, with more than one run, the median of each
# column. ccache, where installed, is kept out so every build compiles.
set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
rodadas=${1:-1}
jobs=$(nproc 2>/dev/null || echo 2)
trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
export CCACHE_DISABLE=1

bash "$raiz/scripts/instalar-dependencias.sh"

# mede ARQUIVO_LOG COMANDO...: runs the command, prints its wall time in
# seconds with one decimal; on failure shows the end of its output.
mede() {
  local log=$1
  shift
  local inicio fim
  inicio=$(date +%s%N)
  if ! "$@" >"$log" 2>&1; then
    echo "falhou: $*" >&2
    tail -40 "$log" >&2
    exit 1
  fi
  fim=$(date +%s%N)
  echo $(((fim - inicio) / 100000000)) | sed -E 's/^([0-9]*)([0-9])$/\1.\2/; s/^\./0./'
}

colunas=(configurar compilar testar total "toque núcleo" "+ testes" "toque janela" "+ testes")
resultados=()
printf '%-6s' "rodada"
printf ' | %12s' "${colunas[@]}"
echo
for ((r = 1; r <= rodadas; r++)); do
  clone="$trabalho/clone$r"
  git clone -q --no-hardlinks "$raiz" "$clone"
  cd "$clone"
  log="$trabalho/log$r"
  configurar=$(mede "$log" make configure JOBS="$jobs")
  compilar=$(mede "$log" cmake --build build -j"$jobs")
  testar=$(mede "$log" make test JOBS="$jobs")
  total=$(echo "$configurar $compilar $testar" | awk '{printf "%.1f", $1 + $2 + $3}')
  touch src/store/Tabela.cpp
  nucleo=$(mede "$log" cmake --build build -j"$jobs")
  nucleo_testes=$(mede "$log" make test JOBS="$jobs")
  touch src/editors/janelas/TFoEditorBem.cpp
  janela=$(mede "$log" cmake --build build -j"$jobs")
  janela_testes=$(mede "$log" make test JOBS="$jobs")
  linha=("$configurar" "$compilar" "$testar" "$total" "$nucleo" "$nucleo_testes" "$janela" "$janela_testes")
  resultados+=("${linha[*]}")
  printf '%-6s' "$r"
  printf ' | %12s' "${linha[@]}"
  echo
  cd "$raiz"
  rm -rf "$clone"
done

if ((rodadas > 1)); then
  printf '%-6s' "mediana"
  for ((c = 1; c <= ${#colunas[@]}; c++)); do
    printf ' | %12s' "$(printf '%s\n' "${resultados[@]}" | awk -v c=$c '{print $c}' | sort -n |
      awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}')"
  done
  echo
fi
echo "(segundos de relógio; $jobs tarefas em paralelo)"
