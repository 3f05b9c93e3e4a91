# Two entry points: `make run` (build and start the program on the default
# data directory) and `make test` (build and run every test headless).
# `make bench` times the batch jobs and the start-up against raw baselines.
# `make install` installs the programs, help pages, menu entry and icons
# under PREFIX (DESTDIR is honoured); `make deb` builds the Debian package.
BUILD  ?= build
JOBS   ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local

.PHONY: all deps configure build run test bench install deb fuzz clean

all: build

deps:
	@bash scripts/instalar-dependencias.sh

# A new build directory is made for Ninja and clang, which compiles this
# code (Qt's headers above all) in little more than half gcc's time; one
# made earlier keeps its generator and compiler.
NOVO_BUILD = -G Ninja -DCMAKE_CXX_COMPILER=clang++
configure: deps
	cmake -S . -B $(BUILD) $(if $(wildcard $(BUILD)/CMakeCache.txt),,$(NOVO_BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# The same first-start step as the applications menu: the default data
# directory and ZELT2010.INI are made when the user has no INI yet.
run: build
	$(BUILD)/bin/zelt2010-iniciar

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# Benchmarks against raw baselines, side by side on this machine (README,
# "Benchmarks"); RODADAS=N runs each row N times.
bench: build
	cmake --build $(BUILD) -j$(JOBS) --target zelt_bench
	bash scripts/bench.sh $(BUILD)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

deb: build
	@bash scripts/instalar-dependencias.sh --pacote
	cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/zelt2010_*.deb

# The record-file fuzzer, in its own build directory; not part of `test`.
# Runs FUZZ_SEGUNDOS seconds from the reference files and what earlier runs
# kept in $(FUZZ_BUILD)/corpus; crashes and hangs land in
# $(FUZZ_BUILD)/achados (copy each into tests/dados/achados to replay it).
FUZZ_BUILD    ?= build-fuzz
FUZZ_SEGUNDOS ?= 600

fuzz:
	@bash scripts/instalar-dependencias.sh --fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELT_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target fuzz_arquivo_registros
	@bash scripts/rodar-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SEGUNDOS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
